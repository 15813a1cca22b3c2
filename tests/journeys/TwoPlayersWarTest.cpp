// Two real clients of one guild in one guild war, on one stand-in server and its clock: the President places both
// teams and the member finds his own where it was put; the member inspires and the President sees the guild's
// count grow; made a Vice-president, the member fills an area while the President moves a third team into it, and
// moves a team that the President locks meanwhile, both refused; in the battle the President attacks a team of the
// opposing guild while the member watches the attack list, which shows that team's hit points gone without being asked
// again; the round won, the Vice-president who tries to give a spoil is refused, for under the guild's way the
// President alone gives them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GuildPlay.h"
#include "GuildWarPlay.h"
#include "engine/ui/LoadingBar.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuildFightArea.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterManager.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/guildwar/GuildFightGloryAllotPanel.h"
#include "screens/guildwar/GuildFightGloryPanel.h"
#include "screens/guildwar/GuildFightRankView.h"
#include "screens/guildwar/GuildFightSchePanel.h"
#include "screens/guildwar/GuildFightScorePanel.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

namespace M = model::GuildFightMoment;

// The row of the war list that shows the team of that role key.
std::shared_ptr<screens::GuildFightPlayerItem> teamOf(test::Player& player, const std::string& key) {
    for (const auto& row : test::warTeamRows(player))
        if (row->key() == key) return row;
    return nullptr;
}

std::string roleKey(test::Player& player) {
    const auto here = player.visit();
    return model::CharacterManager::getInstance().getRoleId().getKeyIdx();
}

// The role key of the team of that name on the preparation list, looked for down to the list's foot.
std::string keyOfTeam(test::Player& player, const std::string& name) {
    for (int look = 0; look < 2; ++look) {
        for (const auto& row : test::warTeamRows(player))
            if (row->record().role_name == name) return row->key();
        if (!player.drag("list_teams", {0, 400}, 0.3)) break;
        player.advance(1);
    }
    return {};
}

// Opens the edit window of a team of an officer's preparation list, scrolling from the list's top down to it.
void openEdit(test::Player& player, const std::string& key) {
    const auto reachable = [&]() -> std::shared_ptr<engine::ui::Widget> {
        auto row = teamOf(player, key);
        if (!row) return nullptr;
        std::shared_ptr<engine::ui::Widget> button(row, &row->settingButton());
        return player.touchPoint(*button) ? button : nullptr;
    };
    auto button = reachable();
    if (!button) {
        ASSERT_TRUE(player.drag("list_teams", {0, -900}, 0.3));
        player.advance(1);
    }
    for (int step = 0; step < 8 && !(button = reachable()); ++step) {
        ASSERT_TRUE(player.drag("list_teams", {0, 150}, 0.3));
        player.advance(1);
    }
    ASSERT_TRUE(button) << "no row of " << key << " within reach";
    ASSERT_TRUE(player.tap(button));
    ASSERT_TRUE(player.waitFor("Move a Team"));
    player.advance(0.5);
}

// The area that a team of the player's own guild stands in, as the player's client holds it.
int areaOf(test::Player& player, const std::string& key) {
    const auto here = player.visit();
    const auto* team = model::GuildDataProxy::getInstance().getFightMyTeamVoById(key);
    return team != nullptr ? team->guild_fight_area : -1;
}

bool editOpen(test::Player& player) {
    const auto here = player.visit();
    return test::isOpen(CmdName::Guild_View_FightEdit.name);
}

// Moves a team of an officer's preparation list into an area through its edit window.
void moveTeam(test::Player& player, const std::string& key, const char* areaButton) {
    ASSERT_NO_FATAL_FAILURE(openEdit(player, key));
    ASSERT_TRUE(test::tapIn(player, "panel_bg", areaButton));
    ASSERT_TRUE(player.waitFor("Successful"));
    player.advance(1.5);
}

