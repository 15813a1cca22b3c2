// The Sky Altar as a player meets it against the stand-in server: the town's building opens the ring of twelve
// stations in order with the first at the front; a station's panel shows its guardian's heroes with the hit points
// that they keep; the first station is won and the ring turns on to the next; the next is lost by a captain sent
// alone, which marks the line fallen while the guardian keeps what it lost; the formation then leaves the fallen
// captain out, marked, and refuses him; the next fight there starts from the hit points that both sides carried; a
// reset brings every hero back; the ranking shows the stations reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/glory/GloryCfg.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryKeys.h"
#include "model/team/TeamManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/glory/GloryEnemy.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/glory/GloryRank.h"
#include "screens/glory/GloryScene.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamView.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/list/AnnularMenu.h"

#include "journeys/StoneChains.h"
#include "journeys/TownBuildings.h"

namespace {

namespace GWT = model::BattleWindowType;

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

constexpr int kAltarCaptain = 10000;  // the main hero

std::shared_ptr<screens::TeamView> altarTeam() {
    return altarWindow<screens::TeamView>("Team_View");
}

// Taps a hero's tile in the formation window's pick list: a hero in the line leaves it, another joins it.
bool tapAltarPick(test::Player& player, int heroId) {
    auto* tile = altarTeam()->pickTile(heroId);
    if (!tile) return false;
    const auto at = tile->convertToWorldSpace({tile->contentSize().width / 2, tile->contentSize().height / 2});
    return player.drag(at, at, 0.05);
}

// The heroes of the Sky Altar's line.
std::vector<int> altarLineUp() {
    std::vector<int> heroes;
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Glory))
        if (heroId > 0) heroes.push_back(heroId);
    return heroes;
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
    test::Player player({.role = "warden"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(journeys::tapTownBuilding(player, "honour_road"));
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

    // The second station is fought by the untried captain alone, each hero beside him tapped out of the line:
    // a defeat. The line falls; the guardian keeps what it lost.
    ASSERT_TRUE(tapStation(player, 2));
    ASSERT_TRUE(player.waitFor([] { return altarOpen(CmdName::Glory_Scene_Enemy.name); }, "the second panel"));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor([] { return altarOpen("Team_View") && altarTeam() && altarTeam()->isPoolReady(); },
                               "the formation again"));
    player.advance(1);
    const auto firstLine = altarLineUp();
    for (const int heroId : firstLine) {
        if (heroId == kAltarCaptain) continue;
        ASSERT_TRUE(tapAltarPick(player, heroId)) << heroId;
        player.advance(0.3);
    }
    ASSERT_EQ(altarLineUp(), std::vector<int>{kAltarCaptain});
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the second station's battle", 10));
    player.advance(4);
    if (!battles.getAutoPlay()) {
        ASSERT_TRUE(player.tap("battle_auto_btn"));
    }
    ASSERT_TRUE(player.waitFor([] { return altarResult(GWT::SETTLEMENT_VIEW) || altarResult(GWT::FAIL_VIEW); },
                               "the defeat", 300));
    ASSERT_TRUE(altarResult(GWT::FAIL_VIEW)) << "the captain alone beats the second guardian";
    player.advance(1);
    ASSERT_TRUE(player.tap("button_ok"));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the Sky Altar after the defeat", 10));
    player.advance(1);
    EXPECT_EQ(run().nowStation, 2) << "a defeat keeps the station";
    const auto* fallen = altar.getMyHeroVoById(kAltarCaptain);
    ASSERT_TRUE(fallen);
    EXPECT_EQ(fallen->hp, 0) << "the line has fallen";
    const auto* keeper = altar.getStationVoById(2)->enemyVo ? &*altar.getStationVoById(2)->enemyVo : nullptr;
    ASSERT_TRUE(keeper);
    bool keeperHurt = false;
    for (const auto& [id, hero] : keeper->heroVoDict)
        keeperHurt = keeperHurt || hero.molecular < hero.denominator;
    EXPECT_TRUE(keeperHurt) << "the guardian keeps what it lost";
    player.screenshot("Glory_Scene_after_defeat");

    // The next fight at the second station: the fallen captain is out of the line, dark and marked "Fallen" in the
    // pick list, and refused when tapped; the heroes of the first fight come back in without him.
    ASSERT_TRUE(tapStation(player, 2));
    ASSERT_TRUE(player.waitFor([] { return altarOpen(CmdName::Glory_Scene_Enemy.name); }, "the second panel again"));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor([] { return altarOpen("Team_View") && altarTeam() && altarTeam()->isPoolReady(); },
                               "the formation for the next fight"));
    player.advance(1);
    EXPECT_TRUE(altarLineUp().empty()) << "the fallen captain stays in the line";
    {
        auto& team = model::TeamManager::getInstance();
        EXPECT_EQ(team.getBattleData(model::TeamType::Glory).getFightCapacity(),
                  team._onlyCalcFc(model::TeamType::Glory))
            << "the power counts the fallen captain";
    }
    {
        const auto* captain = altarTeam()->pickTile(kAltarCaptain);
        ASSERT_TRUE(captain);
        EXPECT_FALSE(captain->enabled());
        EXPECT_TRUE(captain->fallenLabel()->isVisible()) << "no \"Fallen\" on the captain";
        EXPECT_FALSE(captain->hpBar()->isVisible()) << "a fallen hero shows no hit points";
    }
    player.screenshot("Team_View_Glory_fallen");
    ASSERT_TRUE(tapAltarPick(player, kAltarCaptain));
    ASSERT_TRUE(player.waitFor("Fallen heroes can't fight", 2));
    EXPECT_TRUE(altarLineUp().empty()) << "a fallen hero was placed";
    player.advance(0.3);
    player.screenshot("Team_View_Glory_fallen_refused");
    player.advance(2.5);
    // A line left with none but the fallen does not fight.
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    ASSERT_TRUE(player.waitFor("Heroes to enter the battle not selected", 3));
    player.advance(0.3);
    EXPECT_FALSE(battles.isBattle());
    player.screenshot("Team_View_Glory_empty_confirm");
    player.advance(3);
    ASSERT_TRUE(altarOpen("Team_View"));
    EXPECT_TRUE(altarLineUp().empty());
    // Closing keeps that line without a refusal, and the formation opens again as it was left.
    ASSERT_TRUE(player.tap(std::shared_ptr<engine::ui::Widget>(altarTeam()->close_btn)));
    ASSERT_TRUE(player.waitFor([] { return !altarOpen("Team_View"); }, "the formation closed"));
    player.advance(0.5);
    EXPECT_FALSE(player.shows("Heroes to enter the battle not selected")) << "closing the formation was refused";
    ASSERT_TRUE(tapStation(player, 2));
    ASSERT_TRUE(
        player.waitFor([] { return altarOpen(CmdName::Glory_Scene_Enemy.name); }, "the second panel once more"));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor([] { return altarOpen("Team_View") && altarTeam() && altarTeam()->isPoolReady(); },
                               "the formation opened again"));
    player.advance(1);
    EXPECT_TRUE(altarLineUp().empty());
    std::vector<int> standing;
    for (const int heroId : firstLine) {
        if (heroId == kAltarCaptain) continue;
        standing.push_back(heroId);
        ASSERT_TRUE(tapAltarPick(player, heroId)) << heroId;
        player.advance(0.3);
    }
    ASSERT_FALSE(standing.empty());
    auto line = altarLineUp();
    std::sort(line.begin(), line.end());
    std::sort(standing.begin(), standing.end());
    ASSERT_EQ(line, standing) << "the first fight's line again, without its fallen captain";
    player.screenshot("Team_View_Glory_without_fallen");
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the next fight", 10));
    player.advance(4);
    const auto share = [](const battle::EntityBase& fighter) { return fighter.getCurrentHp() / fighter.getTotalHp(); };
    int carried = 0;
    std::vector<int> fighting;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getAllyEntityDict()) {
        fighting.push_back(fighter->getBaseInfo().baseId);
        const auto* mine = altar.getMyHeroVoById(fighter->getBaseInfo().baseId);
        ASSERT_TRUE(mine) << fighter->getBaseInfo().baseId;
        EXPECT_NEAR(share(*fighter), mine->perc, 0.01) << fighter->getBaseInfo().baseId;
        carried += mine->perc < 1 ? 1 : 0;
    }
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEnemyEntityDict()) {
        const auto* guardian = altar.getEnemyHeroVoById(2, fighter->getBaseInfo().baseId);
        ASSERT_TRUE(guardian) << fighter->getBaseInfo().baseId;
        EXPECT_NEAR(share(*fighter), guardian->perc, 0.01) << fighter->getBaseInfo().baseId;
        carried += guardian->perc < 1 ? 1 : 0;
    }
    std::sort(fighting.begin(), fighting.end());
    EXPECT_EQ(fighting, standing) << "the battle's heroes are not the line's";
    EXPECT_GT(carried, 0) << "some hero enters below full health";
    player.screenshot("Glory_next_fight");
    if (!battles.getAutoPlay()) {
        ASSERT_TRUE(player.tap("battle_auto_btn"));
    }
    ASSERT_TRUE(player.waitFor([] { return altarResult(GWT::SETTLEMENT_VIEW) || altarResult(GWT::FAIL_VIEW); },
                               "the next fight's end", 300));
    if (altarResult(GWT::SETTLEMENT_VIEW)) {
        ASSERT_TRUE(journeys::leaveVictory(player));
    } else {
        player.advance(1);
        ASSERT_TRUE(player.tap("button_ok"));
    }
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the Sky Altar after the next fight", 10));
    player.advance(1);

    // A reset brings every hero back and the first station to the front again.
    ASSERT_TRUE(player.tap("btn_reset"));
    ASSERT_TRUE(player.waitFor("Are you sure you want to re-challenge Glory Road?"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Glory Road reset"));
    EXPECT_EQ(run().nowStation, 1);
    for (const auto& [id, hero] : altar.getMyHeroVoList())
        EXPECT_EQ(hero.molecular, hero.denominator) << id;
    // The ring as it stands once the reset's notice, which lies over the station arrow, has passed.
    ASSERT_TRUE(player.waitFor([&] { return !player.shows("Glory Road reset"); }, "the reset's notice gone", 4));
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

    // The first row's card: the player, the station reached by name, the heroes laid out by rows of six.
    const auto top = screens::GloryRenderMgr::getInstance().pool().at("rank_1");
    ASSERT_TRUE(top->shown());
    ASSERT_TRUE(player.tap(top->find("bg_img")));
    ASSERT_TRUE(player.waitFor([] { return altarOpen(CmdName::Glory_RankItemView.name); }, "the player's card"));
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto card = altarWindow<screens::GloryRankItemView>(CmdName::Glory_RankItemView.name);
            return card && card->heroesShown() == top->shown()->heros.size();
        },
        "the card's heroes", 3));
    EXPECT_TRUE(player.shows(top->shown()->role_name));
    EXPECT_TRUE(player.shows(std::string(model::GloryCfg::ConstellName(top->shown()->win_num))));
    player.advance(0.5);
    player.screenshot("Glory_RankItemView");
    ASSERT_TRUE(player.tap("Panel_326"));
    ASSERT_TRUE(player.waitFor([] { return !altarOpen(CmdName::Glory_RankItemView.name); }, "the card closed"));
}
