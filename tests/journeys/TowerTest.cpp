// The tower as a player climbs it, by taps against the stand-in server: the town's Endless Tower building opens
// the tower on floor 1; floor 1 is won and its chest claimed (a second tap is told it was); floor 2 is lost and
// cools down, its start refused by the window and, through the formation, by the server, until the cooldown has
// run and floor 2 is fought again and won; floor 3 stays locked until then; the tower's points buy in its
// exchange; the client is started again and the climb is as it was left; the one reset of a VIP 0 player starts
// the climb again from the bottom, and a second is refused.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/shop/ShopNormalGoods.h"
#include "screens/shop/ShopRenderMgr.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamView.h"
#include "screens/tower/TowerBoxPanel.h"
#include "screens/tower/TowerPrepare.h"
#include "screens/tower/TowerRenderMgr.h"
#include "screens/tower/TowerResetPanel.h"
#include "screens/tower/TowerScene.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"

namespace {

namespace WT = model::BattleWindowType;

// The tower exchange's first goods: an Ember Crystal for 300 tower points.
constexpr int kTowerShopGoods = 3001;
constexpr int kTowerShopCrystal = 40003;
constexpr std::int64_t kTowerShopPrice = 300;
// A hero who waits outside the formation until the climber needs him.
constexpr int kTowerBrann = 10001;

bool towerOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

template <class W>
std::shared_ptr<W> towerWindow(std::string_view key) {
    return std::dynamic_pointer_cast<W>(framework::WindowCtrl::getInstance().cachedWin(key));
}

model::TowerTierVo& floorOf(int number) {
    return *model::TowerDataProxy::getInstance().getTowerTierVoById(number);
}

model::TowerSceneVo& climb() {
    return *model::TowerDataProxy::getInstance().getTowerSceneVo();
}

// From the town: the Endless Tower building, and the tower's state.
bool enterTower(test::Player& player) {
    player.advance(1);
    if (!player.tap("forever_tower")) return false;
    return player.waitFor(
        [] { return towerOpen(CmdName::Tower_Scene.name) && model::TowerDataProxy::getInstance().getTowerSceneVo(); },
        "the tower and its climb");
}

bool openDoor(test::Player& player, int floor) {
    player.advance(0.5);
    if (!player.tap("tower_door_" + std::to_string(floor))) return false;
    if (!player.waitFor([] { return towerOpen(CmdName::Tower_Scene_Perpare.name); }, "the floor's window", 3))
        return false;
    player.advance(0.5);
    return true;
}

// Plays the running battle by auto play to its result and leaves it; whether it was won.
bool fightByAutoPlay(test::Player& player) {
    auto& battles = model::BattleManager::getInstance();
    auto& windows = screens::BattleWindowManager::getInstance();
    EXPECT_TRUE(player.tap("battle_auto_btn"));
    EXPECT_TRUE(player.waitFor([&] { return windows.isShown(WT::SETTLEMENT_VIEW) || windows.isShown(WT::FAIL_VIEW); },
                               "the battle's result", 400));
    if (windows.isShown(WT::FAIL_VIEW)) {
        player.advance(1);
        EXPECT_TRUE(player.tap("button_ok"));
        EXPECT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the tower after the defeat"));
        return false;
    }
    EXPECT_TRUE(journeys::leaveVictory(player));
    return true;
}

// A finger on the place of a widget that is not drawn but takes touches: a locked floor's door, a glowing chest
// (the glow stands where the chest's picture is hidden).
bool tapPlace(test::Player& player, const engine::ui::Widget& widget) {
    const auto at = widget.parent()->convertToWorldSpace(widget.position());
    return player.drag(at, at, 0.05);
}

bool startBattle(test::Player& player) {
    auto& battles = model::BattleManager::getInstance();
    auto& stage = screens::BattleSceneRunner::getInstance();
    if (!player.tap("btn_start")) return false;
    return player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the floor's battle", 5);
}

}  // namespace

