// The guild war, played by taps against the stand-in server over a week of its clock: the hall before signup,
// signup refused for the guild's level and then for its funds and then made, the guilds signed up, a round's
// preparation with its opponent and inspiring (once), the pause before the battle, the battle with its attacks (one
// won that destroys its team, one lost by a wounded team, each with its cooldown, and one refused to a fallen
// team), a later round's preparation with the last round's result, its schedule, situation and report, the spoils
// with the members' scores, one given by the President and none twice to a member, the log and the way of the
// system, both rankings with a place's prizes and report, and the week's end with the final ranking.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "GuildPlay.h"
#include "GuildWarPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "journeys/StoneChains.h"
#include "model/battle/BattleManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizHelper.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guildwar/GuildFightGloryAllotPanel.h"
#include "screens/guildwar/GuildFightGloryPanel.h"
#include "screens/guildwar/GuildFightRankView.h"
#include "screens/guildwar/GuildFightSchePanel.h"
#include "screens/guildwar/GuildFightScorePanel.h"
#include "screens/guildwar/GuildFightTeamList.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace {

namespace M = model::GuildFightMoment;

TEST(Journey, GuildWar) {
    setenv("TZ", "UTC", 1);
    tzset();
    test::Player player({.role = "veteran"});
    player.clock().setWall(test::kWarMondayMorning * 1000);
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::developerCommand(player, "war rounds 3"));
    // The schedule window's pairings of a round that are on the screen.
    const auto pairingsOf = [&player](int round) {
        std::vector<std::shared_ptr<screens::GuildFightSituationItem>> rows;
        const auto here = player.visit();
        auto window = framework::WindowCtrl::getInstance().cachedWin(CmdName::Guild_View_FightSchePanel.name);
        auto* list =
            dynamic_cast<framework::AdaptScrollView*>(window ? window->uiLayer->find("list_all").get() : nullptr);
        if (list == nullptr) return rows;
        for (const auto& child : list->innerContainer()->children())
            if (auto row = std::dynamic_pointer_cast<screens::GuildFightSituationItem>(child);
                row && row->isVisible() && row->record().id == round)
                rows.push_back(row);
        return rows;
    };
    // A guild of its own: its President may sign it up.
    ASSERT_TRUE(test::foundGuild(player, "Lanternfolk"));
    player.advance(0.5);

    // Before signup: the time to it.
    ASSERT_TRUE(test::enterWar(player, M::SignupBefore));
    ASSERT_TRUE(player.waitFor("Applications open in"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("12Hrs09Mins") || player.shows("12Hrs10Mins")) << "the time to signup";
    player.screenshot("Guild_View_FightScene_SignupBefore");
    // Before its first war no member has war points and the guild has no spoils.
    ASSERT_TRUE(player.tap("btn_guild"));
    ASSERT_TRUE(player.waitFor("No member has fought in a guild war yet"));
    player.advance(1);
    player.screenshot("Guild_View_GloryPanel_empty");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Pres. can allocate"));
    player.advance(1);
    EXPECT_FALSE(player.shows("Skill Stones X 1"));
    EXPECT_TRUE(player.shows("No spoils are waiting to be handed out"));
    player.screenshot("Guild_View_GloryPanel_gift_empty");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_close"));
    player.advance(0.5);
    // The war's rules with its four prizes, each with its picture (a missing one stops the test).
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightScene.name, "btn_desc"));
    ASSERT_TRUE(player.waitFor("Ench Book"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Guild War  Rules"));
    EXPECT_TRUE(player.shows("Evolve Esse."));
    player.screenshot("Comm_DescPanel_guild_war");
    ASSERT_TRUE(test::tapInWindow(player, "Comm_DescPanel", "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(test::leaveWar(player));

    // Signup opens on last week's final ranking (the made-up guilds fought it), for its first 3000 s.
    ASSERT_TRUE(test::enterWarAfter(player, test::kWarSignupOpens + 60, M::BattleFinish, "Champion"));
    EXPECT_TRUE(player.shows("(This guild has not applied)"));
    if (const auto ranking = player.find("scroll_rank")) {
        EXPECT_FLOAT_EQ(ranking->position().x, 30);
        EXPECT_FLOAT_EQ(ranking->position().y, 177);
    }
    player.screenshot("Guild_View_FightScene_BattleFinish_last_week");
    ASSERT_TRUE(test::leaveWar(player));

    // Signup: refused below level 2, then for the funds, then made.
    ASSERT_TRUE(test::enterWarAfter(player, 3000, M::SignupIng, "(This guild has not applied)"));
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
    ASSERT_TRUE(test::leaveWar(player));

    // Round 1's preparation: the opponent, inspiring once.
    ASSERT_TRUE(test::enterWarAfter(player, test::kWarSignupCloses - test::kWarSignupOpens - 3060 + 120, M::SignupAfter,
                                    "Round 1"));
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
    // No round has been fought: the situation lists no pairing, as each names its winner.
    ASSERT_TRUE(player.tap("btn_all"));
    ASSERT_TRUE(player.waitFor("No round of this war has been fought yet"));
    player.advance(0.6);
    EXPECT_TRUE(pairingsOf(1).empty());
    player.screenshot("Guild_View_FightSchePanel_all_empty");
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
    // The preparation ends while its window stays open: the stand-in refuses to lock the team and to move it, and
    // the edit window stays open over the list.
    ASSERT_TRUE(test::developerCommand(player, test::clockBy(test::kWarRound - 4200 - 120 + 30)));
    mine = myRow();
    for (const float by : {-400.0F, 400.0F}) {
        if (mine) break;
        ASSERT_TRUE(player.drag("list_teams", {0, by}, 0.3));
        player.advance(1);
        mine = myRow();
    }
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(
        std::shared_ptr<engine::ui::Button>(mine, &mine->settingButton()))));
    ASSERT_TRUE(player.waitFor("Move a Team"));
    player.advance(0.5);
    // The refusals' pictures are taken while their toast shows: the picture's wait for the windows to settle
    // (the list's watcher keeps the preparation window busy, so it takes its whole second) ends within the
    // toast's life, and no step goes before it.
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_lock"));
    ASSERT_TRUE(player.waitFor("Teams can't be moved or locked until this round's battle is over"));
    EXPECT_TRUE(test::isOpen(CmdName::Guild_View_FightEdit.name)) << "a refused lock closes the edit window";
    {
        const auto here = player.visit();
        EXPECT_EQ(model::OrganizHelper::getCurFightRoleInfo()->guild_fight_islock, 0) << "a refused lock locked";
    }
    player.screenshot("Guild_View_FightEdit_lock_refused");
    EXPECT_TRUE(player.shows("Teams can't be moved or locked until this round's battle is over"))
        << "the toast is gone from the picture";
    player.advance(3);
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_power"));
    ASSERT_TRUE(player.waitFor("Teams can't be moved or locked until this round's battle is over"));
    EXPECT_TRUE(test::isOpen(CmdName::Guild_View_FightEdit.name)) << "a refused move closes the edit window";
    {
        const auto here = player.visit();
        EXPECT_EQ(model::OrganizHelper::getCurFightRoleInfo()->guild_fight_area,
                  static_cast<int>(model::GuildFightArea::Protect))
            << "a refused move moved";
    }
    player.screenshot("Guild_View_FightEdit_move_refused");
    EXPECT_TRUE(player.shows("Teams can't be moved or locked until this round's battle is over"))
        << "the toast is gone from the picture";
    player.advance(3);
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightEdit.name, "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(test::leaveWarWindow(player, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(player.waitFor("Round 1"));
    player.advance(0.5);
    ASSERT_TRUE(test::leaveWar(player));

    // The pause before the battle, then the battle.
    ASSERT_TRUE(test::enterWar(player, M::BattleBefore));
    ASSERT_TRUE(player.waitFor("Battle begins in"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleBefore");
    ASSERT_TRUE(player.tap("btn_enemy_info"));
    ASSERT_TRUE(player.waitFor([] { return !screens::GuildRenderMgr::getInstance().shownFightTeamRows().empty(); },
                               "the opponent's teams"));
    player.advance(0.6);
    player.screenshot("Guild_View_FightPerpare_enemy");
    ASSERT_TRUE(test::leaveWarWindow(player, CmdName::Guild_View_FightPerpare.name));
    ASSERT_TRUE(player.waitFor("Battle begins in"));
    player.advance(0.5);
    ASSERT_TRUE(test::leaveWar(player));
    ASSERT_TRUE(test::enterWarAfter(player, 600, M::BattleIng, "Battle ends in"));
    player.screenshot("Guild_View_FightScene_BattleIng");

    // The attack list: every team may be attacked, the one in the Protective Area unnamed.
    ASSERT_TRUE(test::enterAttackList(player));
    EXPECT_TRUE(player.shows("Pick a team of the opposing guild to attack."));
    EXPECT_TRUE(player.shows("????????"));
    player.screenshot("Guild_View_FightBattle");
    // A won attack destroys its team and cools the attack team down for a minute; meanwhile no team can be attacked.
    auto [first, won] = test::attackButton(player);
    ASSERT_TRUE(first);
    ASSERT_TRUE(test::startAttack(player, first, true, true));
    ASSERT_TRUE(test::playBattleOut(player));
    ASSERT_TRUE(player.waitFor("Your attack team cools down:"));
    ASSERT_TRUE(player.waitFor([&] { return test::teamStatus(player, won) == "Destroyed"; }, "the team destroyed"));
    player.advance(1.2);
    EXPECT_TRUE(player.shows("In cooldown"));
    EXPECT_FALSE(test::attackButton(player).first) << "a team can be attacked during the cooldown";
    player.screenshot("Guild_View_FightBattle_cooldown");
    ASSERT_TRUE(player.waitFor([&] { return test::attackButton(player).first != nullptr; }, "the cooldown over", 70));
    EXPECT_TRUE(player.shows("Pick a team of the opposing guild to attack."));

    // A team wounded to a hundredth of its hit points loses, and cools down for two minutes.
    ASSERT_TRUE(test::developerCommand(player, "war wounds 1 100"));
    ASSERT_TRUE(test::reenterAttackList(player));
    auto [second, lost] = test::attackButton(player, true);
    ASSERT_TRUE(second);
    ASSERT_TRUE(test::startAttack(player, second, false));
    ASSERT_TRUE(test::playBattleOut(player));
    ASSERT_TRUE(player.waitFor("Your attack team cools down:"));
    player.advance(1.2);
    EXPECT_NE(test::teamStatus(player, lost), "Destroyed");
    {
        const auto here = player.visit();
        EXPECT_EQ(model::OrganizHelper::getCurFightRoleInfo()->combat_num, 2);
        const auto left = player.find<engine::ui::Label>("lab_cold_time")->text();
        EXPECT_TRUE(left == "02:00" || left.rfind("01:5", 0) == 0) << left;
    }
    player.screenshot("Guild_View_FightBattle_lost");
    ASSERT_TRUE(player.waitFor([&] { return test::attackButton(player).first != nullptr; }, "the cooldown over", 130));

    // An attack team that has fallen cannot attack.
    ASSERT_TRUE(test::developerCommand(player, "war wounds 0 10"));
    ASSERT_TRUE(test::reenterAttackList(player));
    ASSERT_TRUE(player.tap(test::attackButton(player).first));
    ASSERT_TRUE(player.waitFor("Your team is dead, can't continue the challenge"));
    player.advance(0.3);
    EXPECT_FALSE(test::isOpen("Team_View"));
    player.screenshot("Guild_View_FightBattle_fallen");
    player.advance(1.5);
    ASSERT_TRUE(test::leaveWarWindow(player, CmdName::Guild_View_FightBattle.name));
    ASSERT_TRUE(player.waitFor("Battle ends in"));
    player.advance(0.5);
    player.screenshot("Guild_View_FightScene_BattleIng_scored");

    ASSERT_TRUE(test::leaveWar(player));

    // Round 2's first hour: round 1's result, lost without an attack.
    ASSERT_TRUE(test::enterWarAfter(player, 3600, M::BattleAfter, "Next opponent"));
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
    const auto view = test::warRowWidget<screens::GuildFightScheItem>(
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
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightScorePanel.name, "btn_close"));
    player.advance(0.5);
    // The situation: round 1's pairings with their winners, the guild's among them; round 2 is not fought yet.
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightSchePanel.name, "btn_all"));
    const auto ownPairing = [&]() -> std::shared_ptr<screens::GuildFightSituationItem> {
        const auto rows = pairingsOf(1);
        const auto here = player.visit();
        const auto& guild = model::CharacterManager::getInstance().getGuildData();
        for (const auto& row : rows)
            if (row->record().name1 == guild.getName() || row->record().name2 == guild.getName()) return row;
        return nullptr;
    };
    ASSERT_TRUE(player.waitFor([&] { return ownPairing() != nullptr; }, "the guild's pairing of round 1"));
    player.advance(0.8);
    {
        const auto row = ownPairing();
        ASSERT_NE(row, nullptr);
        const auto here = player.visit();
        const bool ownFirst = row->record().name1 == model::CharacterManager::getInstance().getGuildData().getName();
        EXPECT_EQ(row->record().isWin == 1, ownFirst) << "the guild won round 1, and its side carries the mark";
        const auto mark = row->find("img_win");
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->isDrawn());
        EXPECT_FLOAT_EQ(mark->position().x, ownFirst ? 241 : 638);
    }
    EXPECT_TRUE(pairingsOf(2).empty()) << "round 2 is still being prepared";
    EXPECT_FALSE(player.shows("No round of this war has been fought yet"));
    player.screenshot("Guild_View_FightSchePanel_all");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightSchePanel.name, "btn_close"));
    player.advance(0.5);
    // Last week's report: the guild did not fight then.
    ASSERT_TRUE(player.tap("btn_history"));
    ASSERT_TRUE(player.waitFor("Guild did not join the previous battle"));
    player.advance(1);
    EXPECT_TRUE(player.shows("0.00%"));
    player.screenshot("Guild_View_FightScorePanel_empty");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightScorePanel.name, "btn_close"));
    player.advance(0.5);

    // The spoils: the members' scores, the two spoils of the won round, one given by the President.
    ASSERT_TRUE(player.tap("btn_guild"));
    ASSERT_TRUE(player.waitFor("Guild War Spoils"));
    ASSERT_TRUE(player.waitFor("Champion"));
    player.advance(1);
    EXPECT_TRUE(player.shows("32")) << "the war points of a destroyed team and a lost attack";
    player.screenshot("Guild_View_GloryPanel");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Skill Stones X 1"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Pres. can allocate"));
    EXPECT_FALSE(player.shows("No spoils are waiting to be handed out"));
    player.screenshot("Guild_View_GloryPanel_gift");
    // A finger held on a spoil's icon shows the item's tooltip until it lifts.
    {
        std::shared_ptr<engine::ui::Widget> icon;
        test::warRowWidget<screens::GuildGloryGiftItem>(player, CmdName::Guild_View_GloryPanel.name, "list_gifts",
                                                        "btn_send", [&icon](screens::GuildGloryGiftItem& row) {
                                                            icon = row.icon()->getClickImg();
                                                            return true;
                                                        });
        ASSERT_TRUE(icon);
        const auto at = player.touchPoint(*icon);
        ASSERT_TRUE(at);
        const auto finger = player.dragThrough({*at}, 0.1, false);
        ASSERT_TRUE(finger);
        ASSERT_TRUE(player.waitFor([] { return widgets::ItemInfoPanel::getInstance().popup()->parent() != nullptr; },
                                   "the tooltip"));
        player.advance(0.3);
        player.screenshot("Guild_View_GloryPanel_gift_tooltip");
        player.lift(*finger, *at);
        player.advance(0.3);
        const auto here = player.visit();
        EXPECT_EQ(widgets::ItemInfoPanel::getInstance().popup()->parent(), nullptr) << "the tooltip stays";
    }
    const auto send = [&player] {
        return test::warRowWidget<screens::GuildGloryGiftItem>(player, CmdName::Guild_View_GloryPanel.name,
                                                               "list_gifts", "btn_send");
    };
    ASSERT_TRUE(send());
    ASSERT_TRUE(player.tap(send()));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the members"));
    player.advance(1);
    player.screenshot("Guild_View_GloryAllotPanel");
    const auto allocate = [&player] {
        return test::warRowWidget<screens::GuildGloryAllotItem>(player, CmdName::Guild_View_GloryAllotPanel.name,
                                                                "list_allot", "btn_check");
    };
    ASSERT_TRUE(allocate());
    ASSERT_TRUE(player.tap(allocate()));
    ASSERT_TRUE(player.waitFor("Allocated"));
    ASSERT_TRUE(
        player.waitFor([] { return !test::isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the choice closed"));
    player.advance(1.5);
    {
        const auto here = player.visit();
        EXPECT_EQ(model::GuildDataProxy::getInstance().getFightGloryGiftVoList().size(), 1U);
    }
    player.screenshot("Guild_View_GloryPanel_allotted");
    // A member given a spoil this war cannot be chosen again.
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_rank"));
    ASSERT_TRUE(player.waitFor("Champion"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Skill Stones X 1"));
    player.advance(0.8);
    ASSERT_TRUE(player.tap(send()));
    ASSERT_TRUE(player.waitFor([] { return test::isOpen(CmdName::Guild_View_GloryAllotPanel.name); }, "the members"));
    player.advance(1);
    EXPECT_FALSE(allocate()) << "the member given a spoil can be chosen again";
    player.screenshot("Guild_View_GloryAllotPanel_given");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryAllotPanel.name, "btn_close"));
    player.advance(0.5);
    // The log: who was given what, under the day.
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_log"));
    ASSERT_TRUE(player.waitFor("President allocated Skill Stones"));
    player.advance(1);
    EXPECT_FALSE(player.shows("No spoils have been handed out yet"));
    player.screenshot("Guild_View_GloryPanel_log");
    // The way: the system allots on its own, and no spoil can be sent.
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_gift"));
    ASSERT_TRUE(player.waitFor("Skill Stones X 1"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_right"));
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_right"));
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_right"));
    EXPECT_TRUE(player.shows("Auto Allocate"));
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_ok"));
    ASSERT_TRUE(
        player.waitFor("Auto Allocation will be settled in the end of the Guild War based on each player's "
                       "contributions, take effect in the next round. "));
    player.advance(1.5);
    EXPECT_FALSE(send()) << "a spoil can be sent while the system allots";
    player.screenshot("Guild_View_GloryPanel_auto");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_GloryPanel.name, "btn_close"));
    player.advance(0.5);

    // The rankings: of every war, and of this season with its prizes and reports.
    ASSERT_TRUE(player.tap("btn_rank"));
    ASSERT_TRUE(player.waitFor("Guild War Rankings"));
    player.advance(1);
    player.screenshot("Guild_View_RankView");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_RankView.name, "btn_rank_cur"));
    ASSERT_TRUE(player.waitFor("Lanternfolk"));
    player.advance(1);
    player.screenshot("Guild_View_RankView_season");
    const auto ours = [](screens::GuildRankCurItem& row) { return row.record().name == "Lanternfolk"; };
    const auto prize = test::warRowWidget<screens::GuildRankCurItem>(player, CmdName::Guild_View_RankView.name,
                                                                     "list_season", "btn_gift", ours);
    ASSERT_TRUE(prize);
    ASSERT_TRUE(player.tap(prize));
    ASSERT_TRUE(player.waitFor("Prizes"));
    player.advance(1);
    EXPECT_TRUE(player.shows("in a guild war will receive the following reward: "));
    player.screenshot("Reward_GuildGiftPanel_rank");
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Reward_GuildGiftPanel.name, "btn_ok"));
    player.advance(0.8);
    const auto info = test::warRowWidget<screens::GuildRankCurItem>(player, CmdName::Guild_View_RankView.name,
                                                                    "list_season", "btn_info", ours);
    ASSERT_TRUE(info);
    ASSERT_TRUE(player.tap(info));
    ASSERT_TRUE(player.waitFor("Lanternfolk Battle report"));
    ASSERT_TRUE(player.waitFor("Round One"));
    player.advance(1);
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_FightScorePanel.name, "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapInWindow(player, CmdName::Guild_View_RankView.name, "btn_close"));
    player.advance(0.5);

    ASSERT_TRUE(test::leaveWar(player));

    // After the last round: the war is over; next week's signup brings the final ranking.
    ASSERT_TRUE(test::developerCommand(player, test::clockBy(2 * test::kWarRound)));
    ASSERT_TRUE(test::enterWar(player, M::SignupBefore));
    player.advance(0.5);
    ASSERT_TRUE(test::leaveWar(player));
    const std::int64_t weekEnd = test::kWarMondayMorning - 10 * 3600 + 6 * 86400 + 22 * 3600 + 10 * 60;
    const std::int64_t nextSignup = test::kWarMondayMorning + test::kWarSignupOpens + 7 * 86400;
    const std::int64_t now = weekEnd + 30;
    ASSERT_TRUE(test::enterWarAfter(player, nextSignup - 300 - now, M::BattleFinishPerpare, "The War Is Over"));
    player.screenshot("Guild_View_FightScene_BattleFinishPerpare");
    ASSERT_TRUE(test::leaveWar(player));
    ASSERT_TRUE(test::enterWarAfter(player, 600, M::BattleFinish, "Champion"));
    player.screenshot("Guild_View_FightScene_BattleFinish");
}

}  // namespace