TEST(Journey, TwoPlayersWar) {
    test::Player first({.role = "veteran", .wallMs = test::kWarMondayMorning * 1000});
    ASSERT_TRUE(test::signIn(first));
    test::Player second({.joins = &first.server(), .wallMs = test::kWarMondayMorning * 1000});
    ASSERT_TRUE(test::signIn(second));
    ASSERT_TRUE(test::developerCommand(first, "war rounds 3"));

    // One guild for two: the first founds it, the second applies and is accepted.
    ASSERT_TRUE(test::foundAndApply(first, second, "Lanternfolk"));
    ASSERT_TRUE(test::acceptApplicant(first, second));

    // The President signs the guild up.
    ASSERT_TRUE(test::developerCommand(first, "war guild 3 5000"));
    ASSERT_TRUE(test::reopenHall(first));
    {
        const auto here = first.visit();
        model::CharacterManager::getInstance().getGuildData()._lev = 3;
    }
    ASSERT_TRUE(test::enterWarAfter(first, test::kWarSignupOpens + 3060, M::SignupIng, "(This guild has not applied)"));
    ASSERT_TRUE(test::signUpForWar(first));
    ASSERT_TRUE(test::leaveWar(first));

    // Round 1's preparation: the President puts the member's team into the Power Area and his own into the
    // Protective Area; the member finds his team there.
    ASSERT_TRUE(test::enterWarAfter(first, test::kWarSignupCloses - test::kWarSignupOpens - 3060 + 120, M::SignupAfter,
                                    "Round 1"));
    ASSERT_TRUE(first.tap("btn_perpare"));
    ASSERT_TRUE(first.waitFor("Arrange Teams in the Power Area"));
    first.advance(0.6);
    const auto memberKey = roleKey(second);
    moveTeam(first, memberKey, "btn_power");
    moveTeam(first, roleKey(first), "btn_protect");
    first.screenshot("journey_two_players_war_placed");
    ASSERT_TRUE(test::leaveWarWindow(first, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(first.waitFor("Round 1"));
    first.advance(0.5);
    ASSERT_TRUE(test::leaveWar(first));

    ASSERT_TRUE(test::reopenHall(second));
    ASSERT_TRUE(test::enterWar(second, M::SignupAfter));
    ASSERT_TRUE(second.waitFor("Round 1"));
    second.advance(0.5);
    ASSERT_TRUE(second.tap("btn_perpare"));
    ASSERT_TRUE(second.waitFor([&] { return teamOf(second, memberKey) != nullptr; }, "the member's own team"));
    second.advance(0.6);
    {
        const auto here = second.visit();
        const auto* mine = model::OrganizHelper::getCurFightRoleInfo();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->guild_fight_area, static_cast<int>(model::GuildFightArea::Power));
    }
    EXPECT_FALSE(second.isShown("btn_setting")) << "a member may not move teams";
    second.screenshot("journey_two_players_war_member_placed");
    ASSERT_TRUE(test::leaveWarWindow(second, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(second.waitFor("Round 1"));
    second.advance(0.5);

    // The member inspires; the President, coming to the hall again, sees the guild's count grow.
    ASSERT_TRUE(second.tap("btn_cheer"));
    ASSERT_TRUE(second.waitFor("Inspire the Guild"));
    second.advance(0.5);
    ASSERT_TRUE(test::tapIn(second, "panel_bg", "btn_cheer"));
    ASSERT_TRUE(second.waitFor("Inspired!"));
    ASSERT_TRUE(second.waitFor("1 are inspiring"));
    ASSERT_TRUE(test::reopenHall(first));
    ASSERT_TRUE(test::enterWar(first, M::SignupAfter));
    ASSERT_TRUE(first.waitFor("1 are inspiring"));
    first.advance(0.5);
    first.screenshot("journey_two_players_war_inspired");
    ASSERT_TRUE(test::leaveWar(first));

    // The President makes the member a Vice-president, and a made-up member joins the guild: three teams for the
    // two places of the Protective Area.
    ASSERT_TRUE(first.tap("btn_permission"));
    ASSERT_TRUE(first.waitFor("btn_member"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_member"));
    ASSERT_TRUE(first.waitFor("btn_edit"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_edit"));
    ASSERT_TRUE(first.waitFor("btn_appoint"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_appoint"));
    ASSERT_TRUE(first.waitFor("Appoint this member as Vice-pres., confirm?"));
    first.advance(0.3);
    ASSERT_TRUE(first.tap("btn_ok"));
    ASSERT_TRUE(first.waitFor("Successful"));
    ASSERT_TRUE(second.waitFor(
        [&] {
            const auto here = second.visit();
            return model::CharacterManager::getInstance().getGuildData().getPost() == model::ClazzType::Deputy;
        },
        "the member made Vice-president"));
    first.advance(1.5);
    ASSERT_TRUE(test::developerCommand(first, "war recruits 1"));
    ASSERT_TRUE(test::reopenHall(first));
    ASSERT_TRUE(test::enterWar(first, M::SignupAfter));
    ASSERT_TRUE(first.waitFor("Round 1"));
    first.advance(0.5);
    ASSERT_TRUE(first.tap("btn_perpare"));
    ASSERT_TRUE(first.waitFor("Arrange Teams in the Power Area"));
    first.advance(0.6);
    const auto recruitKey = keyOfTeam(first, "Orla Brackwater");
    ASSERT_FALSE(recruitKey.empty()) << "the recruit's team";
    // The President opens the recruit's edit window; meanwhile the Vice-president fills the Protective Area with
    // his own team, and the President's move of the recruit there is refused.
    ASSERT_NO_FATAL_FAILURE(openEdit(first, recruitKey));
    ASSERT_TRUE(second.tap("btn_perpare"));
    ASSERT_TRUE(second.waitFor([&] { return teamOf(second, memberKey) != nullptr; }, "the Vice-president's list"));
    second.advance(0.6);
    ASSERT_NO_FATAL_FAILURE(moveTeam(second, memberKey, "btn_protect"));
    ASSERT_TRUE(test::tapIn(first, "panel_bg", "btn_protect"));
    ASSERT_TRUE(first.waitFor("This area is full"));
    EXPECT_TRUE(editOpen(first)) << "a move refused for a full area closes the edit window";
    EXPECT_EQ(areaOf(first, recruitKey), static_cast<int>(model::GuildFightArea::Common));
    first.screenshot("Guild_View_FightEdit_full_refused");
    first.advance(3);
    // The Vice-president opens the recruit's edit window; meanwhile the President locks the recruit's team, and
    // the Vice-president's move is refused.
    ASSERT_NO_FATAL_FAILURE(openEdit(second, recruitKey));
    ASSERT_TRUE(test::tapIn(first, "panel_bg", "btn_lock"));
    ASSERT_TRUE(first.waitFor([&] { return !editOpen(first); }, "the lock made"));
    first.advance(1);
    ASSERT_TRUE(test::tapIn(second, "panel_bg", "btn_power"));
    ASSERT_TRUE(second.waitFor("This team is locked in its area"));
    EXPECT_TRUE(editOpen(second)) << "a move of a team locked meanwhile closes the edit window";
    EXPECT_EQ(areaOf(second, recruitKey), static_cast<int>(model::GuildFightArea::Common));
    second.screenshot("Guild_View_FightEdit_locked_refused");
    second.advance(3);
    ASSERT_TRUE(test::tapInWindow(second, CmdName::Guild_View_FightEdit.name, "btn_close"));
    second.advance(0.5);
    ASSERT_TRUE(test::leaveWarWindow(second, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(second.waitFor("Round 1"));
    second.advance(0.5);
    ASSERT_TRUE(test::leaveWarWindow(first, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(first.waitFor("Round 1"));
    first.advance(0.5);
    ASSERT_TRUE(test::leaveWar(first));

    // The battle: the member watches the attack list while the President destroys a team of it.
    ASSERT_TRUE(test::developerCommand(first, test::clockBy(test::kWarRound - 4200 - 120 + 30 + 600)));
    ASSERT_TRUE(test::reopenHall(second));
    ASSERT_TRUE(test::enterWar(second, M::BattleIng));
    ASSERT_TRUE(second.waitFor("Battle ends in"));
    second.advance(0.5);
    ASSERT_TRUE(test::enterAttackList(second));
    const auto watched = test::attackButton(second).second;
    ASSERT_FALSE(watched.empty());
    ASSERT_TRUE(test::reopenHall(first));
    ASSERT_TRUE(test::enterWar(first, M::BattleIng));
    ASSERT_TRUE(first.waitFor("Battle ends in"));
    first.advance(0.5);
    ASSERT_TRUE(test::enterAttackList(first));
    const auto [button, target] = test::attackButton(first);
    ASSERT_EQ(target, watched) << "both lists show the same weakest team";
    ASSERT_TRUE(test::startAttack(first, button, true));
    ASSERT_TRUE(test::playBattleOut(first));
    ASSERT_TRUE(first.waitFor([&] { return test::teamStatus(first, target) == "Destroyed"; }, "the team destroyed"));
    ASSERT_TRUE(second.waitFor([&] { return test::teamStatus(second, target) == "Destroyed"; },
                               "the destroyed team on the member's list"));
    second.advance(0.5);
    for (const auto& row : test::warTeamRows(second)) {
        if (row->record().role_name != target) continue;
        const auto here = second.visit();
        for (std::size_t i = 0; i < row->record().heros.size(); ++i)
            EXPECT_FLOAT_EQ(row->heroIcon(i).bar().percent(), 0) << "hero " << i << " of " << target;
    }
    second.screenshot("journey_two_players_war_destroyed");

    // Round 2's preparation: the destroyed team won round 1, whose spoils only the President may give under the
    // guild's way; the Vice-president who tries is refused, and the spoil stays.
    ASSERT_TRUE(test::developerCommand(first, test::clockBy(3600)));
    ASSERT_TRUE(test::reopenHall(second));
    ASSERT_TRUE(test::enterWar(second, M::BattleAfter));
    ASSERT_TRUE(second.waitFor("Next opponent"));
    second.advance(0.5);
    ASSERT_TRUE(second.tap("btn_guild"));
    ASSERT_TRUE(second.waitFor("Guild War Spoils"));
    second.advance(1);
    ASSERT_TRUE(test::tapInWindow(second, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(second.waitFor("Skill Stones X 1"));
    second.advance(1);
    const auto send = test::warRowWidget<screens::GuildGloryGiftItem>(second, CmdName::Guild_View_GloryPanel.name,
                                                                      "list_gifts", "btn_send");
    ASSERT_TRUE(send) << "every member is offered the send button; the server decides";
    ASSERT_TRUE(second.tap(send));
    ASSERT_TRUE(second.waitFor([] { return test::isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the members"));
    second.advance(1);
    const auto allocate = test::warRowWidget<screens::GuildGloryAllotItem>(
        second, CmdName::Guild_View_GloryAllotPanel.name, "list_allot", "btn_check");
    ASSERT_TRUE(allocate);
    ASSERT_TRUE(second.tap(allocate));
    ASSERT_TRUE(second.waitFor("Your guild post does not allow this"));
    second.advance(0.3);
    EXPECT_TRUE(test::isOpen(CmdName::Guild_View_GloryAllotPanel.name)) << "the choice stays open after a refusal";
    {
        const auto here = second.visit();
        EXPECT_EQ(model::GuildDataProxy::getInstance().getFightGloryGiftVoList().size(), 2U);
    }
    second.screenshot("Guild_View_GloryAllotPanel_refused");
}

}  // namespace
