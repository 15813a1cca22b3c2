// The guild war, played by taps against the stand-in server over a week of its clock: the hall before signup,
// signup refused for the guild's level and then for its funds and then made, the guilds signed up, a round's
// preparation with its opponent and inspiring (once), the pause before the battle, the battle, a later round's
// preparation with the last round's result, and the week's end with the final ranking.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "GuildPlay.h"
#include "engine/ui/Button.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "journeys/StoneChains.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/BattleManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guildwar/GuildFightPerpare.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

namespace M = model::GuildFightMoment;

// Monday 5 January 2026, 10:00 UTC: the week's signup opens at 22:10.
constexpr std::int64_t kMondayMorning = 1767571200LL + 10 * 3600;
constexpr std::int64_t kSignupOpens = 12 * 3600 + 10 * 60;  // after the morning
constexpr std::int64_t kSignupCloses = 24 * 3600;
// Three rounds between Tuesday 10:00 and Sunday 22:10.
constexpr std::int64_t kRound = (6 * 86400 + 22 * 3600 + 10 * 60 - 34 * 3600) / 3;

std::string seconds(std::int64_t s) {
    return "clock +" + std::to_string(s) + "s";
}

int moment() {
    return model::GuildDataProxy::getInstance().getGuildFightSceneVo().curMoment;
}

// From the guild hall into the war hall, and back out of it to the hall.
bool enterWar(test::Player& player, int expected) {
    if (!player.tap("btn_guild_fight")) return false;
    return player.waitFor(
        [expected] {
            return moment() == expected &&
                   framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Guild_View_FightScene.name);
        },
        "the war hall at its moment");
}

// Leaves a full war window by its return button.
bool leaveWindow(test::Player& player, std::string_view key) {
    std::shared_ptr<engine::ui::Widget> back;
    {
        const auto here = player.visit();
        if (auto window = framework::WindowCtrl::getInstance().cachedWin(key)) back = window->close_btn;
    }
    return back && player.tap(back);
}

bool leaveWar(test::Player& player) {
    std::shared_ptr<engine::ui::Widget> back;
    {
        const auto here = player.visit();
        if (auto hall = framework::WindowCtrl::getInstance().cachedWin(CmdName::Guild_View_FightScene.name))
            back = hall->close_btn;
    }
    if (!back || !player.tap(back)) return false;
    return player.waitFor("btn_guild_fight");
}

