// The heroes as a player meets them, by taps against the stand-in server: the roster and its tabs, unlocking a
// hero with its soul stones, the hero window with its card, a refused star-up and the guide to the missing soul
// stones, the star-up preview, a successful star-up, a skill upgrade and a skill's tip,
// wearing gear on an empty slot and replacing a worn piece, and taking an outfit off and putting it on again
// (once refused). Combat power follows each change.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/GameLayerMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/forge/ForgeKeys.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/forge/EqmForgeView.h"
#include "screens/hero/FashionAdditionView.h"
#include "screens/hero/FashionImgView.h"
#include "screens/hero/FashionListView.h"
#include "screens/hero/HeroAdvInfoView.h"
#include "screens/hero/HeroListView.h"
#include "screens/hero/HeroUpgradePreview.h"
#include "screens/hero/HeroView.h"
#include "screens/town/MainUI.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/EquipIcon.h"
#include "widgets/SkillIcon.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/lottery/LotteryRenderMgr.h"
#include "widgets/select/CustomMenu.h"

namespace {

using model::HeroManager;

constexpr int kCaptain = 10000;
constexpr int kHeroesTestBrann = 10001;
constexpr int kSera = 10004;
constexpr int kGrosk = 10005;
constexpr int kLyra = 10002;

std::shared_ptr<screens::HeroListView> roster() {
    return std::dynamic_pointer_cast<screens::HeroListView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_List_View.name));
}

std::shared_ptr<screens::HeroView> heroWindow() {
    return std::dynamic_pointer_cast<screens::HeroView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_View.name));
}

// A tap on a tab of the roster's strip, where it is drawn.
bool tapTab(test::Player& player, int position) {
    auto view = roster();
    if (!view) return false;
    widgets::CustomMenu* menu = nullptr;
    for (const auto& child : view->children())
        if (auto* found = dynamic_cast<widgets::CustomMenu*>(child.get())) menu = found;
    if (!menu) return false;
    auto item = menu->getItemByIdx(position);
    const auto at = item->convertToWorldSpace({item->contentSize().width / 2, item->contentSize().height / 2});
    return player.drag(at, at, 0.05);
}

bool tapTile(test::Player& player, int heroId) {
    auto* tile = roster()->tileOf(heroId);
    return tile && player.tap(tile->find("bg_btn"));
}

int power(int heroId) {
    return HeroManager::getInstance().getFightCapacity(heroId);
}

