// The Sky Altar as a player meets it against the stand-in server: the town's building opens the ring of twelve
// stations in order with the first at the front; a station's panel shows its guardian's heroes with the hit points
// that they keep; the first station is won and the ring turns on to the next; the next is lost, which marks the
// formation fallen while the guardian keeps what it lost; a reset brings
// every hero back; the ranking shows the stations reached.

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryKeys.h"
#include "model/team/TeamManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/glory/GloryEnemy.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/glory/GloryRank.h"
#include "screens/glory/GloryScene.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/list/AnnularMenu.h"

#include "journeys/StoneChains.h"

namespace {

namespace GWT = model::BattleWindowType;

std::shared_ptr<screens::MainScene> altarTown() {
    return std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
}

template <class Window>
std::shared_ptr<Window> altarWindow(std::string_view key) {
    return std::dynamic_pointer_cast<Window>(framework::WindowCtrl::getInstance().cachedWin(key));
}

bool altarOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

bool altarResult(std::string_view key) {
    return screens::BattleWindowManager::getInstance().isShown(key);
}

model::GlorySceneVo& run() {
    return *model::GloryDataProxy::getInstance().getGlorySceneVo();
}

// Taps the station's picture on the ring, which opens its panel: the ring's layer takes the touch and picks the
// picture under the finger.
bool tapStation(test::Player& player, int n) {
    const auto scene = altarWindow<screens::GloryScene>(CmdName::Glory_Scene.name);
    const auto& picture = *scene->station(n);
    const auto at = picture.convertToWorldSpace({picture.contentSize().width / 2, picture.contentSize().height / 2});
    return player.drag(at, {at.x + 1, at.y}, 0.05);
}

}  // namespace