TEST(Journey, GuildWar) {
    setenv("TZ", "UTC", 1);
    tzset();
    test::Player player({.role = "veteran"});
    player.clock().setWall(kMondayMorning * 1000);
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::developerCommand(player, "war rounds 3"));
    // A guild of its own: its President may sign it up.
    ASSERT_TRUE(test::openGuild(player));
    ASSERT_TRUE(player.waitFor("Dawn Riders"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapIn(player, "tabs", "btn_create"));
    ASSERT_TRUE(test::typeGuildName(player, "Lanternfolk"));
    ASSERT_TRUE(test::tapIn(player, "panel_create", "btn_create"));
    ASSERT_TRUE(player.waitFor("btn_permission"));
    player.advance(0.5);

    // Before signup: the time to it.
    ASSERT_TRUE(enterWar(player, M::SignupBefore));
    ASSERT_TRUE(player.waitFor("Applications open in"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("12Hrs09Mins") || player.shows("12Hrs10Mins")) << "the time to signup";
    player.screenshot("Guild_View_FightScene_SignupBefore");
    ASSERT_TRUE(leaveWar(player));

    // Signup opens on last week's final ranking (the made-up guilds fought it), for its first 3000 s.
    ASSERT_TRUE(test::developerCommand(player, seconds(kSignupOpens + 60)));
    ASSERT_TRUE(enterWar(player, M::BattleFinish));
    ASSERT_TRUE(player.waitFor("Champion"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("(This guild has not applied)"));
    player.screenshot("Guild_View_FightScene_BattleFinish_last_week");
    ASSERT_TRUE(leaveWar(player));

    // Signup: refused below level 2, then for the funds, then made.
    ASSERT_TRUE(test::developerCommand(player, seconds(3000)));
    ASSERT_TRUE(enterWar(player, M::SignupIng));
    ASSERT_TRUE(player.waitFor("(This guild has not applied)"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_SignupIng");
    ASSERT_TRUE(player.tap("btn_signup"));
    ASSERT_TRUE(player.waitFor("Apply for the Guild War"));
    player.advance(0.5);
    player.screenshot("Guild_View_SignupView");
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_signup"));
    ASSERT_TRUE(player.waitFor("Guilds over Lv.2 can apply for guild war"));
    player.advance(0.3);
    player.screenshot("Guild_View_SignupView_level_refused");
    player.advance(1.5);
    ASSERT_TRUE(test::developerCommand(player, "war guild 3 500"));
    {
        const auto here = player.visit();
        model::CharacterManager::getInstance().getGuildData()._lev = 3;
    }
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_signup"));
    player.advance(1);
    {
        const auto here = player.visit();
        EXPECT_EQ(model::GuildDataProxy::getInstance().getGuildFightSceneVo().isSignup, 0) << "refused for funds";
    }
    player.screenshot("Guild_View_SignupView_funds_refused");
    player.advance(1.5);
    ASSERT_TRUE(test::developerCommand(player, "war guild 3 5000"));
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_signup"));
    ASSERT_TRUE(player.waitFor("Applied"));
    ASSERT_TRUE(player.waitFor("(This guild has applied)"));
    player.advance(1.5);
    player.screenshot("Guild_View_FightScene_SignupIng_applied");
    ASSERT_TRUE(player.tap("btn_signup_list"));
    ASSERT_TRUE(player.waitFor("Ember Court"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Lanternfolk"));
    player.screenshot("Guild_View_SignupList");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(leaveWar(player));

    // Round 1's preparation: the opponent, inspiring once.
    ASSERT_TRUE(test::developerCommand(player, seconds(kSignupCloses - kSignupOpens - 3060 + 120)));
    ASSERT_TRUE(enterWar(player, M::SignupAfter));
    ASSERT_TRUE(player.waitFor("Round 1"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("0 are inspiring"));
    player.screenshot("Guild_View_FightScene_SignupAfter");
    ASSERT_TRUE(player.tap("btn_cheer"));
    ASSERT_TRUE(player.waitFor("Inspire the Guild"));
    player.advance(0.5);
    player.screenshot("Guild_View_CheerView");
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_cheer"));
    ASSERT_TRUE(player.waitFor("Inspired!"));
    ASSERT_TRUE(player.waitFor("1 are inspiring"));
    player.advance(1.5);
    ASSERT_TRUE(player.tap("btn_cheer"));
    ASSERT_TRUE(player.waitFor("Inspire the Guild"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_cheer"));
    ASSERT_TRUE(player.waitFor("You've already inspired in this Guild War"));
    player.advance(0.3);
    player.screenshot("Guild_View_CheerView_refused");
    player.advance(1.5);
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);

    // The schedule: this round's preparation stands out.
    ASSERT_TRUE(player.tap("btn_fight_info"));
    ASSERT_TRUE(player.waitFor("Guild War Schedule"));
    player.advance(0.6);
    EXPECT_TRUE(player.shows("Round 1: Prepare"));
    player.screenshot("Guild_View_FightSchePanel");
    ASSERT_TRUE(player.tap("btn_all"));
    ASSERT_TRUE(player.waitFor("Ironwood Lodge"));
    player.advance(0.6);
    player.screenshot("Guild_View_FightSchePanel_all");
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_close"));
    player.advance(0.5);

    // Preparation: the President moves his own team into the Protective Area.
    ASSERT_TRUE(player.tap("btn_perpare"));
    ASSERT_TRUE(player.waitFor("Arrange Teams in the Power Area"));
    player.advance(0.6);
    player.screenshot("Guild_View_FightPerpare");
    const auto myRow = [&player]() -> std::shared_ptr<screens::GuildFightPlayerItem> {
        const auto here = player.visit();
        const auto key = model::CharacterManager::getInstance().getRoleId().getKeyIdx();
        for (const auto& row : screens::GuildRenderMgr::getInstance().shownFightTeamRows())
            if (auto team = std::dynamic_pointer_cast<screens::GuildFightPlayerItem>(row); team && team->key() == key)
                return team;
        return nullptr;
    };
    // The own team stands in the Common area, at the list's foot.
    ASSERT_TRUE(player.drag("list_teams", {0, 400}, 0.3));
    player.advance(1);
    auto mine = myRow();
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(
        std::shared_ptr<engine::ui::Button>(mine, &mine->settingButton()))));
    ASSERT_TRUE(player.waitFor("Move a Team"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightEdit");
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_protect"));
    ASSERT_TRUE(player.waitFor("Successful"));
    player.advance(1.5);
    {
        const auto here = player.visit();
        EXPECT_EQ(model::OrganizHelper::getCurFightRoleInfo()->guild_fight_area,
                  static_cast<int>(model::GuildFightArea::Protect));
    }
    player.screenshot("Guild_View_FightPerpare_moved");
    ASSERT_TRUE(leaveWindow(player, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(player.waitFor("Round 1"));
    player.advance(0.5);
    ASSERT_TRUE(leaveWar(player));

    // The pause before the battle, then the battle.
    ASSERT_TRUE(test::developerCommand(player, seconds(kRound - 4200 - 120 + 30)));
    ASSERT_TRUE(enterWar(player, M::BattleBefore));
    ASSERT_TRUE(player.waitFor("Battle begins in"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleBefore");
    ASSERT_TRUE(player.tap("btn_enemy_info"));
    ASSERT_TRUE(player.waitFor([] { return !screens::GuildRenderMgr::getInstance().shownFightTeamRows().empty(); },
                               "the opponent's teams"));
    player.advance(0.6);
    player.screenshot("Guild_View_FightPerpare_enemy");
    ASSERT_TRUE(leaveWindow(player, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(player.waitFor("Battle begins in"));
    player.advance(0.5);
    ASSERT_TRUE(leaveWar(player));
    ASSERT_TRUE(test::developerCommand(player, seconds(600)));
    ASSERT_TRUE(enterWar(player, M::BattleIng));
    ASSERT_TRUE(player.waitFor("Battle ends in"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleIng");

    ASSERT_TRUE(leaveWar(player));

    // Round 2's first hour: round 1's result, lost without an attack.
    ASSERT_TRUE(test::developerCommand(player, seconds(3600)));
    ASSERT_TRUE(enterWar(player, M::BattleAfter));
    ASSERT_TRUE(player.waitFor("Next opponent"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleAfter");

    ASSERT_TRUE(leaveWar(player));

    // After the last round: the war is over; next week's signup brings the final ranking.
    ASSERT_TRUE(test::developerCommand(player, seconds(2 * kRound)));
    ASSERT_TRUE(enterWar(player, M::SignupBefore));
    player.advance(0.5);
    ASSERT_TRUE(leaveWar(player));
    const std::int64_t weekEnd = kMondayMorning - 10 * 3600 + 6 * 86400 + 22 * 3600 + 10 * 60;
    const std::int64_t nextSignup = kMondayMorning + kSignupOpens + 7 * 86400;
    const std::int64_t now = weekEnd + 30;
    ASSERT_TRUE(test::developerCommand(player, seconds(nextSignup - 300 - now)));
    ASSERT_TRUE(enterWar(player, M::BattleFinishPerpare));
    ASSERT_TRUE(player.waitFor("The War Is Over"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleFinishPerpare");
    ASSERT_TRUE(leaveWar(player));
    ASSERT_TRUE(test::developerCommand(player, seconds(600)));
    ASSERT_TRUE(enterWar(player, M::BattleFinish));
    ASSERT_TRUE(player.waitFor("Champion"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleFinish");
}

}  // namespace