TEST(Journey, Heroes) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    auto& heroes = HeroManager::getInstance();
    auto& items = model::ItemManager::getInstance();

    // The roster from the HUD's hero button: the owned heroes, then those still to unlock.
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    ASSERT_TRUE(roster()->tileOf(kGrosk));
    EXPECT_TRUE(player.shows("Brann Ironwall"));
    EXPECT_EQ(roster()->tileOf(kGrosk)->statusFlag(), 3);
    EXPECT_TRUE(roster()->tileOf(kGrosk)->showsActiEffect());  // enough soul stones: the frame glows
    EXPECT_FALSE(roster()->tileOf(kHeroesTestBrann)->showsActiEffect());
    player.screenshot("Hero_List_View");

    // The front line only; then unlocking Grosk from his tile.
    ASSERT_TRUE(tapTab(player, 2));
    player.advance(1);
    EXPECT_FALSE(roster()->tileOf(10003)->parent());
    EXPECT_TRUE(player.shows("12/10"));  // Grosk's soul stones, enough to unlock him
    player.screenshot("Hero_List_View_front");
    const auto goldBefore = model::CharacterManager::getInstance().getAssetData().getGold();
    ASSERT_TRUE(tapTile(player, kGrosk));
    ASSERT_TRUE(player.waitFor("Unlock this Hero?"));
    player.advance(0.3);
    player.screenshot("Hero_List_View_unlock");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return heroes.getHeroInfoByBaseId(kGrosk)->isOwned(); }, "Grosk unlocked"));
    EXPECT_EQ(heroes.getHeroInfoByBaseId(kGrosk)->cur_stars, 1);
    EXPECT_EQ(items.getSoulStoneNum(44005), 2);
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), goldBefore - 1000);
    // A hero not owned before comes with its card over the roster; its OK closes it.
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "Grosk's card", 3));
    player.advance(5);
    ASSERT_TRUE(player.tap(cards.card()->getClickWidget()));
    ASSERT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "Grosk himself", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(cards.heroPanel()->find("btn_ok")));
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::GuideHeroAnimScene.name); },
        "the roster again"));
    player.advance(3.5);
    EXPECT_TRUE(roster()->tileOf(kGrosk)->parent());
    EXPECT_GT(power(kGrosk), 0);

    // Brann's window: the card first.
    ASSERT_TRUE(tapTab(player, 1));
    player.advance(1);
    ASSERT_TRUE(tapTile(player, kHeroesTestBrann));
    ASSERT_TRUE(player.waitFor("hero_panel_2"));
    player.advance(0.5);
    auto window = heroWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curHeroId(), kHeroesTestBrann);
    EXPECT_TRUE(window->hasModel());
    EXPECT_TRUE(player.shows(std::to_string(power(kHeroesTestBrann))));
    player.screenshot("Hero_View");

    // Attributes.
    ASSERT_TRUE(player.tap("attr_btn"));
    player.advance(0.3);
    const auto attrs = heroes.getHeroFinalAttr(kHeroesTestBrann);
    EXPECT_TRUE(player.shows(std::to_string(static_cast<int>(attrs.at(model::AttrHelper::hp)))));
    player.screenshot("Hero_View_attributes");
    // Holding the HP image explains HP until the finger lifts.
    {
        auto image = player.find("img_hp");
        ASSERT_TRUE(image);
        const auto at = image->convertToWorldSpace({image->contentSize().width / 2, image->contentSize().height / 2});
        const auto finger = player.dragThrough({at, at}, 0.1, false);
        ASSERT_TRUE(finger);
        auto tip = framework::GameLayerMgr::getInstance().getMsgLayer()->childByTag(screens::HeroAdvInfoTips::kTag);
        ASSERT_TRUE(tip);
        EXPECT_TRUE(player.shows(heroes.getAttrDescById(model::AttrHelper::hp).substr(0, 8)));
        player.screenshot("HeroAdvInfoTips");
        player.lift(*finger, at);
        player.step();
        EXPECT_FALSE(framework::GameLayerMgr::getInstance().getMsgLayer()->childByTag(screens::HeroAdvInfoTips::kTag));
    }
    ASSERT_TRUE(player.tap("btn_more"));
    ASSERT_TRUE(player.waitFor("lab_crit"));
    player.advance(0.4);
    EXPECT_TRUE(player.shows(std::to_string(static_cast<int>(attrs.at(model::AttrHelper::crit)))));
    ASSERT_TRUE(player.hold("img_crit", 200));
    player.screenshot("HeroAdvInfoView");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);

    // A refused star-up: Sera has 30 of the 120 soul stones her fifth star takes.
    ASSERT_TRUE(player.tap("btn_prev"));  // the captain
    ASSERT_TRUE(player.tap("btn_prev"));  // Grosk, last in the browse order
    ASSERT_TRUE(player.tap("btn_prev"));  // Sera
    ASSERT_EQ(window->curHeroId(), kSera);
    ASSERT_TRUE(player.tap("upgrade_btn"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("30/120"));
    player.screenshot("Hero_View_star_up_short");
    ASSERT_TRUE(player.tap(player.find("hero_panel_3")->find("upgrade_btn")));
    ASSERT_TRUE(player.waitFor("Insufficient Souls"));
    EXPECT_EQ(heroes.getHeroInfoByBaseId(kSera)->cur_stars, 4);

    // Where Sera's missing stones are earned: the soul-stone guide from the panel's find button, with her card.
    player.advance(3);
    ASSERT_TRUE(player.tap(player.find("hero_panel_3")->find("find_stone_btn")));
    ASSERT_TRUE(player.waitFor("(30/120)"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Hell(4/5)"));  // Broken Gate, fought once today
    EXPECT_TRUE(player.shows("Arena Merit Shop"));
    player.screenshot("FindSoulGemView");
    ASSERT_TRUE(player.tap("btn_show"));
    player.advance(0.5);
    EXPECT_TRUE(player.isShown("soul_gem_card"));
    EXPECT_TRUE(player.shows("Close card"));
    player.screenshot("FindSoulGemView_card");
    ASSERT_TRUE(player.tap("btn_show"));
    player.advance(0.2);
    EXPECT_FALSE(player.isShown("soul_gem_card"));
    ASSERT_TRUE(player.tap(player.find("find_row_10001_3")->find("chapter_bg")));
    // The row leads to the campaign map, over the guide; its return button comes back to the guide.
    ASSERT_TRUE(player.waitFor(
        [] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Dungeon_View.name); },
        "the campaign map"));
    // The map goes to the row's stage and opens its preparation window; leaving it shows the map again.
    ASSERT_TRUE(player.waitFor(
        [] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::DungeonPerpare.name); },
        "the stage's preparation", 3));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(framework::WindowCtrl::getInstance().cachedWin(CmdName::DungeonPerpare.name)->close_btn));
    player.advance(1);
    ASSERT_TRUE(player.tap(framework::WindowCtrl::getInstance().cachedWin(CmdName::Dungeon_View.name)->close_btn));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("return_btn"));
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::FindSoulGemView.name); },
        "the guide closed"));

    // The star-up preview, which the client itself never opens: Sera now and at five stars.
    {
        auto preview = std::make_shared<screens::HeroUpgradePreview>();
        preview->params = kSera;
        preview->init();
        preview->open();
        framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(preview);
        ASSERT_TRUE(player.waitFor("Star-up Preview"));
        player.advance(0.5);
        EXPECT_TRUE(player.shows(std::to_string(power(kSera))));
        player.screenshot("HeroUpgradePreview");
        preview->removeFromParent();
    }

    // A successful one: Brann's fourth star, with 100 of the 80 stones it takes.
    ASSERT_TRUE(player.tap("btn_next"));
    ASSERT_TRUE(player.tap("btn_next"));
    ASSERT_TRUE(player.tap("btn_next"));
    ASSERT_EQ(window->curHeroId(), kHeroesTestBrann);
    player.advance(0.3);
    const int beforeStar = power(kHeroesTestBrann);
    ASSERT_TRUE(player.tap(player.find("hero_panel_3")->find("upgrade_btn")));
    ASSERT_TRUE(
        player.waitFor([&] { return heroes.getHeroInfoByBaseId(kHeroesTestBrann)->cur_stars == 4; }, "fourth star"));
    EXPECT_GT(power(kHeroesTestBrann), beforeStar);
    EXPECT_EQ(items.getSoulStoneNum(44001), 20);
    // The figure celebrates, a burst plays and the gains rise one after another, the new power last.
    EXPECT_TRUE(window->isPlayingActList());
    EXPECT_TRUE(window->hasUpgradeAnim());
    EXPECT_EQ(window->risingCount(), 4U);
    player.advance(0.5);
    player.screenshotInMotion("Hero_View_star_up");
    player.advance(2.5);
    EXPECT_EQ(window->risingCount(), 0U);

    // A skill upgrade: Shield Bash from level 1 to 2.
    ASSERT_TRUE(player.tap("skill_btn"));
    // The panel slides in inside the side of the window: drawn on every frame of its way, no text of it is cut by
    // the edge of the screen (a cut text is reported and fails the test).
    for (int frame = 0; frame < 10; ++frame) {
        player.step();
        (void)engine::Director::getInstance().capture();
    }
    player.advance(0.2);
    const int beforeSkill = power(kHeroesTestBrann);
    const auto points = model::CharacterManager::getInstance().getAssetData().getSkillPoint();
    ASSERT_TRUE(player.tap(player.find("skill_item_30012")->find("upgrade_btn")));
    ASSERT_TRUE(
        player.waitFor([&] { return heroes.getHeroInfoByBaseId(kHeroesTestBrann)->default_skills[1].skill_lev == 2; },
                       "Shield Bash at level 2"));
    // The upgraded row plays the upgrade effect once, and lets it go.
    const auto shieldBash = player.find("skill_item_30012");
    const auto playsEffect = [&] {
        return std::any_of(shieldBash->children().begin(), shieldBash->children().end(), [](const auto& child) {
            return std::dynamic_pointer_cast<engine::Armature>(child) != nullptr;
        });
    };
    EXPECT_TRUE(playsEffect());
    EXPECT_TRUE(window->isPlayingActList());  // Shield Bash is active skill 2: the figure plays "attack02"
    player.advance(0.2);
    player.screenshot("Hero_View_skill_upgraded");
    player.advance(1.5);
    EXPECT_FALSE(playsEffect());
    EXPECT_EQ(power(kHeroesTestBrann), beforeSkill + 5);
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getSkillPoint(), points - 1);
    player.advance(0.3);
    player.screenshot("Hero_View_skills");

    // Pressing a skill's row shows its description beside it until the finger lifts.
    {
        auto name = player.find("skill_item_30012")->find("name_label");
        const auto at = name->convertToWorldSpace({name->contentSize().width / 2, name->contentSize().height / 2});
        auto& touches = engine::Director::getInstance().touches();
        touches.began(41, at);
        player.step(2);
        EXPECT_TRUE(player.isShown("skill_tips"));
        // It stands whole on the screen, beside the panel that holds the row.
        const auto box = player.find("skill_tips")->worldBoundingBox();
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), 960);
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), 640);
        const auto text = player.find<engine::ui::Label>("tips_label")->text();
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(player.shows(text.substr(0, text.find('\n'))));
        player.screenshot("SkillTipsView");
        touches.ended(41, at);
        player.step();
        EXPECT_FALSE(player.isShown("skill_tips"));
    }

    // Replacing a worn piece: the Emberfall Blade for the woodcutter's axe, which takes the slot's enhancement.
    auto* weapon = window->slot(4);
    ASSERT_TRUE(weapon->item());
    EXPECT_EQ(weapon->item()->id, 1011);
    const int beforeGear = power(kHeroesTestBrann);
    // A tap on the worn piece shows its details; their "Change" lists what could replace it.
    ASSERT_TRUE(player.tap(player.find("slot_4")));
    ASSERT_TRUE(player.waitFor("hero_panel_6"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("Woodcutter's Axe"));
    EXPECT_TRUE(player.shows("Change"));
    player.screenshot("Hero_View_gear_details");
    ASSERT_TRUE(player.tap(player.find("hero_panel_6")->find("apply_btn")));
    ASSERT_TRUE(player.waitFor("equip_row_1001"));
    player.advance(0.3);
    player.screenshot("Hero_View_gear_list");
    ASSERT_TRUE(player.tap(player.find("equip_row_1001")->find("bg_button")));
    ASSERT_TRUE(player.waitFor("card_new"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("After the change"));
    player.screenshot("EqmOnConfirmView");
    ASSERT_TRUE(player.tap("cfmBtn"));
    ASSERT_TRUE(player.waitFor([&] { return weapon->item() && weapon->item()->id == 1001; }, "the blade worn"));
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmOnConfirmView.name); },
        "the confirmation closed"));
    EXPECT_EQ(weapon->item()->powered_lev, 2);
    EXPECT_TRUE(items.isItemInBag(1011));
    EXPECT_EQ(items.getItemById(1011)->powered_lev, 0);
    EXPECT_GT(power(kHeroesTestBrann), beforeGear);

    // Wearing on an empty slot: the Tidewarden Plate on Brann's bare chest.
    auto* chest = window->slot(5);
    EXPECT_FALSE(chest->item());
    const int beforeChest = power(kHeroesTestBrann);
    ASSERT_TRUE(player.tap(player.find("slot_5")->find("add_btn")));  // a wearable piece waits in the bag
    ASSERT_TRUE(player.waitFor("equip_row_1002"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(player.find("equip_row_1002")->find("bg_button")));
    ASSERT_TRUE(player.waitFor("eqm_info_middle"));
    player.advance(0.5);
    player.screenshot("EqmOnConfirmView_empty_slot");
    ASSERT_TRUE(player.tap(player.find("eqm_info_middle")->find("apply_btn")));
    ASSERT_TRUE(player.waitFor([&] { return chest->item() && chest->item()->id == 1002; }, "the plate worn"));
    EXPECT_EQ(heroes.getPosEqmList(6)->getEqmsCount(), 2);
    EXPECT_GT(power(kHeroesTestBrann), beforeChest);
    player.advance(0.3);
    player.screenshot("Hero_View_gear");

    // Taking the captain's sword: a filled slot's list holds the pieces that other heroes of the line wear too.
    // Brann's own blade among them shows its details; the captain's sword asks first, and the two positions
    // trade the pieces, each keeping its own enhancement.
    ASSERT_TRUE(player.tap(player.find("slot_4")));
    ASSERT_TRUE(player.waitFor("hero_panel_6"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("Emberfall Blade"));
    const auto openList = [&] {
        player.advance(0.3);  // the details slide in
        return player.tap(player.find("hero_panel_6")->find("apply_btn")) && player.waitFor("equip_row_1010");
    };
    ASSERT_TRUE(openList());
    player.advance(0.3);
    // The worn pieces come after the bag's, the better first: the captain's sword is the last row.
    const auto scrollDown = [&] {
        // A drag that starts on a row: the list takes it over and scrolls.
        auto list = player.find("eqm_list");
        const auto at = list->convertToWorldSpace({list->contentSize().width / 2, list->contentSize().height / 3});
        ASSERT_TRUE(player.drag(at, {at.x, at.y + 240}, 0.4));
        player.advance(1);
    };
    scrollDown();
    EXPECT_TRUE(player.shows("Watch Captain"));
    player.screenshot("Hero_View_gear_list_worn");
    ASSERT_TRUE(player.tap(player.find("equip_row_1001")->find("bg_button")));
    ASSERT_TRUE(player.waitFor("hero_panel_6"));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmOnConfirmView.name));
    ASSERT_TRUE(openList());
    player.advance(0.3);
    scrollDown();
    const int beforeSwap = power(kHeroesTestBrann);
    ASSERT_TRUE(player.tap(player.find("equip_row_1010")->find("bg_button")));
    ASSERT_TRUE(player.waitFor("card_new"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("cfmBtn"));
    ASSERT_TRUE(player.waitFor("Replace?"));
    player.advance(0.3);
    player.screenshot("EqmOnConfirmView_replace_worn");
    const auto box = framework::WindowCtrl::getInstance().cachedWin(CmdName::Comm_MsgBox.name);
    ASSERT_TRUE(box);
    ASSERT_TRUE(player.tap(box->uiLayer->find("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return weapon->item() && weapon->item()->id == 1010; }, "the sword taken"));
    EXPECT_EQ(weapon->item()->powered_lev, 2);  // position 6's enhancement
    const auto captainsSword = heroes.getPosEqmList(5)->getItem(4);
    ASSERT_TRUE(captainsSword);
    EXPECT_EQ(captainsSword->id, 1001);
    EXPECT_EQ(captainsSword->powered_lev, 6);  // and position 5's
    EXPECT_EQ(captainsSword->hero_id, kCaptain);
    EXPECT_FALSE(items.isItemInBag(1010));
    EXPECT_LT(power(kHeroesTestBrann), beforeSwap);  // the blade was the better piece
    player.advance(0.3);

    // Outfits: Brann wears the Gilded Bulwark and owns the Stormwatch Cloak too.
    auto* brann = heroes.getHeroInfoByBaseId(kHeroesTestBrann);
    EXPECT_EQ(brann->getModelId(), 30032);
    ASSERT_TRUE(player.tap("btn_fashion"));
    ASSERT_TRUE(player.waitFor("fashion_900011"));
    player.advance(0.3);
    player.screenshot("Hero_View_outfits");
    const auto outfitRow = [&](int id) {
        return player.find<screens::FashionListItem>("fashion_" + std::to_string(id));
    };
    EXPECT_TRUE(outfitRow(900011)->isSelect());
    EXPECT_FALSE(outfitRow(900013)->isSelect());  // the Stormwatch Cloak, owned and not worn
    EXPECT_TRUE(player.isShown("lab_addition"));
    // A refused change to the cloak leaves the Bulwark worn, and its mark comes back with the refusal. The cloak is
    // owned, so the only refusal that the player can meet here is the server's own: it is under maintenance.
    player.server().controls().refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.tap(outfitRow(900013)->find("btn_bg")));
    player.advance(0.5);
    EXPECT_EQ(brann->getModelId(), 30032);
    EXPECT_TRUE(outfitRow(900011)->isSelect());
    EXPECT_FALSE(outfitRow(900013)->isSelect());
    EXPECT_TRUE(player.shows("The server is under maintenance, please try again later"));
    player.screenshot("Hero_View_outfit_refused");
    player.advance(3);
    // Sera owns no outfit: her list reuses the Bulwark's marked row for the Dawnfire Raiment, unmarked and in
    // the look of an outfit still to be earned, whose tap shows where it is earned.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(player.tap("btn_prev"));
    ASSERT_EQ(window->curHeroId(), kSera);
    ASSERT_TRUE(player.waitFor("fashion_900041"));
    player.advance(0.3);
    EXPECT_FALSE(outfitRow(900041)->owned());
    EXPECT_FALSE(outfitRow(900041)->isSelect());
    player.screenshot("Hero_View_outfit_not_owned");
    ASSERT_TRUE(player.tap(outfitRow(900041)->find("btn_bg")));
    ASSERT_TRUE(player.waitFor("The Drowned Temple"));  // a stage that drops it, and the arena's shop
    EXPECT_TRUE(player.shows("Arena "));
    player.advance(0.5);
    player.screenshot("FindEqmView_fashion");
    ASSERT_TRUE(player.tap("return_btn"));
    player.advance(0.5);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(player.tap("btn_next"));
    ASSERT_EQ(window->curHeroId(), kHeroesTestBrann);
    // Taking the Bulwark off gives back Brann's own figure; wearing it again puts it back.
    ASSERT_TRUE(player.waitFor("fashion_900011"));
    ASSERT_TRUE(player.tap(outfitRow(900011)->find("btn_bg")));
    ASSERT_TRUE(player.waitFor([&] { return brann->getFashionCurWearCout() == 0; }, "the outfit off"));
    EXPECT_EQ(brann->getModelId(), brann->animat_res_id);
    player.advance(0.5);
    EXPECT_FALSE(outfitRow(900011)->isSelect());
    ASSERT_TRUE(player.tap(outfitRow(900011)->find("btn_bg")));
    ASSERT_TRUE(player.waitFor([&] { return brann->getFashionCurWearCout() == 1; }, "the outfit on again"));
    EXPECT_EQ(brann->getModelId(), 30032);
    player.advance(0.5);
    EXPECT_TRUE(outfitRow(900011)->isSelect());
    player.screenshot("Hero_View_outfit_worn");

    // The outfit's grade-up window, which the client itself never opens: its grade-up button only dims itself.
    const auto outfit = brann->getFashionCurWearItem(100);
    ASSERT_TRUE(outfit);
    framework::WindowCtrl::getInstance().open(CmdName::FashionUpgradePanel, {.item_data = outfit});
    ASSERT_TRUE(player.waitFor("Grade One"));
    player.advance(0.5);
    player.screenshot("FashionUpgradePanel");
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_FALSE(player.find("btn_ok")->isBright());
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::FashionUpgradePanel.name); },
        "the grade-up closed"));

    // Its preview on the hero: the model pops up, plays Brann's show and stands; a tap plays the show again.
    auto preview = screens::FashionImgView::create(
        {.baseId = outfit->mode ? outfit->mode->base_id : 0, .actionId = 30032, .heroId = kHeroesTestBrann});
    // It stands over the hero's own figure, below his name, with the shade of a partial window over the hero window.
    preview->setPosition(207, 110);
    // The preview is a widget of its own: a touch group over the screen, served before the hero window's, takes
    // its taps.
    auto previewShade = engine::ColorLayer::create({0, 0, 0, 180});
    auto previewGroup = engine::ui::TouchGroup::create();
    previewGroup->setTouchPriority(framework::TouchPriority::top);
    previewGroup->addWidget(preview);
    framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(previewShade);
    framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(previewGroup);
    player.advance(0.3);
    ASSERT_TRUE(preview->model());
    EXPECT_NEAR(preview->model()->scaleX(), 1.3, 0.01);
    player.screenshot("FashionImgView");
    const auto* show = heroes.getHeroActListById(kHeroesTestBrann);
    ASSERT_TRUE(show && !show->empty());
    ASSERT_TRUE(player.waitFor([&] { return preview->step() == show->size(); }, "the show played", 10));
    ASSERT_TRUE(player.tap(preview->find("model_layer")));
    EXPECT_LT(preview->step(), show->size());
    preview->close();
    previewGroup->removeFromParent();
    previewShade->removeFromParent();

    // The breakdown of the outfit slot's bonus, which the client itself never shows either: both outfits with
    // their base bonuses, then the slot item's forging (its enhancement raises hit points), an Orange piece not yet
    // appraised.
    auto breakdown = screens::FashionAdditionView::create();
    breakdown->params = model::FashionAdditionParams{.location = 100, .hero_id = kHeroesTestBrann};
    breakdown->init();
    breakdown->open();
    framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(breakdown);
    player.advance(0.3);
    EXPECT_EQ(breakdown->rowTexts(),
              (std::vector<std::string>{"Gilded Bulwark", "HP", "DEF", "Stormwatch Cloak", "HP", "ATK", "Forge",
                                        "Enhance:  ", "HP", "Enchant:  ", "Appraisal:  "}));
    player.screenshot("FashionAdditionView");
    breakdown->removeFromParent();

    // The full card: it turns on its side and grows to the screen; its skills explain themselves along the turned
    // card; a tap once it has grown closes it.
    ASSERT_TRUE(player.tap("img_btn"));
    player.advance(0.3);
    // On the detail window's card a skill's text reads upright.
    ASSERT_TRUE(player.tap(
        std::dynamic_pointer_cast<widgets::SkillIcon>(player.find("hero_panel_2")->find("card_skill_1"))->icon_img));
    player.advance(0.3);
    ASSERT_NE(framework::Alert::getInstance().parent(), nullptr);
    EXPECT_EQ(framework::Alert::getInstance().label()->text().rfind("Hammer Blow:", 0), 0U);
    EXPECT_NEAR(framework::Alert::getInstance().label()->nodeToWorldTransform().b, 0, 1e-3);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::HeroFullCardAnimPanel.name));
    player.advance(2);
    ASSERT_TRUE(player.tap(player.find("hero_panel_2")->find("hero_img")));
    ASSERT_TRUE(player.waitFor("full_card"));
    player.advance(0.5);
    EXPECT_FLOAT_EQ(player.find("full_card")->rotation(), -90);
    player.screenshot("HeroFullCardAnimPanel");
    ASSERT_TRUE(player.tap(
        std::dynamic_pointer_cast<widgets::SkillIcon>(player.find("full_card")->find("card_skill_1"))->icon_img));
    player.advance(0.3);
    {
        const auto& toast = framework::Alert::getInstance();
        ASSERT_NE(toast.parent(), nullptr);
        // Turned a quarter anticlockwise: the text's x axis runs up the screen.
        const engine::Affine t = toast.label()->nodeToWorldTransform();
        EXPECT_NEAR(t.a, 0, 1e-3);
        EXPECT_GT(t.b, 0);
    }
    player.screenshot("HeroFullCardSkillToast");
    player.advance(2);
    ASSERT_TRUE(player.tap(player.find("full_card")->find("hero_img")));
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::HeroFullCardAnimPanel.name); },
        "the full card closed"));

    // Skill points from Skill Stones: three of the twenty.
    ASSERT_TRUE(player.tap("skill_btn"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("skill_point_btn"));
    ASSERT_TRUE(player.waitFor("1/20"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("add_btn"));
    ASSERT_TRUE(player.tap("add_btn"));
    EXPECT_TRUE(player.shows("3/20"));
    player.screenshot("GetSkillPointView");
    const auto pointsBefore = model::CharacterManager::getInstance().getAssetData().getSkillPoint();
    ASSERT_TRUE(player.tap("cfm_btn"));
    ASSERT_TRUE(player.waitFor(
        [&] { return model::CharacterManager::getInstance().getAssetData().getSkillPoint() == pointsBefore + 3; },
        "three skill points"));
    // The item model closes the window once the use is answered.
    ASSERT_TRUE(player.waitFor(
        [] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::GetSkillPointView.name); },
        "the skill-point window closed"));
    EXPECT_EQ(items.getQuantityByBaseId(40011), 17);
    player.advance(0.5);

    // Closing the window before its model has loaded loads none into the closed window.
    ASSERT_TRUE(player.tap("btn_next"));
    framework::WindowCtrl::getInstance().close(CmdName::Hero_View);
    player.advance(0.5);
    EXPECT_FALSE(window->hasModel());

    // Feeding potions from the bag: the roster in potion mode; holding Lyra's tile counts potions into one batch
    // with a preview of her level, and lifting the finger sends them all in one request.
    player.advance(3);
    framework::WindowCtrl::getInstance().open(CmdName::Hero_List_View, {.func_type = 1, .use_item_id = 2}, false);
    player.advance(1.5);
    auto* lyra = roster()->tileOf(kLyra);
    ASSERT_TRUE(lyra);
    const auto* lyraHero = heroes.getHeroInfoByBaseId(kLyra);
    const int potions = items.getItemById(2)->quantity;
    auto button = lyra->find("bg_btn");
    const auto at = button->convertToWorldSpace({button->contentSize().width / 2, button->contentSize().height / 2});
    ASSERT_TRUE(player.drag(at, at, 1.3));
    ASSERT_TRUE(player.waitFor([&] { return lyraHero->cur_lev > 40; }, "Lyra levelled"));
    const int sent = potions - items.getItemById(2)->quantity;
    EXPECT_GT(sent, 5);                                                       // one request for the whole batch
    EXPECT_TRUE(roster()->playingExpAnim(1) || roster()->playingExpAnim(2));  // the preview's level or EXP effect
    player.advance(0.3);
    player.screenshot("Hero_List_View_potions");
    EXPECT_EQ(lyraHero->cur_lev, lyra->previewLevel());

    // A refused batch leaves the tile showing Lyra as she is, and the next hold counts from there.
    player.advance(1);
    player.server().controls().refuseNext(pb::msg_ret::err_not_enough_team_lev);
    ASSERT_TRUE(player.drag(at, at, 1.3));
    ASSERT_TRUE(player.waitFor("Hero level can't exceed the team level"));
    player.step(2);
    EXPECT_EQ(lyra->previewLevel(), lyraHero->cur_lev);
    EXPECT_EQ(lyra->previewExp(), lyraHero->exp);

    // Scrolling the grid during a hold takes the touch over: the potions counted so far go in one request, and
    // the tile then shows Lyra as the reply left her.
    player.advance(1);
    const int held = items.getItemById(2)->quantity;
    ASSERT_TRUE(player.dragThrough({at, at, at, {at.x, at.y + 200}}, 0.6));  // held 1.2 s, then away
    ASSERT_TRUE(player.waitFor([&] { return items.getItemById(2)->quantity < held; }, "the counted potions used"));
    player.step(2);
    EXPECT_EQ(lyra->previewLevel(), lyraHero->cur_lev);
    EXPECT_EQ(lyra->previewExp(), lyraHero->exp);
}

}  // namespace

