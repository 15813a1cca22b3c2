// The sky war's battle, fought for real against the stand-in server though nothing in the town opens the sky war:
// under the rows of its registration, which the game's boot leaves out, the player sets the sky war's line from
// its window, matches, watches the match-found card count down into the battle against the matched opponent,
// fights it to its end, and finds the battle counted, its points and the day's battles left when the window asks
// again.

#include <gtest/gtest.h>

#include <string>

#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "model/team/TeamManager.h"
#include "screens/Registrations.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "support/OpenWindows.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "journeys/StoneChains.h"

namespace {

bool skyWarResult(std::string_view key) {
    return screens::BattleWindowManager::getInstance().isShown(key);
}

TEST(Journey, SkyWarBattle) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    constexpr auto kView = CmdName::Skywar_View;
    screens::registerSkywar({.clock = player.clock()});
    auto& windows = framework::WindowCtrl::getInstance();
    auto& war = model::SkywarManager::getInstance();
    windows.open(kView);
    ASSERT_TRUE(player.waitFor([&] { return war.role_info.max_match_num > 0; }, "the standing"));
    player.advance(1);
    EXPECT_EQ(war.role_info.total_num, 0);

    // The line button opens the formation window on the sky war's own line.
    ASSERT_TRUE(player.tap("team_setting_btn"));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Team_View"); }, "the sky war's line"));
    player.advance(1);
    EXPECT_FALSE(model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Sky_Battle_Atk).empty())
        << "a line never set starts as the normal one";
    player.screenshot("Skywar_Team_View");
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    player.advance(1);
    ASSERT_TRUE(player.tap(windows.cachedWin("Team_View")->close_btn));
    ASSERT_TRUE(player.waitFor([] { return !test::isOpen("Team_View"); }, "the sky war's window again"));
    player.advance(1);

    // Matching finds an opponent; the card counts down into the battle against him.
    ASSERT_TRUE(player.tap("search_enemy_btn"));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen("Skywar_Match_View"); }, "the match found", 10));
    const auto rival = war.getMatchTarget()->roleInfo;
    ASSERT_TRUE(rival);
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the sky war's battle", 10));
    player.advance(4);
    EXPECT_EQ(battles.getStartData()->battleType, model::BattleType::SKY_WAR);
    EXPECT_EQ(battles.getStartData()->teamType, model::TeamType::Sky_Battle_Atk);
    ASSERT_TRUE(battles.getStartData()->otherRoleInfo);
    EXPECT_EQ(battles.getStartData()->otherRoleInfo->role_name, rival->role_name) << "the matched opponent";
    player.screenshot("Skywar_battle");
    if (!battles.getAutoPlay()) {
        ASSERT_TRUE(player.tap("battle_auto_btn"));
    }
    namespace WT = model::BattleWindowType;
    ASSERT_TRUE(player.waitFor([] { return skyWarResult(WT::SETTLEMENT_VIEW) || skyWarResult(WT::FAIL_VIEW); },
                               "the battle's end", 300));
    const bool won = skyWarResult(WT::SETTLEMENT_VIEW);
    if (won) {
        ASSERT_TRUE(journeys::leaveVictory(player));
    } else {
        player.advance(1);
        ASSERT_TRUE(player.tap("button_ok"));
        ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the end of the battle", 10));
    }

    // The window asks again: one battle fought, its points counted, one of the day's battles spent.
    ASSERT_TRUE(player.waitFor([&] { return war.role_info.total_num == 1; }, "the battle counted", 5));
    EXPECT_EQ(war.role_info.win_num, won ? 1 : 0);
    EXPECT_EQ(war.role_info.match_num, 1);
    EXPECT_EQ(war.role_info.mark, won ? 30 : 0);
    player.advance(1);
    if (test::isOpen(kView.name)) {
        EXPECT_EQ(test::labelOf(kView.name, "remain_num_label"), "9/10");
        EXPECT_EQ(test::labelOf(kView.name, "total_num_label"), "1");
    }

    // A battle that names an opponent whom no match found is refused.
    battles.reqBattleStart(model::BattleIDType::SKY_WAR, 1, model::TeamType::Sky_Battle_Atk,
                           {.roleId = rival->role_id});
    player.advance(2);
    EXPECT_FALSE(battles.isBattle()) << "the match was spent by its battle";
}

}  // namespace
