// Two players of one world whose roles are made as a new player's are on a stand-in server started for the
// veteran: the first is named after the template, the second gets a made-up name. The power that each one's HUD
// shows is the figure that the other's guild card and chat card tell of him, from the start, after he unlocks a
// hero, after he saves a formation with that hero on the battle line, and after his captain puts on boots from a
// chest bought at the market. A resource stage won brings a new guard, whose album bonus every hero on the line
// counts: his own HUD shows the new figure at once, and the other's cards and the arena's card tell the same.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ChatWorld.h"
#include "GuildPlay.h"
#include "WorldPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/rescontend/ResContendManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/arena/ArenaEnemyItem.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/BackpackIcon.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/hero/HeroListView.h"
#include "screens/shop/ShopNormalGoods.h"
#include "screens/shop/ShopRenderMgr.h"
#include "screens/shop/ShopScene.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamView.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/HeadIcon.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/lottery/LotteryRenderMgr.h"

#include "journeys/arena/ArenaPlay.h"

namespace {

constexpr int kPowerBrann = 10001;  // the veteran's bag holds enough of his soul stones to unlock him

void closeWindows(test::Player& player) {
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    player.advance(1);
}

// The owner says a line in the guild chat; the viewer opens its chat on the guild area and, from the head of that
// line, the owner's card, which tells the power of the line's speaker.
bool chatCardShowsPowerOf(test::Player& viewer, test::Player& owner, const std::string& text) {
    for (test::Player* player : {&owner, &viewer}) {
        closeWindows(*player);
        if (!player->tap("chat") || !player->waitFor("btn_send")) return false;
        player->advance(0.5);
        if (!player->tap("btn_organiz")) return false;
        player->advance(0.5);
    }
    std::shared_ptr<engine::ui::EditBox> input;
    {
        const auto here = owner.visit();
        input = screens::ChatScene::getInstance()->input();
    }
    if (!owner.tap(input) || !owner.type(text) || !owner.finishTyping() || !owner.tap("btn_send")) return false;
    std::shared_ptr<screens::ChatItemGrid> row;
    const bool arrived = viewer.waitFor(
        [&] {
            const auto here = viewer.visit();
            for (const auto& item : screens::ChatScene::getInstance()->listOrganiz()->items())
                if (auto line = std::dynamic_pointer_cast<screens::ChatItemGrid>(item); line && line->txt == text)
                    row = line;
            return row != nullptr;
        },
        "the owner's line on the viewer's screen", 12);
    if (!arrived) return false;
    viewer.advance(0.5);
    if (!viewer.tap(row->head->iconBg)) return false;
    const bool shown = test::cardShowsPowerOf(viewer, owner);
    closeWindows(viewer);
    closeWindows(owner);
    return shown;
}

// Both of the viewer's cards of the owner, the guild hall's and the chat's, tell the owner's own HUD figure.
void cardsTellOwnPower(test::Player& viewer, test::Player& owner, const std::string& when,
                       const std::string& shot = "journey_two_players_power_hall_card") {
    SCOPED_TRACE(when);
    closeWindows(viewer);
    EXPECT_TRUE(test::hallCardShowsPowerOf(viewer, owner, shot));
    EXPECT_TRUE(chatCardShowsPowerOf(viewer, owner, "Power check " + when));
}

std::shared_ptr<screens::HeroListView> powerRoster() {
    return std::dynamic_pointer_cast<screens::HeroListView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Hero_List_View.name));
}

std::shared_ptr<screens::TeamView> powerTeamWindow() {
    return std::dynamic_pointer_cast<screens::TeamView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Team_View.name));
}

// From the HUD's roster, the hero's tile unlocks him with his soul stones; his card is taken and put away.
bool unlockHero(test::Player& player, int heroId) {
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("hero_btn") || !player.waitFor("hero_sc_view")) return false;
    player.advance(1);
    auto* tile = powerRoster()->tileOf(heroId);
    if (!tile || !player.tap(tile->find("bg_btn")) || !player.waitFor("Unlock this Hero?")) return false;
    player.advance(0.3);
    if (!player.tap("btn_ok")) return false;
    auto& heroes = model::HeroManager::getInstance();
    if (!player.waitFor([&] { return heroes.getHeroInfoByBaseId(heroId)->isOwned(); }, "the hero unlocked"))
        return false;
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    if (!player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "the hero's card", 3)) return false;
    player.advance(5);
    if (!player.tap(cards.card()->getClickWidget())) return false;
    if (!player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the hero himself", 2)) return false;
    player.advance(0.5);
    if (!player.tap(cards.heroPanel()->find("btn_ok"))) return false;
    player.advance(2);
    closeWindows(player);
    return true;
}