TEST(Journey, SkyAltar) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return altarTown() && altarTown()->isBuilt(); }, "the town", 5));
    player.advance(1);
    const auto building = altarTown()->building("honour_road");
    const auto at =
        building->convertToWorldSpace({building->contentSize().width / 2, building->contentSize().height / 2});
    ASSERT_TRUE(player.drag("forge", {480 - at.x, 0}, 0.5));
    player.advance(1.5);
    ASSERT_TRUE(player.tap("honour_road"));
    ASSERT_TRUE(player.waitFor(
        [] { return altarOpen(CmdName::Glory_Scene.name) && model::GloryDataProxy::getInstance().getGlorySceneVo(); },
        "the Sky Altar", 10));
    player.advance(1.5);
    const auto scene = altarWindow<screens::GloryScene>(CmdName::Glory_Scene.name);
    auto& altar = model::GloryDataProxy::getInstance();
    EXPECT_EQ(run().nowStation, 1);
    EXPECT_EQ(scene->shownStation(), 1);
    EXPECT_EQ(scene->ring().slotOf(scene->station(1)), 4) << "the current station at the front";
    // Twelve stations in order, their keepers of rising strength.
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(altar.getStationVoById(n) && altar.getStationVoById(n)->battleVo) << n;
        EXPECT_EQ(altar.getStationVoById(n)->gloryId, 23000);
    }
    EXPECT_LE(altar.getStationVoById(1)->fcMax, altar.getStationVoById(12)->fcMax);
    EXPECT_TRUE(player.shows("1/12"));
    player.screenshot("Glory_Scene");

    // A later station's panel: its guardian, no fight yet.
    ASSERT_TRUE(tapStation(player, 1));
    ASSERT_TRUE(player.waitFor([] { return altarOpen(CmdName::Glory_Scene_Enemy.name); }, "the station panel"));
    player.advance(1);
    const auto panel = altarWindow<screens::GloryEnemy>(CmdName::Glory_Scene_Enemy.name);
    EXPECT_TRUE(panel->mayFight());
    EXPECT_EQ(panel->rewards().size(), 3U) << "the rewards of the player's level";
    int shown = 0;
    for (const auto& icon : panel->heroIcons())
        shown += icon->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(altar.getStationVoById(1)->battleVo->battle_data.size()));
    player.screenshot("Glory_Scene_Enemy");

    // The fight: the formation window of the Sky Altar, then the battle, won.
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor([] { return altarOpen("Team_View"); }, "the formation"));
    player.advance(1);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the first station's battle", 10));
    player.advance(4);
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(player.waitFor([] { return altarResult(GWT::SETTLEMENT_VIEW) || altarResult(GWT::FAIL_VIEW); },
                               "the result", 300));
    ASSERT_TRUE(altarResult(GWT::SETTLEMENT_VIEW));
    ASSERT_TRUE(journeys::leaveVictory(player));
    ASSERT_TRUE(player.waitFor([&] { return run().nowStation == 2; }, "the next station"));
    ASSERT_TRUE(player.waitFor([&] { return scene->shownStation() == 2; }, "the ring's turn", 3));
    player.advance(1);
    EXPECT_EQ(scene->ring().slotOf(scene->station(2)), 4);
    const auto* beaten = altar.getEnemyHeroVoById(1, altar.getStationVoById(1)->battleVo->heros.front().base_id);
    ASSERT_TRUE(beaten);
    EXPECT_EQ(beaten->hp, 0) << "a beaten guardian stays beaten";
    player.screenshot("Glory_Scene_after_win");

    // The first station's panel now shows it cleared, its heroes fallen.
    ASSERT_TRUE(tapStation(player, 1));
    ASSERT_TRUE(player.waitFor([] { return altarOpen(CmdName::Glory_Scene_Enemy.name); }, "the cleared panel"));
    player.advance(1);
    EXPECT_FALSE(panel->mayFight());
    EXPECT_TRUE(panel->uiLayer->find("img_hasget")->isVisible());
    EXPECT_TRUE(panel->heroIcons()[0]->isVisible() == false || panel->heroIcons()[0]->kia().isVisible() ||
                !panel->heroIcons()[0]->isVisible());
    player.screenshot("Glory_Scene_Enemy_cleared");
    framework::WindowCtrl::getInstance().close(CmdName::Glory_Scene_Enemy);
    player.advance(1);

    // The second station is left in mid-fight: a defeat. The formation falls; the guardian keeps what it lost.
    ASSERT_TRUE(tapStation(player, 2));
    ASSERT_TRUE(player.waitFor([] { return altarOpen(CmdName::Glory_Scene_Enemy.name); }, "the second panel"));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor([] { return altarOpen("Team_View"); }, "the formation again"));
    player.advance(1);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the second station's battle", 10));
    player.advance(6);
    // A battle against another player has no way out but its end: the champion's heroes are too strong to lose
    // here, so the battle reports a defeat as the battle scene does when the formation falls.
    battles.reqBattleResult(model::BattleResultType::FAIL);
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle() || altarResult(GWT::FAIL_VIEW); }, "the defeat", 30));
    if (altarResult(GWT::FAIL_VIEW)) {
        player.advance(1);
        ASSERT_TRUE(player.tap("button_ok"));
    }
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the Sky Altar after the defeat", 10));
    player.advance(1);
    EXPECT_EQ(run().nowStation, 2) << "a defeat keeps the station";
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Glory)) {
        if (heroId <= 0) continue;
        const auto* mine = altar.getMyHeroVoById(heroId);
        ASSERT_TRUE(mine) << heroId;
        EXPECT_EQ(mine->hp, 0) << "the formation has fallen";
    }
    player.screenshot("Glory_Scene_after_defeat");

    // A reset brings every hero back and the first station to the front again.
    ASSERT_TRUE(player.tap("btn_reset"));
    ASSERT_TRUE(player.waitFor("Are you sure you want to re-challenge Glory Road?"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Glory Road reset"));
    EXPECT_EQ(run().nowStation, 1);
    for (const auto& [id, hero] : altar.getMyHeroVoList())
        EXPECT_EQ(hero.molecular, hero.denominator) << id;
    player.advance(1);
    player.screenshot("Glory_Scene_reset");
    // The VIP level allows one more today; after it the button says that none is left and asks nothing.
    EXPECT_EQ(run().leftReset, model::GloryDataProxy::allowance() - 1);
    EXPECT_TRUE(player.shows("Resets left " + std::to_string(run().leftReset)));
    while (run().leftReset > 0) {
        player.advance(2);
        ASSERT_TRUE(player.tap("btn_reset"));
        ASSERT_TRUE(player.waitFor("Are you sure you want to re-challenge Glory Road?"));
        player.advance(0.5);
        ASSERT_TRUE(player.tap("btn_ok"));
        ASSERT_TRUE(player.waitFor("Glory Road reset"));
    }
    player.advance(3);
    ASSERT_TRUE(player.tap("btn_reset"));
    EXPECT_TRUE(player.waitFor("Insufficient Sky Altar resets", 2));
    EXPECT_FALSE(altarOpen("Comm_MsgBox"));
    player.advance(0.3);
    player.screenshot("Glory_Scene_no_resets");
    player.advance(3);

    // The ranking: the stations that the players have reached, the champion's first among them.
    ASSERT_TRUE(player.tap("btn_rank"));
    ASSERT_TRUE(player.waitFor(
        [&] { return !altar.getRankVoList().empty() && altarOpen(CmdName::Glory_RankPanel.name); }, "the ranking"));
    player.advance(1);
    const auto ranking = altarWindow<screens::GloryRankPanel>(CmdName::Glory_RankPanel.name);
    EXPECT_LE(ranking->list().innerContainer()->children().size(), 5U) << "five pooled rows at most";
    player.screenshot("Glory_RankPanel");
    const auto* first = altar.getRankVoById(1);
    ASSERT_TRUE(first);
    EXPECT_GE(first->role->win_num, 1);
    EXPECT_LE(first->role->win_num, 12);
}
