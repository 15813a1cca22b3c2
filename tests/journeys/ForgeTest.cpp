// The forge by taps against the stand-in server, as the smith (team level 40, three heroes on the battle line
// wearing gear, gems of three types, enchant materials and gear shards in the bag): the town's forge opens the
// overview of worn gear, a cell opens the forge window on that piece, and each tab works on it, refused by the
// server once with the balances unchanged; then the outfits of both of a hero's slots, the second (101) on every
// tab, its advance refused as the server refuses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/forge/ForgeKeys.h"
#include "model/hero/HeroKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/forge/EqmEnchantView.h"
#include "screens/forge/EqmExcHeroItem.h"
#include "screens/forge/EqmExchItem.h"
#include "screens/forge/EqmExchView.h"
#include "screens/forge/EqmForgeView.h"
#include "screens/forge/EqmGemView.h"
#include "screens/forge/EqmIdentifyResetPanel.h"
#include "screens/forge/EqmIdentifyView.h"
#include "screens/forge/GemIconSlot.h"
#include "screens/forge/GemItemIcon.h"
#include "screens/hero/HeroListView.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/BatchItemIcon.h"
#include "widgets/ItemIcon.h"
#include "widgets/select/CustomMenu.h"

namespace {

template <class T>
std::shared_ptr<T> forgeWindow(std::string_view key) {
    return std::dynamic_pointer_cast<T>(framework::WindowCtrl::getInstance().cachedWin(key));
}

template <class T = engine::ui::Widget>
std::shared_ptr<T> forgeIn(std::string_view window, std::string_view name) {
    auto win = framework::WindowCtrl::getInstance().cachedWin(window);
    return win && win->uiLayer ? std::dynamic_pointer_cast<T>(win->uiLayer->find(name)) : nullptr;
}

std::string forgeText(std::string_view window, std::string_view name) {
    auto label = forgeIn<engine::ui::Label>(window, name);
    return label ? label->text() : "(no " + std::string(name) + ")";
}

// A widget of the forge window, and of its enhance-all dialog.
std::shared_ptr<engine::ui::Widget> inForge(std::string_view name) {
    return forgeIn(CmdName::Eqm_Forge_View.name, name);
}

std::shared_ptr<engine::ui::Widget> inBatch(std::string_view name) {
    return forgeIn(CmdName::EqmBatchPoweredView.name, name);
}

// Opens the enhance-all dialog from the forge window, settled.
bool openBatch(test::Player& player) {
    if (!player.tap(inForge("batch_powered_btn")) || !player.waitFor("lev_label")) return false;
    player.advance(0.5);
    return true;
}

bool tapAt(test::Player& player, const engine::Node& node, engine::Vec2 local) {
    const auto at = node.convertToWorldSpace(local);
    return player.drag(at, at, 0);
}

bool tapMenu(test::Player& player, const widgets::CustomMenu& menu, int entry) {
    auto item = menu.getItemByIdx(entry);
    if (!item) return false;
    const auto size = item->contentSize();
    return tapAt(player, *item, {size.width / 2, size.height / 2});
}

// Taps the overview's cell of a worn piece.
bool tapCell(test::Player& player, int itemId) {
    auto view = forgeWindow<screens::EqmExchView>(CmdName::EqmExchView.name);
    if (!view) return false;
    for (const auto& band : view->bands())
        for (int k = 1; k <= band->cellCount(); ++k) {
            auto cell = band->getExcItemByIdx(k);
            if (!cell || !cell->getItemData() || cell->getItemData()->id != itemId) continue;
            auto scroll = view->scrollView();
            const float inner = scroll->innerContainerSize().height - scroll->contentSize().height;
            const float fromTop =
                view->contentHeight() - cell->getRealPos().y - screens::EqmExchView::DefaultIconHeight;
            if (inner > 0) scroll->jumpToPercentVertical(std::clamp(100.0F * (fromTop - 40) / inner, 0.0F, 100.0F));
            player.advance(0.2);
            const auto corner = cell->getRealPos();
            return tapAt(player, *scroll->innerContainer(), {corner.x + 160, corner.y + 70});
        }
    ADD_FAILURE() << "no cell for piece " << itemId;
    return false;
}

}  // namespace