// From the HUD's menu, the formation window puts the hero on the battle line and saves it.
bool placeHero(test::Player& player, int heroId) {
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("team_btn")) return false;
    if (!player.waitFor([] { return powerTeamWindow() && powerTeamWindow()->isPoolReady(); }, "the pick list", 3))
        return false;
    player.advance(1);
    auto* tile = powerTeamWindow()->pickTile(heroId);
    if (!tile) return false;
    const auto at = tile->convertToWorldSpace({tile->contentSize().width / 2, tile->contentSize().height / 2});
    if (!player.drag(at, at, 0.05)) return false;
    player.advance(0.5);
    if (model::TeamManager::getInstance().isHeroInBattle(heroId, model::TeamType::Normal) <= 0) {
        ADD_FAILURE() << "the hero is not on the battle line";
        return false;
    }
    if (!player.tap("batlle_cfm_btn") || !player.waitFor("Active Heroes Modified", 2)) return false;
    player.advance(2.5);
    closeWindows(player);
    return true;
}

constexpr int kPowerChestGoods = 1011;  // the general shop's Traveller's Chest
constexpr int kPowerChest = 50101;      // which holds tonics, crystals and a pair of Wayfarer Boots
constexpr int kPowerCaptain = 10000;

std::shared_ptr<screens::ShopScene> powerShop() {
    return std::dynamic_pointer_cast<screens::ShopScene>(framework::WindowCtrl::getInstance().cachedWin("Shop_View"));
}

std::shared_ptr<screens::BackPackView> powerBag() {
    return std::dynamic_pointer_cast<screens::BackPackView>(
        framework::WindowCtrl::getInstance().cachedWin("BACKPACK_VIEW"));
}

// The town's market sells a Traveller's Chest; the bag opens it.
bool buyAndOpenChest(test::Player& player) {
    if (!player.tap("shop")) return false;
    auto& shop = screens::ShopRenderMgr::getInstance();
    if (!player.waitFor([&] { return powerShop() && shop.cellOf(kPowerChestGoods) != nullptr; }, "the goods"))
        return false;
    player.advance(1);
    powerShop()->goodsView()->jumpToPercentHorizontal(100);
    player.advance(0.3);
    if (!player.tap(shop.cellOf(kPowerChestGoods)->showButton())) return false;
    const auto dialogOpen = [] {
        return framework::WindowCtrl::getInstance().hasOpeningWinByName("Shop_View_GoodsInfo");
    };
    if (!player.waitFor(dialogOpen, "the buy dialog")) return false;
    player.advance(0.4);
    auto dialog = framework::WindowCtrl::getInstance().cachedWin("Shop_View_GoodsInfo");
    if (!player.tap(dialog->uiLayer->find("btn_pay")) || !player.waitFor("Purchased", 2)) return false;
    auto& items = model::ItemManager::getInstance();
    if (!player.waitFor([&] { return items.getQuantityByBaseId(kPowerChest) > 0; }, "the chest in the bag"))
        return false;
    closeWindows(player);

    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("backpack_btn") || !player.waitFor("item_scroll_view")) return false;
    player.advance(0.5);
    auto view = powerBag();
    std::shared_ptr<screens::BackpackIcon> chest;
    for (int row = 0; row < 20 && !chest; ++row)
        for (int column = 0; column < screens::BackPackView::DefaultIconNum; ++column)
            if (auto icon = view->iconAt(row, column);
                icon && icon->getItemData()->mode && icon->getItemData()->mode->base_id == kPowerChest)
                chest = icon;
    if (!chest) return false;
    const auto at = chest->getItemIcon()->parent()->convertToWorldSpace(chest->getRealPos());
    if (!player.drag(at, at, 0)) return false;
    player.advance(0.3);
    if (!player.tap(view->infoView()->apply_btn)) return false;
    player.advance(0.5);
    if (player.isShown("cfm_btn") && !player.tap("cfm_btn")) return false;
    if (!player.waitFor([&] { return !items.getItemArrByItemType(model::ItemHelper::itemType::Shoes).empty(); },
                        "the boots", 3))
        return false;
    player.advance(1);
    closeWindows(player);
    return true;
}