TEST(Journey, Tower) {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-tower-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    test::Account account;
    {
        test::Player player({.role = "climber", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(enterTower(player));
        player.advance(1);
        EXPECT_EQ(climb().nowTier, 1);
        EXPECT_EQ(climb().nowDungeonType, 1);
        EXPECT_EQ(climb().leftReset, 1);
        EXPECT_TRUE(player.shows("(Normal)"));
        auto& rows = screens::TowerRenderMgr::getInstance().allMiddleTier();
        ASSERT_EQ(rows.size(), 10U);
        EXPECT_TRUE(rows.at(1).portal);  // the current floor's portal
        EXPECT_FALSE(rows.at(2).door->isVisible());
        player.screenshot("Tower_Scene_empty");

        // A floor above the climb shows no door, but its place still answers a finger.
        ASSERT_TRUE(tapPlace(player, *rows.at(3).door));
        EXPECT_TRUE(player.waitFor("Locked! Challenge the next floor to unlock", 2));
        // A chest of a floor not yet won.
        ASSERT_TRUE(player.tap("tower_box_3"));
        EXPECT_TRUE(player.waitFor("Locked! Clear floor 3 to unlock", 2));

        // Floor 1: its window, its battle, won.
        player.advance(2.5);  // the toasts go
        ASSERT_TRUE(openDoor(player, 1));
        EXPECT_TRUE(player.shows("Inferno Tower (Normal):  Floor 1"));
        EXPECT_TRUE(player.shows("Not cleared"));
        auto prepare = towerWindow<screens::TowerPerpare>(CmdName::Tower_Scene_Perpare.name);
        ASSERT_TRUE(prepare);
        EXPECT_EQ(prepare->monsterIcons().size(), 2U);
        EXPECT_EQ(prepare->dropIcons().size(), 2U);
        EXPECT_FALSE(player.isShown("lab_time"));
        player.screenshot("Tower_Scene_Perpare");
        ASSERT_TRUE(startBattle(player));
        player.advance(4);
        player.screenshot("tower_battle");
        ASSERT_TRUE(fightByAutoPlay(player)) << "the climber loses floor 1";
        ASSERT_TRUE(player.waitFor([] { return towerOpen(CmdName::Tower_Scene.name); }, "the tower again", 5));
        EXPECT_FALSE(towerOpen(CmdName::Tower_Scene_Perpare.name));
        EXPECT_EQ(climb().nowTier, 2);
        EXPECT_EQ(floorOf(1).isPass, 1);
        EXPECT_GT(floorOf(1).dungeonStarNum, 0);
        EXPECT_TRUE(rows.at(1).glow);  // the chest of the won floor glows
        player.advance(1);
        player.screenshot("Tower_Scene");

        // Its chest: the items and the tower points, once.
        const auto pointsBefore = model::CharacterManager::getInstance().getAssetData()._tower_point;
        ASSERT_TRUE(tapPlace(player, *rows.at(1).box));
        ASSERT_TRUE(player.waitFor([] { return towerOpen(CmdName::Tower_Scene_BoxPanel.name); }, "the chest", 3));
        EXPECT_TRUE(player.shows("Demon HP"));
        auto box = towerWindow<screens::TowerBoxPanel>(CmdName::Tower_Scene_BoxPanel.name);
        ASSERT_EQ(box->captions().size(), 2U);
        EXPECT_FALSE(box->captions()[0]->text().empty());
        EXPECT_GT(model::CharacterManager::getInstance().getAssetData()._tower_point, pointsBefore);
        player.screenshot("Tower_Scene_BoxPanel");
        ASSERT_TRUE(player.tap("btn_ok"));
        player.advance(0.5);
        EXPECT_EQ(floorOf(1).isGet, 1);
        ASSERT_TRUE(player.tap("tower_box_1"));
        EXPECT_TRUE(player.waitFor("You already claimed this reward", 2));

        // Floor 2: the golem wins, and the floor cools down.
        ASSERT_TRUE(openDoor(player, 2));
        ASSERT_TRUE(startBattle(player));
        player.advance(4);
        ASSERT_FALSE(fightByAutoPlay(player)) << "the climber beats the golem";
        ASSERT_TRUE(player.waitFor([] { return towerOpen(CmdName::Tower_Scene.name); }, "the tower again", 5));
        EXPECT_EQ(climb().nowTier, 2);
        EXPECT_EQ(floorOf(2).isPass, 0);
        ASSERT_TRUE(openDoor(player, 2));
        EXPECT_GT(floorOf(2).lastTime, 0);
        EXPECT_TRUE(player.isShown("lab_time"));
        EXPECT_TRUE(player.shows("09:5") || player.shows("10:00"));
        player.screenshot("Tower_Scene_Perpare_cooldown");
        ASSERT_TRUE(player.tap("btn_start"));
        EXPECT_TRUE(player.waitFor("Continue the challenge after the cooldown period", 2));
        player.advance(0.5);
        player.screenshot("Tower_Scene_Perpare_refused");
        // The formation does not hold back; the server does.
        ASSERT_TRUE(player.tap("btn_formation"));
        ASSERT_TRUE(player.waitFor("batlle_cfm_btn", 3));
        EXPECT_FALSE(towerOpen(CmdName::Tower_Scene_Perpare.name));
        player.advance(1);
        ASSERT_TRUE(player.tap("batlle_cfm_btn"));
        EXPECT_TRUE(player.waitFor("Still cooling down, please wait", 3));
        EXPECT_FALSE(model::BattleManager::getInstance().isBattle());
        player.advance(1);
        framework::WindowCtrl::getInstance().close("Team_View");
        player.advance(1);

        // Ten minutes later the floor is free again. Brann joins the captain in the formation, and the floor falls.
        player.advance(600);
        ASSERT_TRUE(openDoor(player, 2));
        EXPECT_FALSE(player.isShown("lab_time"));
        ASSERT_TRUE(player.tap("btn_formation"));
        auto team = [] { return towerWindow<screens::TeamView>("Team_View"); };
        ASSERT_TRUE(player.waitFor([&] { return team() && team()->isPoolReady(); }, "the pick list", 3));
        player.advance(1);
        auto* brann = team()->pickTile(kTowerBrann);
        ASSERT_NE(brann, nullptr);
        const auto brannAt =
            brann->convertToWorldSpace({brann->contentSize().width / 2, brann->contentSize().height / 2});
        ASSERT_TRUE(player.drag(brannAt, brannAt, 0.05));
        player.advance(0.5);
        ASSERT_TRUE(player.tap("batlle_cfm_btn"));
        ASSERT_TRUE(player.waitFor(
            [] {
                return model::BattleManager::getInstance().isBattle() &&
                       screens::BattleSceneRunner::getInstance().battle();
            },
            "floor 2 again", 5));
        player.advance(2);
        player.screenshot("tower_battle_two");
        ASSERT_TRUE(fightByAutoPlay(player)) << "the captain and Brann lose floor 2";
        ASSERT_TRUE(player.waitFor([] { return towerOpen(CmdName::Tower_Scene.name); }, "the tower again", 5));
        EXPECT_EQ(climb().nowTier, 3);
        EXPECT_EQ(floorOf(2).isPass, 1);
        EXPECT_GT(floorOf(2).dungeonStarNum, 0);
        player.advance(1);
        player.screenshot("Tower_Scene_floor3");

        // The tower's points buy in its exchange.
        const auto points = model::CharacterManager::getInstance().getAssetData()._tower_point;
        const int crystals = model::ItemManager::getInstance().getQuantityByBaseId(kTowerShopCrystal);
        ASSERT_TRUE(player.tap("btn_exchange"));
        ASSERT_TRUE(player.waitFor(
            [] {
                const auto cell = screens::ShopRenderMgr::getInstance().cellOf(kTowerShopGoods);
                return towerOpen("Shop_View") && cell && cell->parent();
            },
            "the tower's exchange", 3));
        player.advance(1.5);
        EXPECT_TRUE(player.shows("Inferno Tower "));
        player.screenshot("Tower_Scene_exchange");
        ASSERT_TRUE(player.tap(screens::ShopRenderMgr::getInstance().cellOf(kTowerShopGoods)->showButton()));
        ASSERT_TRUE(player.waitFor([] { return towerOpen("Shop_View_GoodsInfo"); }, "the buy dialog", 2));
        player.advance(0.4);
        const auto dialog = framework::WindowCtrl::getInstance().cachedWin("Shop_View_GoodsInfo");
        ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(dialog->uiLayer->find("btn_pay"))));
        ASSERT_TRUE(player.waitFor("Purchased", 2));
        EXPECT_EQ(model::CharacterManager::getInstance().getAssetData()._tower_point, points - kTowerShopPrice);
        EXPECT_EQ(model::ItemManager::getInstance().getQuantityByBaseId(kTowerShopCrystal), crystals + 1);
        framework::WindowCtrl::getInstance().close("Shop_View");
        player.advance(1);
        EXPECT_TRUE(towerOpen(CmdName::Tower_Scene.name));
    }
    {
        // Started again: the climb is where it was left.
        test::Player player({.role = "climber", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(enterTower(player));
        player.advance(1);
        EXPECT_EQ(climb().nowTier, 3);
        EXPECT_EQ(floorOf(1).isPass, 1);
        EXPECT_EQ(floorOf(1).isGet, 1);
        EXPECT_GT(floorOf(1).dungeonStarNum, 0);
        EXPECT_EQ(floorOf(2).isPass, 1);
        EXPECT_EQ(floorOf(3).isPass, 0);

        // The one reset of the day: asked first, then the climb starts at floor 1 again.
        ASSERT_TRUE(player.tap("btn_reset"));
        ASSERT_TRUE(player.waitFor("Resetting will lose saved progress, start again from the bottom?", 2));
        player.advance(0.5);
        player.screenshot("Tower_Scene_reset_ask");
        ASSERT_TRUE(player.tap("btn_ok"));
        EXPECT_TRUE(player.waitFor("Reset", 3));
        EXPECT_EQ(climb().nowTier, 1);
        EXPECT_EQ(climb().leftReset, 0);
        EXPECT_EQ(floorOf(1).isPass, 0);
        EXPECT_EQ(floorOf(1).isGet, 0);
        EXPECT_GT(floorOf(1).dungeonStarNum, 0);  // the stars stay
        player.advance(1);
        ASSERT_TRUE(player.tap("btn_reset"));
        EXPECT_TRUE(player.waitFor("No more times left", 2));
        player.advance(0.5);
        player.screenshot("Tower_Scene_reset_refused");
    }
    std::filesystem::remove_all(folder);
}

// A player who has climbed all of Normal, at VIP 4 with two resets a day: the rules, the choice of difficulty
// for the reset (Hell still shut), and a new climb at Nightmare.
TEST(Journey, TowerResetChoice) {
    test::Player player({.role = "ascender"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(enterTower(player));
    player.advance(1);
    EXPECT_EQ(climb().historyDungeonType, 2);
    EXPECT_EQ(climb().leftReset, 2);
    EXPECT_EQ(climb().nowTier, 10);
    EXPECT_EQ(floorOf(10).isPass, 1);
    // The top floor won: no portal anywhere, a grey door on top.
    for (const auto& [floor, row] : screens::TowerRenderMgr::getInstance().allMiddleTier())
        EXPECT_FALSE(row.portal) << floor;
    player.screenshot("Tower_Scene_top");

    ASSERT_TRUE(player.tap("btn_desc"));
    ASSERT_TRUE(player.waitFor("Demon Blood", 2));
    player.advance(0.5);
    player.screenshot("Tower_Scene_rules");
    framework::WindowCtrl::getInstance().close("Comm_DescPanel");
    player.advance(0.5);

    ASSERT_TRUE(player.tap("btn_reset"));
    ASSERT_TRUE(player.waitFor([] { return towerOpen(CmdName::Tower_Scene_ResetPanel.name); }, "the choice", 2));
    player.advance(0.5);
    player.screenshot("Tower_Scene_ResetPanel");
    ASSERT_TRUE(player.tap("btn_diff3"));
    EXPECT_TRUE(player.waitFor("Clear the difficulty level to unlock", 2));
    player.advance(0.5);
    player.screenshot("Tower_Scene_ResetPanel_refused");
    ASSERT_TRUE(player.tap("btn_diff2"));
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(player.waitFor("Reset", 3));
    EXPECT_FALSE(towerOpen(CmdName::Tower_Scene_ResetPanel.name));
    EXPECT_EQ(climb().nowDungeonType, 2);
    EXPECT_EQ(climb().nowTier, 1);
    EXPECT_EQ(climb().leftReset, 1);
    EXPECT_TRUE(player.shows("(Nightmare)"));
    player.advance(2.5);
    player.screenshot("Tower_Scene_nightmare");
    // The choice stays at the next opening.
    ASSERT_TRUE(player.tap("btn_reset"));
    ASSERT_TRUE(player.waitFor([] { return towerOpen(CmdName::Tower_Scene_ResetPanel.name); }, "the choice", 2));
    auto choice = towerWindow<screens::TowerResetPanel>(CmdName::Tower_Scene_ResetPanel.name);
    EXPECT_EQ(choice->selected(), 2);
}