TEST(Journey, Forge) {
    test::Player player({.role = "smith"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    auto& items = model::ItemManager::getInstance();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    auto& controls = player.server().controls();
    // The town's forge opens the overview: three heroes' blocks, the front row first.
    const auto building = test::townScene()->building("forge");
    const auto at =
        building->convertToWorldSpace({building->contentSize().width / 2, building->contentSize().height / 2});
    player.drag("forge", engine::Vec2{480 - at.x, 0}, 0.5);
    player.advance(1.5);
    ASSERT_TRUE(player.tap("forge"));
    ASSERT_TRUE(player.waitFor("eqm_sc_view"));
    player.advance(0.6);
    auto overview = forgeWindow<screens::EqmExchView>(CmdName::EqmExchView.name);
    ASSERT_TRUE(overview);
    ASSERT_EQ(overview->bands().size(), 3u);
    EXPECT_EQ(overview->bands()[0]->heroId(), 10001);  // team slot 6
    EXPECT_EQ(overview->bands()[1]->heroId(), 10000);  // team slot 5
    EXPECT_EQ(overview->bands()[2]->heroId(), 10002);  // team slot 1
    EXPECT_GT(overview->labelsShown(), 0u);
    // The rows near the view stay shown when the far ones would be hidden.
    overview->hideOrShowHeroItem();
    for (const auto& band : overview->bands())
        EXPECT_TRUE(band->isVisible()) << band->heroId();
    player.screenshot("EqmExchView");

    // The back row alone, then all again.
    ASSERT_TRUE(tapMenu(player, *overview->menu(), 4));
    player.advance(0.3);
    ASSERT_EQ(overview->bands().size(), 1u);
    EXPECT_FALSE(player.isShown("lab_empty"));
    player.screenshot("EqmExchView_back");
    // No hero stands in the middle row: an empty list.
    ASSERT_TRUE(tapMenu(player, *overview->menu(), 3));
    player.advance(0.3);
    EXPECT_TRUE(overview->bands().empty());
    EXPECT_EQ(overview->contentHeight(), screens::EqmExchView::DefaultScrollHeight);
    EXPECT_TRUE(player.isShown("lab_empty"));
    player.screenshot("EqmExchView_empty");
    ASSERT_TRUE(tapMenu(player, *overview->menu(), 1));
    player.advance(0.3);

    // A cell opens the forge on its piece, at Enhance.
    const int weapon = 201;
    ASSERT_TRUE(tapCell(player, weapon));
    ASSERT_TRUE(player.waitFor("powered_btn"));
    player.advance(0.6);
    auto forge = forgeWindow<screens::EqmForgeView>(CmdName::Eqm_Forge_View.name);
    ASSERT_TRUE(forge);
    EXPECT_EQ(forge->curPosType(), 1);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "lab_name"), "Runed Warden Longsword");
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cur_lev_label"), "lv.6");
    player.screenshot("Eqm_Forge_View");

    // Enhance: with less gold than the level costs the cost shows red, the request goes all the same and the
    // server refuses it, the level and the gold unchanged; then, with the gold back, one level for its cost.
    const auto gold = assets.getGold();
    const int cost = items.getPoweredCostCoin(7);
    ASSERT_TRUE(test::developerCommand(player, "coin " + std::to_string(cost - 1)));
    player.advance(0.5);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cost_label"), std::to_string(cost));
    ASSERT_TRUE(player.tap(inForge("powered_btn")));
    ASSERT_TRUE(player.waitFor("Insufficient gold", 2));
    EXPECT_EQ(items.getEquipInfoById(weapon)->powered_lev, 6);
    EXPECT_EQ(assets.getGold(), cost - 1);
    player.screenshot("Eqm_Forge_View_refused");
    player.advance(3);
    ASSERT_TRUE(test::developerCommand(player, "coin " + std::to_string(gold)));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(inForge("powered_btn")));
    ASSERT_TRUE(player.waitFor("Gear Enhanced"));
    EXPECT_EQ(items.getEquipInfoById(weapon)->powered_lev, 7);
    EXPECT_EQ(assets.getGold(), gold - cost);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cur_lev_label"), "lv.7");
    player.advance(3);

    // Enhance all: the dialog starts at the lowest worn level + 1 (the outfit slots stand at 0); plus, minus, and
    // Max, the highest level that the gold pays for.
    ASSERT_TRUE(openBatch(player));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.1");
    ASSERT_TRUE(player.tap(inBatch("btn_add")));
    ASSERT_TRUE(player.tap(inBatch("btn_add")));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.3");
    ASSERT_TRUE(player.tap(inBatch("btn_sub")));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.2");
    ASSERT_TRUE(player.tap(inBatch("btn_max")));
    const auto [maxLevel, maxCost] = items.getFitMoneyPowered(40);
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv." + std::to_string(maxLevel));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "cost_label"), std::to_string(maxCost));
    EXPECT_GT(maxLevel, 8);
    // A dialog closed and opened again starts over from the lowest worn level + 1.
    ASSERT_TRUE(player.tap(inBatch("btn_cancel")));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(inForge("batch_powered_btn")));
    player.advance(0.5);
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.1");
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(player.tap(inBatch("btn_add")));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.9");
    const int target = 9;
    player.screenshot("EqmBatchPoweredView");
    const auto beforeAll = assets.getGold();
    // What the dialog plans for: every worn piece and every hero's two outfit slots, worn or empty.
    const auto planned = items.getAllEqmPoweredCost(target);
    int outfitSlots = 0;
    for (const auto& [id, piece] : items.getAllEquipItems()) {
        const bool worn = piece->mode && piece->mode->item_type >= 100;
        outfitSlots += piece->hero_id > 0 && (worn || id < 0) ? 1 : 0;
    }
    EXPECT_EQ(outfitSlots, 6);
    // With less gold than the plan costs, the cost shows red once it is drawn again, the request goes all the same
    // and the server refuses it; then, with the gold back, the plan goes through.
    ASSERT_TRUE(test::developerCommand(player, "coin " + std::to_string(planned - 1)));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(inBatch("btn_sub")));
    ASSERT_TRUE(player.tap(inBatch("btn_add")));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.9");
    ASSERT_TRUE(player.tap(inBatch("btn_ok")));
    ASSERT_TRUE(player.waitFor("Insufficient gold", 2));
    EXPECT_EQ(assets.getGold(), planned - 1);
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmBatchPoweredView.name));
    player.screenshot("EqmBatchPoweredView_refused");
    player.advance(3);
    ASSERT_TRUE(test::developerCommand(player, "coin " + std::to_string(beforeAll)));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(inBatch("btn_ok")));
    ASSERT_TRUE(
        player.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName("EqmCommAnimPanel"); },
                       "the enhance-all panel"));
    player.advance(0.3);
    player.screenshot("EqmCommAnimPanel");
    ASSERT_TRUE(player.waitFor("Enhanced All", 8));
    EXPECT_EQ(assets.getGold(), beforeAll - planned);
    for (const auto& [id, piece] : items.getAllEquipItems())
        if (piece->hero_id > 0) {
            EXPECT_GE(piece->powered_lev, target) << id;
        }
    player.advance(3);

    // The other tabs on the same piece.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 2));
    player.advance(0.5);
    EXPECT_EQ(forge->curPosType(), 2);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cost_label"), "First appraisal for free");
    player.screenshot("Eqm_Forge_View_appraise");
    controls.refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.tap(inForge("identify_btn")));
    player.advance(0.5);
    EXPECT_EQ(items.getEquipInfoById(weapon)->identify_left_num, 5);
    player.screenshot("Eqm_Forge_View_appraise_refused");
    player.advance(3);
    ASSERT_TRUE(player.tap(inForge("identify_btn")));
    ASSERT_TRUE(player.waitFor("Appraised "));
    player.advance(0.5);
    EXPECT_EQ(items.getEquipInfoById(weapon)->identify_left_num, 4);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "time_label"), "1/5");
    player.advance(3);
    player.screenshot("Eqm_Forge_View_appraised");

    // The appraisal reset: shards picked up to what it takes, refused once, then the five appraisals return.
    ASSERT_TRUE(player.tap(inForge("btn_reset")));
    ASSERT_TRUE(player.waitFor("lab_num"));
    player.advance(1);
    auto reset = forgeWindow<screens::EqmIdentifyResetPanel>(CmdName::EqmIdentifyResetPanel.name);
    ASSERT_TRUE(reset);
    ASSERT_FALSE(reset->cells().empty());
    for (int i = 0; i < reset->pieceNum() + 1; ++i)
        ASSERT_TRUE(player.tap(reset->cells()[0].icon->getClickImg()));
    EXPECT_EQ(reset->getCurMaterialNum(), reset->pieceNum());
    player.screenshot("EqmIdentifyResetPanel");
    const int shards = items.getQuantityByBaseId(46001);
    // Refused for a reason of the server's own, short enough for the dialog: the shards that it counts are there.
    controls.refuseNext(pb::msg_ret::err_server_not_schedule_query);
    ASSERT_TRUE(player.tap(forgeIn(CmdName::EqmIdentifyResetPanel.name, "btn_ok")));
    player.advance(0.5);
    EXPECT_EQ(items.getQuantityByBaseId(46001), shards);
    player.screenshot("EqmIdentifyResetPanel_refused");
    player.advance(3);
    ASSERT_TRUE(player.tap(forgeIn(CmdName::EqmIdentifyResetPanel.name, "btn_ok")));
    ASSERT_TRUE(player.waitFor("Appraisal Reset"));
    EXPECT_EQ(items.getEquipInfoById(weapon)->identify_left_num, 5);
    player.advance(3);

    // Enchant: auto-fill, a removal, refused once, then the piece's energy rises.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 3));
    player.advance(0.5);
    auto enchant = std::dynamic_pointer_cast<screens::EqmEnchantView>(forge->panel(3));
    ASSERT_TRUE(enchant);
    player.screenshot("Eqm_Forge_View_enchant");
    // A tap just inside a cell's corner, next to its neighbour, picks that cell; one just inside its badge's part
    // gives the unit back.
    {
        const auto& grid = *enchant->grid();
        const auto second = grid.getItemIconByRowCol(0, 1);
        ASSERT_TRUE(second);
        const auto& inner = *grid.getScView()->innerContainer();
        ASSERT_TRUE(tapAt(player, inner, second->getRealPos() + engine::Vec2{3, -3}));
        EXPECT_EQ(second->getFeedNum(), 1);
        EXPECT_EQ(grid.getItemIconByRowCol(0, 0)->getFeedNum(), 0);
        ASSERT_TRUE(
            tapAt(player, inner, second->getRealPos() + engine::Vec2{widgets::BatchItemIcon::kBadgeAreaX + 3, -3}));
        EXPECT_EQ(second->getFeedNum(), 0);
        EXPECT_EQ(enchant->itemTotal(), 0);
    }
    ASSERT_TRUE(player.tap(inForge("auto_add_btn")));
    player.advance(1);
    EXPECT_GT(enchant->itemTotal(), 0);
    player.screenshot("Eqm_Forge_View_enchant_filled");
    const int levelBefore = items.getEquipInfoById(weapon)->enchant_lev;
    controls.refuseNext(pb::msg_ret::err_eqm_enchant_cost_item_illegal);  // a material went meanwhile
    ASSERT_TRUE(player.tap(inForge("enchant_btn")));
    // A purple material among those picked asks first.
    ASSERT_TRUE(player.waitFor("This item will disappear after enchanting"));
    player.advance(0.5);
    player.screenshot("Eqm_Forge_View_enchant_confirm");
    ASSERT_TRUE(player.tap(forgeIn(CmdName::Comm_MsgBox.name, "btn_ok")));
    player.advance(0.5);
    EXPECT_EQ(items.getEquipInfoById(weapon)->enchant_lev, levelBefore);
    player.screenshot("Eqm_Forge_View_enchant_refused");
    player.advance(3);
    ASSERT_TRUE(player.tap(inForge("enchant_btn")));
    ASSERT_TRUE(player.waitFor("This item will disappear after enchanting"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(forgeIn(CmdName::Comm_MsgBox.name, "btn_ok")));
    ASSERT_TRUE(player.waitFor("Gear Enchanted "));
    EXPECT_GT(items.getEquipInfoById(weapon)->enchant_lev, levelBefore);
    EXPECT_EQ(enchant->itemTotal(), 0);
    player.advance(3);

    // Gems: fit, refused once, replace, upgrade and remove.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 4));
    player.advance(0.5);
    auto gems = std::dynamic_pointer_cast<screens::EqmGemView>(forge->panel(4));
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->selectedSlot(), 1);
    ASSERT_FALSE(gems->rows().empty());
    player.screenshot("Eqm_Forge_View_gem");
    const auto gemOf = [&](int slot) {
        const auto& held = items.getEquipInfoById(weapon)->gems;
        return held && held->contains(slot) ? held->at(slot) : 0;
    };
    const int gemStacks = static_cast<int>(items.getItemArrByItemType(2).size());
    controls.refuseNext(pb::msg_ret::err_server_not_schedule_query);  // the gem that the row shows is there
    ASSERT_TRUE(player.tap(gems->rows().front()));
    player.advance(0.5);
    EXPECT_EQ(gemOf(1), 0);
    EXPECT_EQ(static_cast<int>(items.getItemArrByItemType(2).size()), gemStacks);
    player.screenshot("Eqm_Forge_View_gem_refused");
    player.advance(3);
    // The highest level first: the Grade 2 garnet goes in.
    ASSERT_TRUE(player.tap(gems->rows().front()));
    ASSERT_TRUE(player.waitFor("Gem Inserted"));
    player.advance(1);
    EXPECT_EQ(gemOf(1), 41102);
    EXPECT_EQ(gems->slot(1)->gemBaseId(), 41102);
    player.advance(3);
    player.screenshot("Eqm_Forge_View_gem_fitted");
    // The slot offers only its own gem's type; a Grade 1 garnet takes its place and the Grade 2 one returns.
    ASSERT_FALSE(gems->rows().empty());
    const int garnetsTwo = items.getQuantityByBaseId(41102);
    ASSERT_TRUE(player.tap(gems->rows().back()));
    ASSERT_TRUE(player.waitFor("Gem Inserted"));
    player.advance(1);
    EXPECT_EQ(gemOf(1), 41101);
    EXPECT_EQ(items.getQuantityByBaseId(41102), garnetsTwo + 1);
    player.advance(3);
    // The spare garnets are energy enough to raise it: the arrow upgrades it.
    ASSERT_TRUE(gems->slot(1)->upgradeArrow()->isVisible());
    ASSERT_TRUE(player.tap(gems->slot(1)->upgradeArrow()));
    ASSERT_TRUE(player.waitFor("Gem Upgraded "));
    player.advance(1);
    EXPECT_EQ(gemOf(1), 41102);
    player.advance(3);
    // The remove button takes it out again.
    ASSERT_TRUE(player.tap(gems->slot(1)->removeButton()));
    ASSERT_TRUE(player.waitFor("Gem Removed"));
    player.advance(1);
    EXPECT_EQ(gemOf(1), 0);
    player.advance(3);

    // Advance: refused once, then the piece becomes its next form.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 5));
    player.advance(0.5);
    player.screenshot("Eqm_Forge_View_advance");
    // The help button follows the tab on view: it explains the advance while there is one to make.
    ASSERT_TRUE(player.tap(inForge("btn_help")));
    ASSERT_TRUE(player.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName("IntroTips"); },
                               "the rules"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("1. Purple gear above level 40 can be advanced"));
    player.screenshot("Eqm_Forge_View_help");
    framework::WindowCtrl::getInstance().close("IntroTips");
    player.advance(0.5);
    // Gold short of the advance: shown again, the tab's cost is red, the button still asks, and the server
    // refuses.
    const auto goldBeforeAdvance = assets.getGold();
    ASSERT_TRUE(test::developerCommand(player, "coin 1000"));
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 4));
    player.advance(0.5);
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 5));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(inForge("btn_ok")));
    ASSERT_TRUE(player.waitFor("Insufficient gold", 2));
    EXPECT_EQ(forge->item()->mode->base_id, 11043);
    player.screenshot("Eqm_Forge_View_advance_refused");
    player.advance(3);
    ASSERT_TRUE(test::developerCommand(player, "coin " + std::to_string(goldBeforeAdvance)));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(inForge("btn_ok")));
    ASSERT_TRUE(player.waitFor("Gear Advanced"));
    player.advance(0.5);
    EXPECT_EQ(forge->item()->mode->base_id, 11044);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "lab_name"), "Emberforged Warden Longsword");
    player.advance(3);
    player.screenshot("Eqm_Forge_View_advanced");
    // The new piece has no advance of its own.
    EXPECT_TRUE(player.isShown("panel_err"));

    // Back to the town, and in again from the hero window: the worn weapon's details lead to the forge, whose
    // overview button brings the overview up at the wearer's block.
    ASSERT_TRUE(player.tap(forge->close_btn));
    player.advance(1);
    ASSERT_TRUE(player.tap(overview->close_btn));
    player.advance(1);
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    auto roster = forgeWindow<screens::HeroListView>(CmdName::Hero_List_View.name);
    ASSERT_TRUE(roster && roster->tileOf(10000));
    ASSERT_TRUE(player.tap(roster->tileOf(10000)->find("bg_btn")));
    ASSERT_TRUE(player.waitFor("slot_4"));
    player.advance(1);
    ASSERT_TRUE(player.tap(player.find("slot_4")));
    ASSERT_TRUE(player.waitFor("hero_panel_6"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(player.find("hero_panel_6")->find("sell_btn")));
    ASSERT_TRUE(player.waitFor(
        [&] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Eqm_Forge_View.name); },
        "the forge from the hero window"));
    player.advance(0.6);
    EXPECT_EQ(forge->curPosType(), 1);
    EXPECT_EQ(forge->item()->mode->base_id, 11044);
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 4));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(inForge("btn_exch")));
    ASSERT_TRUE(player.waitFor(
        [] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmExchView.name); },
        "the overview from the forge"));
    player.advance(0.6);
    EXPECT_EQ(overview->viewType(), 4);
    // The wearer's block is brought up: the list jumps past the first block by 65 + 95 + its lines x 140, less 15,
    // as a share of every block's height.
    {
        const auto& bands = overview->bands();
        ASSERT_EQ(bands[1]->heroId(), 10000);
        const float lines = std::ceil(static_cast<float>(bands[0]->cellCount()) / 2);
        const float percent = (65 + 95 + lines * 140 - 15) / overview->totalBlocksHeight() * 100;
        const auto scroll = overview->scrollView();
        const float lowest = scroll->contentSize().height - overview->contentHeight();
        EXPECT_NEAR(scroll->innerContainerPosition().y, lowest * (1 - percent / 100), 0.5);
    }
    // Its cells now open the forge at the Gem tab; an outfit is forged as gear is.
    const int outfit = 900011;
    ASSERT_TRUE(tapCell(player, outfit));
    player.advance(0.6);
    EXPECT_EQ(forge->curPosType(), 4);
    ASSERT_EQ(forge->item()->id, outfit);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "lab_name"), "Gilded Bulwark");
    player.screenshot("Eqm_Forge_View_from_overview");
    ASSERT_FALSE(gems->rows().empty());
    ASSERT_TRUE(player.tap(gems->rows().front()));
    ASSERT_TRUE(player.waitFor("Gem Inserted"));
    player.advance(1);
    EXPECT_TRUE(items.getEquipInfoById(outfit)->gems && !items.getEquipInfoById(outfit)->gems->empty());
    player.advance(3);
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 1));
    player.advance(0.5);
    const int outfitLev = items.getEquipInfoById(outfit)->powered_lev;
    ASSERT_TRUE(player.tap(inForge("powered_btn")));
    ASSERT_TRUE(player.waitFor("Gear Enhanced"));
    EXPECT_EQ(items.getEquipInfoById(outfit)->powered_lev, outfitLev + 1);
    player.advance(3);
    // The outfit slot's own increment: hit points by the level.
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cur_attr_name_label"), "HP");
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "next_value_label"), "+" + std::to_string(16 * (outfitLev + 2)));
    player.screenshot("Eqm_Forge_View_outfit");

    // The same hero's second outfit slot (101), worn, from the overview again: each tab on it.
    ASSERT_TRUE(player.tap(forge->close_btn));
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Eqm_Forge_View.name); },
        "the overview under the forge"));
    player.advance(1);
    const int horn = 900012;
    ASSERT_EQ(items.getEquipInfoById(horn)->mode->item_type, 101);
    ASSERT_TRUE(tapCell(player, horn));
    player.advance(0.6);
    ASSERT_EQ(forge->item()->id, horn);
    EXPECT_EQ(forge->curPosType(), 4);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "lab_name"), "Horn of the River Watch");
    // A gem goes in.
    ASSERT_FALSE(gems->rows().empty());
    ASSERT_TRUE(player.tap(gems->rows().front()));
    ASSERT_TRUE(player.waitFor("Gem Inserted"));
    player.advance(1);
    EXPECT_TRUE(items.getEquipInfoById(horn)->gems && !items.getEquipInfoById(horn)->gems->empty());
    player.advance(3);
    player.screenshot("Eqm_Forge_View_horn_gem");
    // Enhance: one level for its gold, the slot's own increment of hit points.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 1));
    player.advance(0.5);
    const int hornLev = items.getEquipInfoById(horn)->powered_lev;
    const auto beforeHorn = assets.getGold();
    ASSERT_TRUE(player.tap(inForge("powered_btn")));
    ASSERT_TRUE(player.waitFor("Gear Enhanced"));
    EXPECT_EQ(items.getEquipInfoById(horn)->powered_lev, hornLev + 1);
    EXPECT_EQ(assets.getGold(), beforeHorn - items.getPoweredCostCoin(hornLev + 1));
    player.advance(3);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cur_attr_name_label"), "HP");
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "next_value_label"), "+" + std::to_string(10 * (hornLev + 2)));
    player.screenshot("Eqm_Forge_View_horn");
    // Appraise: the first appraisal of the purple horn is free, and gives it a line.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 2));
    player.advance(0.5);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "cost_label"), "First appraisal for free");
    const auto diamonds = assets.getDiamond();
    ASSERT_TRUE(player.tap(inForge("identify_btn")));
    ASSERT_TRUE(player.waitFor("Appraised "));
    player.advance(0.5);
    EXPECT_EQ(items.getEquipInfoById(horn)->identify_left_num, 4);
    ASSERT_TRUE(items.getEquipInfoById(horn)->identify_attrs);
    EXPECT_EQ(items.getEquipInfoById(horn)->identify_attrs->size(), 1u);
    EXPECT_EQ(assets.getDiamond(), diamonds);
    EXPECT_EQ(forgeText(CmdName::Eqm_Forge_View.name, "time_label"), "1/5");
    player.advance(3);
    player.screenshot("Eqm_Forge_View_horn_appraised");
    // Enchant: auto-fill and enchant raise the slot's energy or level.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 3));
    player.advance(0.5);
    const int hornEnchant = items.getEquipInfoById(horn)->enchant_lev;
    const int hornEnergy = items.getEquipInfoById(horn)->enchant_energy;
    ASSERT_TRUE(player.tap(inForge("auto_add_btn")));
    player.advance(1);
    ASSERT_GT(enchant->itemTotal(), 0);
    ASSERT_TRUE(player.tap(inForge("enchant_btn")));
    player.advance(0.5);
    // A purple material among those picked asks first.
    if (framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Comm_MsgBox.name)) {
        ASSERT_TRUE(player.tap(forgeIn(CmdName::Comm_MsgBox.name, "btn_ok")));
    }
    ASSERT_TRUE(player.waitFor("Gear Enchanted "));
    const auto& hornAfter = *items.getEquipInfoById(horn);
    EXPECT_TRUE(hornAfter.enchant_lev > hornEnchant ||
                (hornAfter.enchant_lev == hornEnchant && hornAfter.enchant_energy > hornEnergy));
    player.advance(3);
    player.screenshot("Eqm_Forge_View_horn_enchant");
    // Advance: an outfit has no next form, which the stand-in refuses too; the tab offers none and sends nothing.
    ASSERT_TRUE(tapMenu(player, *forge->menu(), 5));
    player.advance(0.5);
    EXPECT_TRUE(player.isShown("panel_err"));
    const auto okButton = forgeIn<engine::ui::Button>(CmdName::Eqm_Forge_View.name, "btn_ok");
    ASSERT_TRUE(okButton);
    EXPECT_FALSE(okButton->isBright());
    EXPECT_FALSE(okButton->isTouchEnabled());
    EXPECT_EQ(forge->item()->id, horn);
    EXPECT_EQ(items.getEquipInfoById(horn)->mode->base_id, 60018);
    player.screenshot("Eqm_Forge_View_horn_advance");
}