// Enhance All from the forge that a worn piece's details open, over the hero's window: back on the hero, his
// slots read their new enhance levels and his power is the new figure, without reopening the window.
TEST(Journey, HeroWindowAfterEnhanceAll) {
    test::Player player({.role = "smith"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    ASSERT_TRUE(tapTile(player, kCaptain));
    ASSERT_TRUE(player.waitFor("hero_panel_2"));
    player.advance(0.5);
    auto window = heroWindow();
    ASSERT_TRUE(window);
    auto* weapon = window->slot(4);
    ASSERT_TRUE(weapon && weapon->item());
    const int before = power(kCaptain);
    EXPECT_EQ(weapon->item()->powered_lev, 6);
    ASSERT_TRUE(player.tap(player.find("slot_4")));
    ASSERT_TRUE(player.waitFor("hero_panel_6"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(player.find("hero_panel_6")->find("sell_btn")));
    ASSERT_TRUE(player.waitFor("batch_powered_btn"));
    player.advance(0.6);
    ASSERT_TRUE(player.tap("batch_powered_btn"));
    ASSERT_TRUE(player.waitFor("btn_max"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_max"));
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Enhanced All", 8));
    player.advance(1);
    const int after = power(kCaptain);
    const int level = weapon->item()->powered_lev;
    EXPECT_GT(level, 6);
    EXPECT_GT(after, before);
    auto forge = std::dynamic_pointer_cast<screens::EqmForgeView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Eqm_Forge_View.name));
    ASSERT_TRUE(forge);
    ASSERT_TRUE(player.tap(forge->close_btn));
    player.advance(1);
    // The hero's window, under the forge all along, reads the new figures at once.
    ASSERT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Hero_View.name));
    EXPECT_TRUE(player.shows(std::to_string(after)));
    EXPECT_FALSE(player.shows(std::to_string(before)));
    EXPECT_EQ(weapon->icon().enhanceText(), "+" + std::to_string(level));
    for (const int type : {5, 6, 8})
        EXPECT_EQ(window->slot(type)->icon().enhanceText(),
                  "+" + std::to_string(window->slot(type)->item()->powered_lev));
    player.screenshot("Hero_View_after_enhance_all");
}
