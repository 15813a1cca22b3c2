// The guild war, played by taps against the stand-in server over a week of its clock: the hall before signup,
// signup refused for the guild's level and then for its funds and then made, the guilds signed up, a round's
// preparation with its opponent and inspiring (once), the pause before the battle, the battle with its attacks (one
// won that destroys its team, one lost by a wounded team, each with its cooldown, and one refused to a fallen
// team), a later round's preparation with the last round's result, its schedule and report, the spoils with the
// members' scores, one given by the President and none twice to a member, the log and the way of the system, both
// rankings with a place's prizes and report, and the week's end with the final ranking.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "GuildPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "journeys/StoneChains.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/BattleManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizHelper.h"
#include "model/item/AttrHelper.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guildwar/GuildFightInfoViews.h"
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

bool isOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// The team rows of the war list on the screen, top first.
std::vector<std::shared_ptr<screens::GuildFightPlayerItem>> teamRows(test::Player& player) {
    const auto here = player.visit();
    std::vector<std::shared_ptr<screens::GuildFightPlayerItem>> rows;
    for (const auto& row : screens::GuildRenderMgr::getInstance().shownFightTeamRows())
        if (auto team = std::dynamic_pointer_cast<screens::GuildFightPlayerItem>(row)) rows.push_back(team);
    return rows;
}

// The attack button of the weakest (or the strongest) team on the screen that a finger can reach, and the team's
// name; nothing when no team can be attacked.
std::pair<std::shared_ptr<engine::ui::Widget>, std::string> attackButton(test::Player& player, bool strongest = false) {
    std::shared_ptr<screens::GuildFightPlayerItem> chosen;
    for (const auto& row : teamRows(player)) {
        if (!player.touchPoint(row->fightButton())) continue;
        const int fc = row->record().fight_capacity;
        if (!chosen || (strongest ? fc > chosen->record().fight_capacity : fc < chosen->record().fight_capacity))
            chosen = row;
    }
    if (!chosen) return {nullptr, {}};
    return {std::shared_ptr<engine::ui::Widget>(chosen, &chosen->fightButton()), chosen->record().role_name};
}

// The status a team of the war list reads, found by its name; nothing when it shows none.
std::string statusOf(test::Player& player, const std::string& name) {
    const auto here = player.visit();
    for (const auto& row : teamRows(player))
        if (row->record().role_name == name) return row->statusText();
    return {};
}

// Taps the widget of that name in the open window of that key.
bool tapInWindow(test::Player& player, std::string_view key, std::string_view name) {
    engine::ui::WidgetPtr target;
    {
        const auto here = player.visit();
        if (auto window = framework::WindowCtrl::getInstance().cachedWin(key); window && window->uiLayer)
            target = window->uiLayer->find(name);
    }
    if (!target) {
        ADD_FAILURE() << "no " << name << " in " << key;
        return false;
    }
    return player.tap(target);
}

// The first row of a war list window, of that kind, that satisfies the condition and whose widget of that name
// a finger can reach.
template <class Row>
engine::ui::WidgetPtr rowWidget(test::Player& player, std::string_view key, std::string_view list,
                                std::string_view name, const std::function<bool(Row&)>& wanted = {}) {
    {
        const auto here = player.visit();
        auto window = framework::WindowCtrl::getInstance().cachedWin(key);
        auto scroll = window && window->uiLayer ? window->uiLayer->find(list) : nullptr;
        auto* view = dynamic_cast<framework::AdaptScrollView*>(scroll.get());
        if (view == nullptr) return nullptr;
        for (const auto& child : view->innerContainer()->children()) {
            auto row = std::dynamic_pointer_cast<Row>(child);
            if (!row || (wanted && !wanted(*row))) continue;
            auto widget = row->find(name);
            if (widget && player.touchPoint(*widget)) return widget;
        }
    }
    return nullptr;
}