// Below the forge's unlock (team level 5) the forge's building and its enhance-all are open, as they have no gate of
// their own, while a single enhance says at which level it opens; enhance-all then raises the worn gear no higher
// than the team level.
TEST(Journey, ForgeBeforeItsUnlock) {
    test::Player player({.role = "forgehand"});  // team level 4, its captain wearing an unenhanced sword
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    auto& items = model::ItemManager::getInstance();
    const auto building = test::townScene()->building("forge");
    const auto at =
        building->convertToWorldSpace({building->contentSize().width / 2, building->contentSize().height / 2});
    player.drag("forge", engine::Vec2{480 - at.x, 0}, 0.5);
    player.advance(1.5);
    ASSERT_TRUE(player.tap("forge"));
    ASSERT_TRUE(player.waitFor("eqm_sc_view"));
    player.advance(0.6);
    const int sword = 301;
    ASSERT_TRUE(items.getEquipInfoById(sword));
    ASSERT_EQ(items.getEquipInfoById(sword)->powered_lev, 0);
    ASSERT_TRUE(tapCell(player, sword));
    ASSERT_TRUE(player.waitFor("powered_btn"));
    player.advance(0.6);
    ASSERT_TRUE(player.tap(inForge("powered_btn")));
    ASSERT_TRUE(player.waitFor("Unlocks at team Lv.5", 2));
    player.advance(0.5);
    player.screenshot("Eqm_Forge_View_locked");
    EXPECT_EQ(items.getEquipInfoById(sword)->powered_lev, 0);
    player.advance(3);

    ASSERT_TRUE(openBatch(player));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.1");
    ASSERT_TRUE(player.tap(inBatch("btn_max")));
    EXPECT_EQ(forgeText(CmdName::EqmBatchPoweredView.name, "lev_label"), "Lv.4");
    ASSERT_TRUE(player.tap(inBatch("btn_ok")));
    ASSERT_TRUE(player.waitFor("Enhanced All", 8));
    EXPECT_EQ(items.getEquipInfoById(sword)->powered_lev, 4);
}
