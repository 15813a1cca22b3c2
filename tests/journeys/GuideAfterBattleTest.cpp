// A guided group that a battle's win brings on, by taps against the stand-in server: the win lifts the team to
// the level that starts the first weapon's group, and the level's windows, asked for while the battle still runs,
// open only once the town is back. The group's first step is current from the win on, but its tip and pointer
// wait until the player has confirmed the last of those windows; they never come up over them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/dungeon/DungeonView.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using framework::WindowCtrl;
using model::GuideDataProxy;

constexpr int kFirstWeaponStep = 10101;
constexpr int kMossyFord = 10002;

bool guideAfterBattleTestIsOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

screens::DungeonItem* itemOf(int stageId) {
    auto* map = screens::DungeonView::getInstance();
    if (!map) return nullptr;
    for (auto* item : map->pageItems())
        if (item->dungeonId() == stageId) return item;
    return nullptr;
}

int guideAfterBattleTestTeamLevel() {
    return model::CharacterManager::getInstance().getTeamData().getLev();
}

// The Mossy Ford, a stage without stories, fought from the town and won; true once its settlement has been confirmed.
bool winMossyFord(test::Player& player) {
    if (!guideAfterBattleTestIsOpen(CmdName::Dungeon_View.name)) {
        if (!player.tap("duplicate") ||
            !player.waitFor([] { return guideAfterBattleTestIsOpen(CmdName::Dungeon_View.name) && itemOf(kMossyFord); },
                            "the map"))
            return false;
        player.advance(1);
    }
    // The map opens on the newest stage at its right end: the first stages lie to the left.
    for (int drag = 0; drag < 3; ++drag) {
        if (!player.drag({200, 150}, {900, 150})) return false;
        player.advance(0.5);
    }
    if (!player.tap(itemOf(kMossyFord)->button()) ||
        !player.waitFor([] { return guideAfterBattleTestIsOpen(CmdName::DungeonPerpare.name); },
                        "the preparation window", 3))
        return false;
    player.advance(0.5);
    auto& battles = model::BattleManager::getInstance();
    if (!player.tap("btn_start") ||
        !player.waitFor([&] { return battles.isBattle() && screens::BattleSceneRunner::getInstance().battle(); },
                        "the battle", 5))
        return false;
    // The stage's stories are read as they come, before the fight and after it.
    const auto result = [&] { return battles.getBattleResultData().has_value() && journeys::storyOnScreen() == 0; };
    if (!journeys::readStoriesUntil(
            player, [&] { return journeys::awaitsChain() || result(); }, "the fight", 60))
        return false;
    if (!journeys::fightToTheEnd(player)) return false;
    if (!journeys::readStoriesUntil(player, result, "the battle's result", 60)) return false;
    if (battles.getBattleResultData()->resultType != model::BattleResultType::VICTORY) return false;
    return journeys::leaveVictory(player);
}

}  // namespace

TEST(Journey, GuideWaitsForTheWindowsOfAWin) {
    // Chapter one cleared to its last stage, with a strong team; lowered to the first level, whose next level
    // two wins of the Mossy Ford bring.
    test::Player player({.role = "campaigner"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    ASSERT_TRUE(test::developerCommand(player, "level 1"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(player.waitFor([] { return guideAfterBattleTestTeamLevel() == 1; }, "the first level"));
    // The role has played the first weapon's group and wears gear: it is offered again here on its level alone.
    auto& guide = GuideDataProxy::getInstance();
    auto* step = guide.getMainTutorialVoById(kFirstWeaponStep);
    ASSERT_NE(step, nullptr);
    step->hasDispatchEvent = 0;
    step->hasExecute = 0;
    step->condTbl.resize(1);
    ASSERT_EQ(step->condTbl.front().key, "teamlev_2");

    base::Owner owner;
    int announced = 0;
    bool levelWindowSeen = false;
    framework::Notifier::getInstance().regist(
        GuideEvent::ShowStepAnim, framework::Notifier::Stays<model::GuideStepAnimMsg>{
                                      owner, "parts", [&](const model::GuideStepAnimMsg& m) {
                                          if (m.id != kFirstWeaponStep) return;
                                          ++announced;
                                          // Nothing of the step is shown while a window that
                                          // greets the level is still to be seen.
                                          EXPECT_FALSE(guideAfterBattleTestIsOpen(CmdName::TeamLevUpView.name));
                                          EXPECT_FALSE(guideAfterBattleTestIsOpen("Comm_Activate"));
                                          EXPECT_EQ(WindowCtrl::getInstance().getWaitWinNum(), 0);
                                      }});

    // Two wins of 36 experience each reach the 50 of the second level.
    for (int win = 0; win < 2 && guideAfterBattleTestTeamLevel() < 2; ++win) {
        SCOPED_TRACE("win " + std::to_string(win + 1));
        ASSERT_TRUE(winMossyFord(player));
    }
    ASSERT_EQ(guideAfterBattleTestTeamLevel(), 2);
    EXPECT_EQ(guide.nowMainTutroialEventId, kFirstWeaponStep);

    // Back in the town the level's window shows; the step waits behind it and whatever window follows it.
    ASSERT_TRUE(player.waitFor([] { return guideAfterBattleTestIsOpen(CmdName::TeamLevUpView.name); },
                               "the new level's window"));
    player.advance(2);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(widgets::GuideRenderMgr::getInstance().animObjTbl(kFirstWeaponStep).empty());
    for (int n = 0; n < 6; ++n) {
        player.advance(1);
        if (guideAfterBattleTestIsOpen(CmdName::TeamLevUpView.name)) {
            levelWindowSeen = true;
            ASSERT_TRUE(
                player.tap(WindowCtrl::getInstance().cachedWin(CmdName::TeamLevUpView.name)->uiLayer->find("cfm_btn")));
        } else if (guideAfterBattleTestIsOpen("Comm_Activate")) {
            EXPECT_EQ(announced, 0);
            ASSERT_TRUE(player.tap("ActivateScene"));
        } else {
            break;
        }
    }
    EXPECT_TRUE(levelWindowSeen);

    // Once they are closed, the tip and the pointer come.
    ASSERT_TRUE(
        player.waitFor([&] { return !widgets::GuideRenderMgr::getInstance().animObjTbl(kFirstWeaponStep).empty(); },
                       "the first weapon's first step", 5));
    EXPECT_EQ(announced, static_cast<int>(step->animTbl.size()));
    ASSERT_TRUE(player.waitFor(journeys::guideTextsTyped, "the tip's text to type", 15));
    ASSERT_TRUE(player.screenshot("guide_after_win_10101"));
}