// From the war hall's battle view into the attack list, its teams drawn.
bool enterAttackList(test::Player& player) {
    if (!player.tap("btn_fight")) return false;
    if (!player.waitFor([] { return isOpen(CmdName::Guild_View_FightBattle.name); }, "the attack list")) return false;
    if (!player.waitFor([&player] { return !teamRows(player).empty(); }, "the opponent's teams")) return false;
    player.advance(1.2);
    return true;
}

// Back from the attack list to the hall and the town, and in again, so that the hall's entrance tells the war anew.
bool reenterAttackList(test::Player& player) {
    if (!leaveWindow(player, CmdName::Guild_View_FightBattle.name) || !player.waitFor("Battle ends in")) return false;
    player.advance(0.5);
    if (!leaveWar(player) || !enterWar(player, model::GuildFightMoment::BattleIng)) return false;
    if (!player.waitFor("Battle ends in")) return false;
    player.advance(0.5);
    return enterAttackList(player);
}

// Attacks a team from the attack list: the team window, its confirmation once in a war, and the battle.
bool startAttack(test::Player& player, const std::shared_ptr<engine::ui::Widget>& button, bool first) {
    if (!player.tap(button)) return false;
    if (!player.waitFor("batlle_cfm_btn")) return false;
    player.advance(0.8);
    if (first) {
        player.screenshot("Guild_View_FightBattle_team");
        if (!player.tap("batlle_cfm_btn")) return false;
        if (!player.waitFor("The Attack Team can only be set once, if they fall, there will be no way to continue, "
                            "confirm formation?"))
            return false;
        player.advance(0.4);
        player.screenshot("Guild_View_FightBattle_confirm_team");
        if (!player.tap("btn_ok")) return false;
        if (!player.waitFor([] { return model::GuildDataProxy::getInstance().isConfirmFightPos(); },
                            "the attack team confirmed"))
            return false;
        player.advance(1.5);
        if (model::BattleManager::getInstance().isBattle()) return false;  // the first press only confirms
    }
    return player.tap("batlle_cfm_btn");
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

    // The attack list: every team may be attacked, the one in the Protective Area unnamed.
    ASSERT_TRUE(enterAttackList(player));
    EXPECT_TRUE(player.shows("Pick a team of the opposing guild to attack."));
    EXPECT_TRUE(player.shows("????????"));
    player.screenshot("Guild_View_FightBattle");
    // A won attack destroys its team and cools the attack team down for a minute; meanwhile no team can be attacked.
    auto [first, won] = attackButton(player);
    ASSERT_TRUE(first);
    ASSERT_TRUE(startAttack(player, first, true));
    ASSERT_TRUE(test::playBattleOut(player));
    ASSERT_TRUE(player.waitFor("Your attack team cools down:"));
    ASSERT_TRUE(player.waitFor([&] { return statusOf(player, won) == "Destroyed"; }, "the team destroyed"));
    player.advance(1.2);
    EXPECT_TRUE(player.shows("In cooldown"));
    EXPECT_FALSE(attackButton(player).first) << "a team can be attacked during the cooldown";
    player.screenshot("Guild_View_FightBattle_cooldown");
    ASSERT_TRUE(player.waitFor([&] { return attackButton(player).first != nullptr; }, "the cooldown over", 70));
    EXPECT_TRUE(player.shows("Pick a team of the opposing guild to attack."));

    // A team wounded to a hundredth of its hit points loses, and cools down for two minutes.
    ASSERT_TRUE(test::developerCommand(player, "war wounds 1 100"));
    ASSERT_TRUE(reenterAttackList(player));
    auto [second, lost] = attackButton(player, true);
    ASSERT_TRUE(second);
    ASSERT_TRUE(startAttack(player, second, false));
    ASSERT_TRUE(test::playBattleOut(player));
    ASSERT_TRUE(player.waitFor("Your attack team cools down:"));
    player.advance(1.2);
    EXPECT_NE(statusOf(player, lost), "Destroyed");
    {
        const auto here = player.visit();
        EXPECT_EQ(model::OrganizHelper::getCurFightRoleInfo()->combat_num, 2);
        const auto left = player.find<engine::ui::Label>("lab_cold_time")->text();
        EXPECT_TRUE(left == "02:00" || left.rfind("01:5", 0) == 0) << left;
    }
    player.screenshot("Guild_View_FightBattle_lost");
    ASSERT_TRUE(player.waitFor([&] { return attackButton(player).first != nullptr; }, "the cooldown over", 130));

    // An attack team that has fallen cannot attack.
    ASSERT_TRUE(test::developerCommand(player, "war wounds 0 10"));
    ASSERT_TRUE(reenterAttackList(player));
    ASSERT_TRUE(player.tap(attackButton(player).first));
    ASSERT_TRUE(player.waitFor("Your team is dead, can't continue the challenge"));
    player.advance(0.3);
    EXPECT_FALSE(isOpen("Team_View"));
    player.screenshot("Guild_View_FightBattle_fallen");
    player.advance(1.5);
    ASSERT_TRUE(leaveWindow(player, CmdName::Guild_View_FightBattle.name));
    ASSERT_TRUE(player.waitFor("Battle ends in"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleIng_scored");

    ASSERT_TRUE(leaveWar(player));

    // Round 2's first hour: round 1's result, lost without an attack.
    ASSERT_TRUE(test::developerCommand(player, seconds(3600)));
    ASSERT_TRUE(enterWar(player, M::BattleAfter));
    ASSERT_TRUE(player.waitFor("Next opponent"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleAfter");
    {
        const auto here = player.visit();
        const auto* last = model::GuildDataProxy::getInstance().getMyCombatRecordVoById(1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->isWin, 1) << "a destroyed team and a lost attack outscore the made-up guild";
    }

    // The schedule marks round 1 won; its report lists the round.
    ASSERT_TRUE(player.tap("btn_info"));
    ASSERT_TRUE(player.waitFor("Guild War Schedule"));
    player.advance(0.8);
    player.screenshot("Guild_View_FightSchePanel_BattleAfter");
    const auto view = rowWidget<screens::GuildFightScheItem>(
        player, CmdName::Guild_View_FightSchePanel.name, "list_sche", "btn_click",
        [](screens::GuildFightScheItem& row) { return row.button().titleText() == "View"; });
    ASSERT_TRUE(view) << "no report button on round 1's battle";
    ASSERT_TRUE(player.tap(view));
    ASSERT_TRUE(player.waitFor("Lanternfolk Battle report"));
    ASSERT_TRUE(player.waitFor("Round One"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Odds: "));
    EXPECT_TRUE(player.shows("100.00%"));
    player.screenshot("Guild_View_FightScorePanel");
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_FightScorePanel.name, "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_FightSchePanel.name, "btn_close"));
    player.advance(0.5);
    // Last week's report: the guild did not fight then.
    ASSERT_TRUE(player.tap("btn_history"));
    ASSERT_TRUE(player.waitFor("Guild did not join the previous battle"));
    player.advance(1);
    EXPECT_TRUE(player.shows("0.00%"));
    player.screenshot("Guild_View_FightScorePanel_empty");
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_FightScorePanel.name, "btn_close"));
    player.advance(0.5);

    // The spoils: the members' scores, the two spoils of the won round, one given by the President.
    ASSERT_TRUE(player.tap("btn_guild"));
    ASSERT_TRUE(player.waitFor("Guild War Spoils"));
    ASSERT_TRUE(player.waitFor("Champion"));
    player.advance(1);
    EXPECT_TRUE(player.shows("32")) << "the war points of a destroyed team and a lost attack";
    player.screenshot("Guild_View_GloryPanel");
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Skill Stones X 1"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Pres. can allocate"));
    player.screenshot("Guild_View_GloryPanel_gift");
    const auto send = [&player] {
        return rowWidget<screens::GuildGloryGiftItem>(player, CmdName::Guild_View_GloryPanel.name, "list_gifts",
                                                      "btn_send");
    };
    ASSERT_TRUE(send());
    ASSERT_TRUE(player.tap(send()));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the members"));
    player.advance(1);
    player.screenshot("Guild_View_GloryAllotPanel");
    const auto allocate = [&player] {
        return rowWidget<screens::GuildGloryAllotItem>(player, CmdName::Guild_View_GloryAllotPanel.name, "list_allot",
                                                       "btn_check");
    };
    ASSERT_TRUE(allocate());
    ASSERT_TRUE(player.tap(allocate()));
    ASSERT_TRUE(player.waitFor("Allocated"));
    ASSERT_TRUE(player.waitFor([] { return !isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the choice closed"));
    player.advance(1.5);
    {
        const auto here = player.visit();
        EXPECT_EQ(model::GuildDataProxy::getInstance().getFightGloryGiftVoList().size(), 1U);
    }
    player.screenshot("Guild_View_GloryPanel_allotted");
    // A member given a spoil this war cannot be chosen again.
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_rank"));
    ASSERT_TRUE(player.waitFor("Champion"));
    player.advance(0.5);
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Skill Stones X 1"));
    player.advance(0.8);
    ASSERT_TRUE(player.tap(send()));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the members"));
    player.advance(1);
    EXPECT_FALSE(allocate()) << "the member given a spoil can be chosen again";
    player.screenshot("Guild_View_GloryAllotPanel_given");
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryAllotPanel.name, "btn_close"));
    player.advance(0.5);
    // The log: who was given what, under the day.
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_log"));
    ASSERT_TRUE(player.waitFor("President allocated Skill Stones"));
    player.advance(1);
    player.screenshot("Guild_View_GloryPanel_log");
    // The way: the system allots on its own, and no spoil can be sent.
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Skill Stones X 1"));
    player.advance(0.5);
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_right"));
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_right"));
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_right"));
    EXPECT_TRUE(player.shows("Auto Allocate"));
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_ok"));
    ASSERT_TRUE(
        player.waitFor("Auto Allocation will be settled in the end of the Guild War based on each player's "
                       "contributions, take effect in the next round. "));
    player.advance(1.5);
    EXPECT_FALSE(send()) << "a spoil can be sent while the system allots";
    player.screenshot("Guild_View_GloryPanel_auto");
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_close"));
    player.advance(0.5);

    // The rankings: of every war, and of this season with its prizes and reports.
    ASSERT_TRUE(player.tap("btn_rank"));
    ASSERT_TRUE(player.waitFor("Guild War Rankings"));
    player.advance(1);
    player.screenshot("Guild_View_RankView");
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_RankView.name, "btn_rank_cur"));
    ASSERT_TRUE(player.waitFor("Lanternfolk"));
    player.advance(1);
    player.screenshot("Guild_View_RankView_season");
    const auto ours = [](screens::GuildRankCurItem& row) { return row.record().name == "Lanternfolk"; };
    const auto prize = rowWidget<screens::GuildRankCurItem>(player, CmdName::Guild_View_RankView.name, "list_season",
                                                            "btn_gift", ours);
    ASSERT_TRUE(prize);
    ASSERT_TRUE(player.tap(prize));
    ASSERT_TRUE(player.waitFor("Prizes"));
    player.advance(1);
    EXPECT_TRUE(player.shows("in a guild war will receive the following reward: "));
    player.screenshot("Reward_GuildGiftPanel_rank");
    ASSERT_TRUE(tapInWindow(player, CmdName::Reward_GuildGiftPanel.name, "btn_ok"));
    player.advance(0.8);
    const auto info = rowWidget<screens::GuildRankCurItem>(player, CmdName::Guild_View_RankView.name, "list_season",
                                                           "btn_info", ours);
    ASSERT_TRUE(info);
    ASSERT_TRUE(player.tap(info));
    ASSERT_TRUE(player.waitFor("Lanternfolk Battle report"));
    ASSERT_TRUE(player.waitFor("Round One"));
    player.advance(1);
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_FightScorePanel.name, "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(tapInWindow(player, CmdName::Guild_View_RankView.name, "btn_close"));
    player.advance(0.5);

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