// From the roster, the hero's window puts the bag's boots on his bare feet.
bool wearBoots(test::Player& player, int heroId) {
    auto boots = model::ItemManager::getInstance().getItemArrByItemType(model::ItemHelper::itemType::Shoes);
    if (boots.empty()) return false;
    const int bootsId = boots.front()->id;
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("hero_btn") || !player.waitFor("hero_sc_view")) return false;
    player.advance(1);
    auto* tile = powerRoster()->tileOf(heroId);
    if (!tile || !player.tap(tile->find("bg_btn")) || !player.waitFor("hero_panel_2")) return false;
    player.advance(0.5);
    const std::string slot = "slot_" + std::to_string(model::ItemHelper::itemType::Shoes);
    const std::string row = "equip_row_" + std::to_string(bootsId);
    if (!player.tap(player.find(slot)->find("add_btn")) || !player.waitFor(row)) return false;
    player.advance(0.3);
    if (!player.tap(player.find(row)->find("bg_button")) || !player.waitFor("eqm_info_middle")) return false;
    player.advance(0.5);
    if (!player.tap(player.find("eqm_info_middle")->find("apply_btn"))) return false;
    auto& items = model::ItemManager::getInstance();
    if (!player.waitFor([&] { return !items.isItemInBag(bootsId); }, "the boots worn")) return false;
    player.advance(1);
    player.screenshot("journey_two_players_power_gear");
    closeWindows(player);
    return true;
}

TEST(Journey, TwoPlayersSeeOnePower) {
    test::Player first({.role = "veteran"});
    ASSERT_TRUE(test::signIn(first));
    test::Player second({.joins = &first.server()});
    ASSERT_TRUE(test::signIn(second));
    for (test::Player* player : {&first, &second})
        ASSERT_TRUE(test::waitForTown(*player));
    const int guild = test::joinGuild(first, "Riverwatch");
    test::joinGuild(second, "Riverwatch", guild);

    // As they come: each one's cards on the other's screen.
    cardsTellOwnPower(second, first, "at the start");
    cardsTellOwnPower(first, second, "at the start");

    // A hero of the second's, then a formation that puts him on the battle line.
    const auto before = test::ownPower(second);
    ASSERT_TRUE(unlockHero(second, kPowerBrann));
    cardsTellOwnPower(first, second, "with a new hero");
    ASSERT_TRUE(placeHero(second, kPowerBrann));
    EXPECT_NE(test::ownPower(second), before) << "a second hero on the line";
    cardsTellOwnPower(first, second, "with a new formation");

    // A piece of gear: a Traveller's Chest from the market holds a pair of boots, which the captain puts on.
    const auto beforeGear = test::ownPower(second);
    ASSERT_TRUE(buyAndOpenChest(second));
    ASSERT_TRUE(wearBoots(second, kPowerCaptain));
    EXPECT_NE(test::ownPower(second), beforeGear) << "the boots on the line";
    cardsTellOwnPower(first, second, "with new gear", "journey_two_players_power_gear_card");

    // A resource stage won brings the second a guard that he did not have: his own HUD shows the new figure at
    // once, as the other's cards do.
    const auto beforeGuard = test::ownPower(second);
    std::size_t guardsBefore = 0;
    {
        const auto here = second.visit();
        guardsBefore = model::ResContendManager::getInstance().getAcquireIsAttr().size();
    }
    ASSERT_TRUE(test::takeVault(second));
    second.advance(1);
    {
        const auto here = second.visit();
        EXPECT_EQ(model::ResContendManager::getInstance().getAcquireIsAttr().size(), guardsBefore + 1);
        EXPECT_EQ(test::ownPower(second),
                  std::to_string(model::TeamManager::getInstance()._onlyCalcFc(model::TeamType::Normal)));
    }
    EXPECT_GT(std::stoi(test::ownPower(second)), std::stoi(beforeGuard)) << "the album's bonus on the HUD at once";
    second.screenshot("journey_two_players_power_guard");
    closeWindows(second);
    cardsTellOwnPower(first, second, "with a new guard");

    // On the arena's ladder the first finds the second among his opponents, with the same figure on his card.
    {
        const auto here = second.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    ASSERT_TRUE(journeys::tapArenaBuilding(second));
    ASSERT_TRUE(journeys::arenaShowsOpponents(second));
    closeWindows(second);
    closeWindows(first);
    ASSERT_TRUE(journeys::tapArenaBuilding(first));
    ASSERT_TRUE(journeys::arenaShowsOpponents(first));
    first.advance(1);
    const auto secondAccount = test::accountOf(second);
    const auto rivalCard = [&]() -> std::shared_ptr<screens::ArenaEnemyItem> {
        const auto here = first.visit();
        for (const auto& card : journeys::arenaView()->enemyItems())
            if (card->roleInfo() && card->roleInfo()->role_id.uin == secondAccount) return card;
        return nullptr;
    };
    for (int refresh = 0; !rivalCard() && refresh < 30; ++refresh) {
        ASSERT_TRUE(first.tap("reset_btn"));
        first.advance(0.5);
    }
    ASSERT_TRUE(rivalCard()) << "the second among the first's opponents";
    first.advance(0.5);
    {
        const auto here = first.visit();
        EXPECT_EQ(rivalCard()->shownPower(), test::ownPower(second));
    }
    first.screenshot("journey_two_players_power_arena");
}

}  // namespace
