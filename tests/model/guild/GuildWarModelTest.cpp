// The guild war's model: the phase worked out from the server clock through every part of a season, the entrance
// reply's schedule and attack heroes, each war reply applied to the store, placeholders and inspire steps, the
// town's copy of the schedule and its button, and the attached hit points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../item/CatalogueFixture.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "engine/ui/Label.h"
#include "framework/Alert.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamVO.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild_combat.pb.h"
#include "support/Replies.h"

namespace {

using model::GuildDataProxy;
using model::GuildNetTask;
namespace M = model::GuildFightMoment;

// Seconds, as the replies carry them; the manual clock counts milliseconds, hence the factor of
// 1000 wherever it is set. The messages take 32-bit times, and the latest one built here, the end
// of round 3 at S + 220000, is 1800220000 and still fits.
constexpr std::int64_t S = 1'800'000'000;  // signup opens
constexpr std::int64_t E = S + 40'000;     // and closes
constexpr std::int64_t kRound = 60'000;    // each round: preparation, a 600 s pause, a 3600 s battle

// Round m, counted from 1, begins where round m - 1 ends, so one second is both the old combat_end
// and the new ready_start, and the phase logic has to choose. For round 1, relative to S:
// preparation from 40000 to 95800, pause to 96400, battle to 100000.
pb::matches_rule round(int m) {
    pb::matches_rule rule;
    const std::int64_t start = E + (m - 1) * kRound;
    rule.set_matches(m);
    rule.set_ready_start(static_cast<std::int32_t>(start));
    rule.set_combat_end(static_cast<std::int32_t>(start + kRound));
    rule.set_combat_start(static_cast<std::int32_t>(start + kRound - 3600));
    rule.set_ready_end(static_cast<std::int32_t>(start + kRound - 4200));
    return rule;
}

// Puts a manual clock under the server timer, fills the inspire and reward tables with values that
// reveal their row, and catches outgoing requests and the town's icon and tip events. Tests move
// time with at(), deliver replies built by entranceOf() and member(), and read the results from
// the shared store.
class GuildWarModelTest : public CatalogueFixture {
protected:
    // All members exist by the time this body runs, which the callbacks below need because they
    // capture this and write into sent and heard.
    GuildWarModelTest() : clock(S * 1000) {
        // From here on the server timer reads the manual clock, so time stands still until a test
        // moves it.
        framework::ServerTimerManager::getInstance().useClock(clock);
        auto& store = GuildDataProxy::getInstance();
        // The columns are step id, cheer count at which the step begins, and the places in
        // Protect, Power and Defense. Counts from 0 to 9 are step 1, from 10 to 29 step 2, and
        // from 30 upwards step 3.
        for (const auto& [id, cheer, protect, power, defence] :
             {std::tuple{1, 0, 3, 2, 2}, {2, 10, 4, 3, 3}, {3, 30, 5, 4, 4}}) {
            auto step = GuildDataProxy::createFightCheerVo();
            step.id = id;
            step.cheer_num = cheer;
            step.protection_limit = protect;
            step.power_limit = power;
            step.defence_limit = defence;
            // The additions are multiples of the step id, so a test can read the step from the
            // number: an act_addition of 10 means step 2.
            step.act_addition = 5 * id;
            step.hp_addition = 10 * id;
            store.setFightCheerVo(step);
        }
        // Each of the five tiers holds one reward of 1000 times the tier, so the quantity tells
        // which tier a rank was given.
        for (int tier = 1; tier <= 5; ++tier)
            store.getRankRewardList()[tier] = {{50002, 1000 * tier}};
        // Requests are only stored with their command number. Nothing leaves the process, and no
        // answer comes unless a test delivers one.
        framework::ComSender::getInstance().useTransport(
            {listener, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                 sent.push_back({command, bytes});
             }});
        // The first call creates the task, which binds the war's replies; without it deliver()
        // would find no handler.
        net();
        // The four town events are written into one list as words, so a test can check which of
        // them came, how often and in what order.
        auto& bus = framework::Notifier::getInstance();
        bus.regist(CmdName::MAIN_SHOW_NEWS_ICON,
                   {listener, "icon", [this](const std::string& key) { heard.push_back("show icon " + key); }});
        bus.regist(CmdName::MAIN_HIDE_NEWS_ICON,
                   {listener, "noicon", [this](const std::string& key) { heard.push_back("hide icon " + key); }});
        bus.regist(CmdName::MAIN_SHOW_NEWS_TIP,
                   {listener, "tip", [this](const std::string& key) { heard.push_back("show tip " + key); }});
        bus.regist(CmdName::MAIN_HIDE_NEWS_TIP,
                   {listener, "notip", [this](const std::string& key) { heard.push_back("hide tip " + key); }});
        // Guild 7 is the player's own in these tests, and the signup reply, the inspiring reply
        // and the pushed rule name the same id.
        model::CharacterManager::getInstance().getGuildData()._id = 7;
    }

    static GuildDataProxy& store() { return GuildDataProxy::getInstance(); }
    static GuildNetTask& net() { return GuildNetTask::getInstance(); }
    static model::GuildFightSceneVo& scene() { return store().getGuildFightSceneVo(); }
    // Moves the clock and nothing more: a phase already stored in the scene stays until something
    // works it out again.
    void at(std::int64_t t) { clock.setWall(t * 1000); }

    // An entrance reply of a week of n rounds, sent at the clock's time.
    static pb::guild_combat_entrance_rsp entranceOf(int rounds, int signedUp) {
        pb::guild_combat_entrance_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        // An accepted entrance reply sets the server timer to this time. Sending the current time
        // back keeps the clock where at() has put it.
        reply.set_server_time(static_cast<std::int32_t>(framework::ServerTimerManager::getInstance().getCurTime()));
        reply.mutable_rule()->set_signup_start(static_cast<std::int32_t>(S));
        reply.mutable_rule()->set_signup_end(static_cast<std::int32_t>(E));
        for (int m = 1; m <= rounds; ++m)
            *reply.mutable_rule()->add_matches() = round(m);
        reply.set_is_signup(signedUp);
        return reply;
    }
    // The moment and round that the phase logic gives at t.
    std::pair<int, int> momentAt(std::int64_t t) {
        at(t);
        // Besides returning moment and round, getCurMoment() leaves isMissCurFight in the scene it
        // is given, which the phase test reads after this call.
        return store().getCurMoment(scene());
    }
    // The label keeps its text until something replaces it, so a test that expects silence has to
    // empty it first.
    static std::string toast() { return framework::Alert::getInstance().label()->text(); }

    // Builds a member without heroes, with channel 1 and zone 3 and the same id in the record and
    // in its mrole. The store's key joins the three numbers, so uin 501 is found as "501_1_3". A
    // combatStart other than 0 makes the member a cooling one.
    static pb::guild_members member(int uin, int area, std::int64_t regional, int combatStart = 0) {
        pb::guild_members record;
        record.mutable_id()->set_uin(uin);
        record.mutable_id()->set_channel_id(1);
        record.mutable_id()->set_zone_id(3);
        *record.mutable_mrole()->mutable_id() = record.id();
        record.mutable_mrole()->set_name("M" + std::to_string(uin));
        record.set_guild_regional(area);
        record.set_regional_time(static_cast<std::int32_t>(regional));
        record.set_start_combat_time(combatStart);
        return record;
    }

    base::ManualClock clock;
    // The callbacks registered in this file, by the fixture and by its tests, all name this object
    // as their owner.
    base::Owner listener;
    std::vector<std::pair<std::uint32_t, std::string>> sent;
    std::vector<std::string> heard;
};

// Walks one season of three rounds by moving the clock alone. The schedule comes from a single
// entrance reply, and each row then sets the leftovers of last week and the signup by hand, so the
// rows do not depend on each other.
TEST_F(GuildWarModelTest, ThePhaseFollowsTheClockThroughEverySeasonPart) {
    EXPECT_EQ(test::deliver(entranceOf(3, 1)), 1U);
    // Round results and a final ranking, as last week's war leaves them.
    auto last = GuildDataProxy::createFightCombatRecordVo();
    last.id = 3;
    auto ranked = GuildDataProxy::createFightCombatRankVo();
    ranked.rank = 1;
    ranked.id = 9;
    const auto r1 = round(1);
    const auto r2 = round(2);
    const auto r3 = round(3);
    // The first four fields are the situation: the time, whether last week's round results and
    // final ranking are in the store, and whether the guild signed up. The last three are the
    // expected moment, round and isMissCurFight.
    struct Case {
        std::int64_t t;
        bool records;
        bool ranking;
        int signedUp;
        int moment;
        int round;
        int miss;
    };
    // A phase begins on its own second: ready_end is already BattleBefore and combat_start already
    // BattleIng. Last week's ranking holds BattleFinish for 3000 s from S, so S + 2999 still shows
    // it and S + 3000 is SignupIng. Without a ranking, signup shows at once. From round 2 on, the
    // first 3600 s of preparation are BattleAfter, and the second on which one round ends and the
    // next begins belongs to the later round.
    const Case cases[] = {
        {S - 601, true, false, 1, M::SignupBefore, 0, 0},
        {S - 600, true, false, 1, M::SignupBefore, 0, 0},  // strictly after S - 600
        {S - 599, true, false, 1, M::BattleFinishPerpare, 0, 0},
        {S - 599, false, false, 1, M::SignupBefore, 0, 0},
        {S, false, true, 1, M::BattleFinish, 0, 0},
        {S + 2999, false, true, 1, M::BattleFinish, 0, 0},
        {S + 3000, false, true, 1, M::SignupIng, 0, 0},
        {S, false, false, 1, M::SignupIng, 0, 0},
        {E, false, true, 1, M::SignupAfter, 0, 0},
        {r1.ready_start() + 59, false, false, 1, M::SignupAfter, 0, 0},  // round 1 starts 60 s late
        {r1.ready_start() + 60, false, false, 1, M::SignupAfter, 1, 0},  // never BattleAfter in round 1
        {r1.ready_end(), false, false, 1, M::BattleBefore, 1, 0},
        {r1.combat_start(), false, false, 1, M::BattleIng, 1, 0},
        {r2.ready_start(), false, false, 1, M::BattleAfter, 2, 0},
        {r2.ready_start() + 3599, false, false, 1, M::BattleAfter, 2, 0},
        {r2.ready_start() + 3600, false, false, 1, M::SignupAfter, 2, 0},
        {r2.combat_start(), false, false, 0, M::SignupBefore, 2, 1},  // a guild that did not sign up
        {r2.ready_end(), false, false, 0, M::SignupBefore, 2, 1},
        {r3.combat_start() + 10, false, false, 1, M::BattleIng, 3, 0},
        {r3.combat_end(), false, false, 1, M::SignupAfter, 0, 0},  // after the last round
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each row before they are filled as the row says; otherwise
        // the results of an earlier row would bring up a finished phase in a later one.
        store().cleanMyCombatRecordVoList();
        if (c.records) store().setMyCombatRecordVo(last);
        store().cleanAllCombatRankVoList();
        if (c.ranking) store().setAllCombatRankVo(ranked);
        scene().isSignup = c.signedUp;
        const auto [moment, round] = momentAt(c.t);
        // Failures print the offset from the opening of signup, which can be matched with the
        // table more easily than the full time.
        EXPECT_EQ(moment, c.moment) << "at " << c.t - S;
        EXPECT_EQ(round, c.round) << "at " << c.t - S;
        EXPECT_EQ(scene().isMissCurFight, c.miss) << "at " << c.t - S;
    }
    // Parked views: a round view hides outside every round window.
    scene().curScheId = 0;
    EXPECT_EQ(scene().getCurScheInfo(), nullptr);
    // With round 2 in force the current entry is round 2, while the maximum stays the last round
    // of the schedule, 3.
    scene().curScheId = 2;
    ASSERT_NE(scene().getCurScheInfo(), nullptr);
    EXPECT_EQ(scene().getCurScheInfo()->matches, 2);
    EXPECT_EQ(scene().getMaxScheInfo()->matches, 3);
}

TEST_F(GuildWarModelTest, TheEntranceBuildsTheScheduleTheAttackHeroesAndThePhaseOnce) {
    // The local clock is set 95 s behind the time that the reply will carry. Had the reply's time
    // been ignored, getCurTime() would still give combat_start + 5.
    at(round(2).combat_start() + 5);
    auto reply = entranceOf(3, 1);
    reply.set_server_time(static_cast<std::int32_t>(round(2).combat_start() + 100));  // the server's clock rules
    reply.add_hero_id()->set_id(10001);
    reply.add_hero_id()->set_id(10002);
    reply.add_hero_id()->set_id(10003);
    // Of the three heroes sent, 10001 has no share here, 10002 stands at 0 of 900 and 10003 at 300
    // of 1000. The share of 10009 belongs to no hero of the reply and must not bring one into the
    // list.
    for (const auto& [id, m, d] : {std::tuple{10002, 0, 900}, {10003, 300, 1000}, {10009, 5, 10}}) {
        auto* hp = reply.add_my_hp();
        hp->set_hero_id(id);
        hp->set_molecular(m);
        hp->set_denominator(d);
    }
    reply.mutable_self_dead()->set_surplus(4);
    reply.mutable_self_dead()->set_max_num(5);
    reply.mutable_other_dead()->set_max_num(6);
    reply.mutable_other_info()->set_name("Ember Court");
    auto* fought = reply.add_session();
    fought->set_session(1);
    fought->set_is_combat_rest(1);
    fought->set_other_name("Dawn Riders");
    EXPECT_EQ(test::deliver(reply), 1U);
    EXPECT_EQ(framework::ServerTimerManager::getInstance().getCurTime(), round(2).combat_start() + 100);
    EXPECT_EQ(scene().curMoment, M::BattleIng);
    EXPECT_EQ(scene().curScheId, 2);
    ASSERT_NE(scene().enemyInfo, std::nullopt);
    EXPECT_EQ(scene().enemyInfo->name, "Ember Court");
    // 3n + 2 rows: signup, then per round preparation, its end and the battle, and the results after the last.
    const auto& items = store().getFightScheItemVoList();
    ASSERT_EQ(items.size(), 11U);
    // Row 1 is the signup, rows 2 to 4 are round 1, rows 5 to 7 round 2, rows 8 to 10 round 3, and
    // row 11 holds the results. Row ids start at 1, so the row at index i has id i + 1, and the
    // focus on round 2's battle is row 7, at index 6.
    const int kinds[] = {M::SignupIng, M::SignupAfter, M::BattleBefore, M::BattleIng, M::SignupAfter, M::BattleBefore,
                         M::BattleIng, M::SignupAfter, M::BattleBefore, M::BattleIng, M::BattleFinish};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, static_cast<int>(i) + 1);
        EXPECT_EQ(items[i].monent, kinds[i]) << i;
    }
    EXPECT_EQ(items[1].time, round(1).ready_start());  // the row keeps the server's time
    // The 60 s are added to the first round alone, and in the scene's schedule alone. Code that
    // compares a displayed row with the phase has to allow for this minute in round 1.
    EXPECT_EQ(scene().scheduleList[0].ready_start, round(1).ready_start() + 60);
    EXPECT_EQ(scene().scheduleList[1].ready_start, round(2).ready_start());
    EXPECT_EQ(items[10].time, round(3).combat_end());
    // The results row belongs to the last round: it carries session 3 and that round's combat_end.
    EXPECT_EQ(items[10].session, 3);
    EXPECT_EQ(store().getFightCurFocusScheId(), 7);  // round 2's battle row
    EXPECT_EQ(store().getGuildFightTeamVoById(model::GuildFightTeamStatus::MyTeam)->curNum, 4);
    EXPECT_EQ(store().getGuildFightTeamVoById(model::GuildFightTeamStatus::EnemyTeam)->maxNum, 6);
    ASSERT_NE(store().getMyCombatRecordLastVo(), nullptr);
    EXPECT_EQ(store().getMyCombatRecordLastVo()->name2, "Dawn Riders");
    // Attack heroes: unlisted in my_hp is whole, a fallen one 0 of 0, the rest as sent; the length counts all sent.
    EXPECT_EQ(store().getSvrHpLen(), 3);
    // Reads the stored pair as it is, before any percentage is formed. The entrance turns 0 of 900
    // into 0 of 0, whereas the attached hit points in the next test keep 0 of 1000. The at() call
    // throws for an unknown id, so a hero left out fails the test instead of reading as zeros.
    const auto share = [](int id) {
        const auto& hero = store().getMyHeroVoList().at(id);
        return std::pair{hero.molecular, hero.denominator};
    };
    EXPECT_EQ(share(10001), (std::pair{1, 1}));
    EXPECT_EQ(share(10002), (std::pair{0, 0}));
    EXPECT_EQ(share(10003), (std::pair{300, 1000}));
    EXPECT_EQ(store().getMyHeroVoList().count(10009), 0U);
    // The percentage is formed from the pair: 300 / 1000 gives 0.3. The pair 0 of 0 must give 0
    // and not the NaN that a floating-point division would produce.
    EXPECT_DOUBLE_EQ(store().getMyHeroVoById(10003)->perc, 0.3);
    EXPECT_DOUBLE_EQ(store().getMyHeroVoById(10002)->perc, 0);
    EXPECT_EQ(store().getMyHeroVoById(55555), nullptr);

    // Time passes but the phase stays that of the reply.
    at(round(3).combat_end() + 10);
    // The clock is past the last battle, where the phase logic would give SignupAfter, but
    // curMoment was written by the reply and is not worked out again by the passing of time.
    EXPECT_EQ(scene().curMoment, M::BattleIng);
    // A refusal keeps the schedule; "no longer in a guild" also clears the guild.
    pb::guild_combat_entrance_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(refused), 1U);
    EXPECT_EQ(store().getFightScheItemVoList().size(), 11U);
    refused.set_ret(pb::msg_ret::err_server_not_schedule_query);
    EXPECT_EQ(test::deliver(refused), 1U);
    EXPECT_EQ(store().getFightScheItemVoList().size(), 11U);
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getId(), 0);
    // One round: five rows, the last the results.
    EXPECT_EQ(test::deliver(entranceOf(1, 1)), 1U);
    // 3 * 1 + 2 = 5 rows. Rows added to the former schedule would make 16, so this also shows that
    // an accepted entrance replaces it whole.
    ASSERT_EQ(store().getFightScheItemVoList().size(), 5U);
    EXPECT_EQ(store().getFightScheItemVoList().back().monent, M::BattleFinish);
}

TEST_F(GuildWarModelTest, AnAttachedShareOverNothingCountsNoneAndOnlyTheAttackTeamConfirms) {
    // The battle of round 1 is running, which the last check needs: a confirmed team is locked
    // because a battle is on.
    at(round(1).combat_start());
    auto reply = entranceOf(2, 1);
    reply.add_hero_id()->set_id(10001);
    reply.add_hero_id()->set_id(10002);
    EXPECT_EQ(test::deliver(reply), 1U);
    pb::ext_info_guild_combat combat;
    combat.set_is_filled(1);
    // 10001 has fallen with a real maximum, 0 of 1000. 10002 has 40 of 0, a share that cannot be
    // divided.
    for (const auto& [id, m, d] : {std::tuple{10001, 0, 1000}, {10002, 40, 0}}) {
        auto* hp = combat.add_my_hp();
        hp->set_hero_id(id);
        hp->set_molecular(m);
        hp->set_denominator(d);
    }
    *combat.add_members_mrole() = member(900004, 2, 0);
    int redraws = 0;
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_LIST,
                                              {listener, "enemies", [&redraws] { ++redraws; }});
    net().handleGuildFightHpBySvr(combat);
    // One redraw for the whole record, although it carries two shares and an enemy.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(store().getMyHeroVoList().at(10001).denominator, 1000);  // kept as sent: 0 of 1000
    EXPECT_DOUBLE_EQ(store().getMyHeroVoById(10001)->perc, 0);
    // A server share over a denominator of 0 gives no share rather than a division by it.
    const auto* broken = store().getMyHeroVoById(10002);
    ASSERT_NE(broken, nullptr);
    // 40 divided by 0 in floating point would be infinity, and both the share and the hit points
    // shown would take it over.
    EXPECT_DOUBLE_EQ(broken->perc, 0);
    EXPECT_DOUBLE_EQ(broken->hp, 0);
    // The enemy without heroes has fallen.
    ASSERT_EQ(store().getFightEnemyVoList().size(), 1U);
    EXPECT_EQ(store().getFightEnemyVoList().begin()->second.guild_fight_combat_status,
              model::GuildFightCombatStatus::Dead);

    // The attack team's change confirms the own record, no other team's does; without the record nothing fails.
    net().updateTeamType(static_cast<int>(model::TeamType::Guild_atk));
    EXPECT_FALSE(store().isConfirmFightPos());
    // The own record takes all three ids from the role, because the channel 1 and zone 3 written
    // by member() need not be the player's.
    const auto& me = model::CharacterManager::getInstance().getRoleId();
    auto own = member(static_cast<int>(me.uin), 0, 0);
    own.mutable_id()->set_channel_id(me.channel_id);
    own.mutable_id()->set_zone_id(me.zone_id);
    *own.mutable_mrole()->mutable_id() = own.id();
    // Puts the own record into the store. The attack team's change above ran without it and
    // confirmed nothing; the same call further down then succeeds.
    model::OrganizHelper::makeMemberInfo(nullptr, own);
    net().updateTeamType(static_cast<int>(model::TeamType::Guild_def));
    EXPECT_FALSE(store().isConfirmFightPos());
    // The battle alone does not close the team: it can still be changed until the own record is
    // confirmed.
    EXPECT_TRUE(store().isCanChangeTeam());
    net().updateTeamType(static_cast<int>(model::TeamType::Guild_atk));
    EXPECT_TRUE(store().isConfirmFightPos());
    EXPECT_FALSE(store().isCanChangeTeam());  // in battle with the team confirmed
}

TEST_F(GuildWarModelTest, PlaceholdersFillTheFreePlacesOfTheInspireStep) {
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    // The pairs sit on both sides of the limits: 9 is still step 1, 10 is already step 2, 29 is
    // still step 2, and 45, beyond the last limit of 30, stays at step 3.
    for (const auto& [count, step] : {std::pair{0, 1}, {9, 1}, {10, 2}, {29, 2}, {45, 3}})
        EXPECT_EQ(store().getCheerStep(count), step) << count;
    guild._cheerNum = 0;  // step 1: Protect 3, Power 2, Defense 2
    pb::guild_change_team_rsp teams;
    teams.set_ret(pb::msg_ret::success);
    *teams.add_team() = member(501, static_cast<int>(model::GuildFightArea::Protect), 100);
    *teams.add_team() = member(502, static_cast<int>(model::GuildFightArea::Common), 0);
    EXPECT_EQ(test::deliver(teams), 1U);
    // Placeholders of one area share a uin (10000 Protect, 20000 Power, 30000 Defense) and differ
    // in the rest of their key. Counting by uin therefore gives the free places of the area, and
    // real members do not enter the count.
    const auto count = [](int uin) {
        int n = 0;
        for (const auto& [key, team] : store().getFightMyTeamVoList())
            if (team.role_id.uin == uin) ++n;
        return n;
    };
    EXPECT_EQ(count(10000), 2);  // Protect: 3 places, 1 taken
    EXPECT_EQ(count(20000), 2);  // Power
    EXPECT_EQ(count(30000), 2);  // Defense
    ASSERT_NE(store().getFightMyTeamVoById("10000_2_0"), nullptr);
    EXPECT_EQ(store().getFightMyTeamVoById("10000_2_0")->guild_fight_regional_time,
              model::GuildFightRoleInfo::kNoRegionalTime);
    // The area takes its addition from the step in force: at step 1 Power shows 5 * 1 and Defense
    // 10 * 1.
    EXPECT_EQ(store().getFightMyAreaVoById(static_cast<int>(model::GuildFightArea::Power))->addition, 5);
    EXPECT_EQ(store().getFightMyAreaVoById(static_cast<int>(model::GuildFightArea::Defense))->addition, 10);
    // An area is 80 high plus 90 for each entry, placeholders included. Protect has one member and
    // two placeholders, which makes 350. Common gets no placeholders, so its one member makes 170.
    EXPECT_EQ(store().getFightTeamAreaHeight(static_cast<int>(model::GuildFightArea::Protect),
                                             model::GuildFightTeamStatus::MyTeam),
              80 + 3 * 90);
    EXPECT_EQ(store().getFightTeamAreaHeight(static_cast<int>(model::GuildFightArea::Common),
                                             model::GuildFightTeamStatus::MyTeam),
              80 + 90);

    // A team moved into Power, with the guild a step up: fewer Power placeholders, more everywhere else.
    guild._cheerNum = 12;  // step 2: Protect 4, Power 3, Defense 3
    pb::guild_regional_rsp moved;
    moved.set_ret(pb::msg_ret::success);
    *moved.mutable_team() = member(502, static_cast<int>(model::GuildFightArea::Power), 300);
    EXPECT_EQ(test::deliver(moved), 1U);
    EXPECT_EQ(toast(), "Successful");
    // Limits of the new step less the members present: Protect 4 - 1 = 3, Power 3 - 1 = 2 with
    // member 502 now in it, Defense 3 - 0 = 3. Power's placeholders would number 3 if the move had
    // not been taken into account.
    EXPECT_EQ(count(10000), 3);
    EXPECT_EQ(count(20000), 2);
    EXPECT_EQ(count(30000), 3);
    EXPECT_EQ(store().getFightMyAreaVoById(static_cast<int>(model::GuildFightArea::Power))->addition, 10);
    // A cooling member's own record is Cold whatever its heroes.
    *teams.add_team() = member(503, 0, 0, 1234);
    EXPECT_EQ(test::deliver(teams), 1U);
    EXPECT_EQ(store().getFightMyTeamVoById("503_1_3")->guild_fight_combat_status, model::GuildFightCombatStatus::Cold);
    // The cold time is the start_combat_time that the record carried, passed on unchanged.
    EXPECT_EQ(store().getFightMyTeamVoById("503_1_3")->guild_fight_coldtime, 1234);

    // Rank rewards: 4 and 5 share a tier, every place from 6 the last, none below 1.
    for (const auto& [rank, tier] : {std::pair{1, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {11, 5}})
        EXPECT_EQ(store().getRankRewardByRank(rank)->front().quantity, 1000 * tier) << rank;
    EXPECT_EQ(store().getRankRewardByRank(0), nullptr);
}

// The replies run in one sequence, and later parts use what earlier ones left: the lock and the
// score refer to member 501 of the team reply, and the gift works on the spoils delivered before
// it. Moving a part means bringing its records along.
TEST_F(GuildWarModelTest, EachWarReplyRebuildsItsListAndTellsThePlayer) {
    pb::guild_signup_name_list_rsp signups;
    signups.set_ret(pb::msg_ret::success);
    signups.add_lists()->set_id(4);
    signups.add_lists()->set_id(9);
    // A wrong number beforehand shows that the count is replaced by the two guilds of the list and
    // not added to it.
    scene().signupNum = 7;
    EXPECT_EQ(test::deliver(signups), 1U);
    EXPECT_EQ(scene().signupNum, 2);
    EXPECT_EQ(store().getFightSignupVoById(9)->height, 144);

    pb::guild_combat_signup_rsp signedUp;
    signedUp.set_ret(pb::msg_ret::success);
    signedUp.set_signup_num(3);
    // The reply is about guild 7, the player's own, and its declaration has to reach the role's
    // guild data as well as the scene's signup state.
    signedUp.mutable_lists()->set_id(7);
    signedUp.mutable_lists()->mutable_guild_combat()->set_declaration("Onward");
    EXPECT_EQ(test::deliver(signedUp), 1U);
    EXPECT_EQ(scene().isSignup, 1);
    EXPECT_EQ(scene().signupNum, 3);
    EXPECT_EQ(toast(), "Applied");
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData()._declaration, "Onward");

    pb::guild_cheer_rsp cheered;
    cheered.set_ret(pb::msg_ret::success);
    cheered.mutable_lists()->set_id(7);
    cheered.mutable_lists()->mutable_guild_combat()->set_cheer_num(11);
    EXPECT_EQ(test::deliver(cheered), 2U);  // the inspiring and then its toast and event
    EXPECT_EQ(scene().isCheer, 1);
    EXPECT_EQ(toast(), "Inspired!");
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getCheerNum(), 11);

    // The lock reply takes the server's state, quietly.
    pb::guild_change_team_rsp teams;
    teams.set_ret(pb::msg_ret::success);
    *teams.add_team() = member(501, 1, 100);
    EXPECT_EQ(test::deliver(teams), 1U);
    // The label still holds the text of an earlier toast. It is emptied so that the check below
    // can tell that the lock reply showed nothing.
    framework::Alert::getInstance().label()->setText("");
    pb::guild_check_team_rsp locked;
    locked.set_ret(pb::msg_ret::success);
    *locked.mutable_id() = teams.team(0).id();
    locked.set_check(1);
    EXPECT_EQ(test::deliver(locked), 1U);
    EXPECT_EQ(store().getFightMyTeamVoById("501_1_3")->guild_fight_islock, 1);
    EXPECT_EQ(toast(), "");

    // The situation: one title per round whatever the order of the pairings.
    pb::guild_service_situation_rsp situation;
    situation.set_ret(pb::msg_ret::success);
    // Three pairings in two rounds, with round 2 named on both sides of round 1: three records but
    // only two titles. Starting a new title whenever the round changes would give three.
    for (const int m : {2, 1, 2})
        situation.add_session()->set_session(m);
    EXPECT_EQ(test::deliver(situation), 1U);
    EXPECT_EQ(store().getAllCombatRecordVoList().size(), 3U);
    EXPECT_EQ(store().getAllCombatRecordTitleVoList().size(), 2U);
    EXPECT_EQ(store().getAllCombatRecordById(1)->widget, "fightAllCombat_");

    pb::guild_combat_results_rsp report;
    report.set_ret(pb::msg_ret::success);
    report.add_session()->set_session(1);
    report.add_session()->set_session(2);
    report.set_integraltotal(120);
    report.set_win_num(1);
    report.set_last_rank(4);
    EXPECT_EQ(test::deliver(report), 1U);
    EXPECT_EQ(store().getFightScoreList().size(), 2U);
    EXPECT_EQ(store().getFightScoreViewVo().session_max, 2);
    EXPECT_EQ(store().getFightScoreViewVo().lastRank, 4);

    pb::guild_members_integral_rsp scores;
    scores.set_ret(pb::msg_ret::success);
    auto* score = scores.add_integral();
    *score->mutable_id() = teams.team(0).id();
    score->set_integral(30);
    score->set_is_spoils(1);
    EXPECT_EQ(test::deliver(scores), 1U);
    EXPECT_EQ(store().getFightGloryMemberById("501_1_3")->score, 30);

    // Spoils and their way: the automatic way has its own text.
    pb::guild_spoils_reward_rsp spoils;
    spoils.set_ret(pb::msg_ret::success);
    spoils.set_gain_way(2);
    spoils.add_spoils()->set_id(5);
    spoils.add_spoils()->set_id(6);
    EXPECT_EQ(test::deliver(spoils), 1U);
    EXPECT_EQ(store().getFightGloryGiftVoList().size(), 2U);
    EXPECT_EQ(store().getFightGlorySceneVo().allotType, 2);
    // Way 3 is the automatic one and brings the long text. Way 1 then brings the short one, which
    // also shows that the text is chosen afresh for each reply.
    pb::guild_change_gain_way_rsp way;
    way.set_ret(pb::msg_ret::success);
    way.set_gain_way(3);
    EXPECT_EQ(test::deliver(way), 1U);
    EXPECT_EQ(toast(),
              "Auto Allocation will be settled in the end of the Guild War based on each player's contributions, take "
              "effect in the next round. ");
    way.set_gain_way(1);
    EXPECT_EQ(test::deliver(way), 1U);
    EXPECT_EQ(toast(), "Successful");
    pb::guild_spoils_gain_rsp given;
    given.set_ret(pb::msg_ret::success);
    // The store held spoils 5 and 6; after a reply that carries 6 alone, one row is left.
    given.add_spoils()->set_id(6);
    EXPECT_EQ(test::deliver(given), 1U);
    EXPECT_EQ(store().getFightGloryGiftVoList().size(), 1U);
    EXPECT_EQ(store().getFightGlorySceneVo().allotType, 1);
    EXPECT_EQ(toast(), "Allocated");
    // A refused gift changes nothing.
    given.set_ret(pb::msg_ret::err_guild_no_right);
    // The refusal comes with an empty list. Were it applied like an accepted reply, the remaining
    // row could be lost or the list rebuilt from nothing.
    given.clear_spoils();
    EXPECT_EQ(test::deliver(given), 1U);
    EXPECT_EQ(store().getFightGloryGiftVoList().size(), 1U);

    // The log: each entry under the local day it was made; a later reply without that day has no title of it.
    const std::int64_t noon = model::OrganizHelper::localDayStart(S) + 12 * 3600;
    pb::guild_spoils_log_rsp log;
    log.set_ret(pb::msg_ret::success);
    // The entries are made at 00:01 and 23:59 of one local day and at 00:01 of the next. The first
    // two are almost a day apart and share a title; the last two are two minutes apart and do not.
    // Grouping by distance in time instead of by calendar day would fail here.
    for (const auto t : {noon - 12 * 3600 + 60, noon + 11 * 3600 + 59 * 60, noon + 12 * 3600 + 60}) {
        auto* line = log.add_log();
        line->set_create_time(static_cast<std::int32_t>(t));
        line->set_gain_way("President");
    }
    EXPECT_EQ(test::deliver(log), 1U);
    EXPECT_EQ(store().getFightGloryLogVoList().size(), 3U);
    EXPECT_EQ(store().getFightGloryLogTitleVoList().size(), 2U);
    // An entry's time holds its day and not its moment, so the first two compare equal and the
    // third lies exactly one day later.
    EXPECT_EQ(store().getFightGloryLogVoById(1)->time, store().getFightGloryLogVoById(2)->time);
    EXPECT_EQ(store().getFightGloryLogVoById(3)->time - store().getFightGloryLogVoById(1)->time, 86400);
    // Leaves the entry of the second day alone. One title must remain, so the titles are rebuilt
    // with each reply just as the entries are.
    log.mutable_log()->DeleteSubrange(0, 2);
    EXPECT_EQ(test::deliver(log), 1U);
    EXPECT_EQ(store().getFightGloryLogTitleVoList().size(), 1U);

    pb::guild_combat_world_rank_rsp world;
    world.set_ret(pb::msg_ret::success);
    auto* row = world.add_rank();
    row->set_id(4);
    row->set_now_rank(1);
    row->set_combat_join_num(0);
    EXPECT_EQ(test::deliver(world), 1U);
    EXPECT_EQ(store().getPowerRankVoById(4)->session_max, 0);
    pb::guild_combat_this_season_rsp season;
    season.set_ret(pb::msg_ret::success);
    season.add_rank()->set_id(9);
    EXPECT_EQ(test::deliver(season), 1U);
    EXPECT_EQ(store().getCurRankVoById(9)->height, 62);
}

// Follows the town's own copy of the schedule, which comes from the pushed rule and not from an
// entrance reply. The heard list is compared whole and in order each time, so an extra event fails
// the test as surely as an absent one.
TEST_F(GuildWarModelTest, TheTownsButtonFollowsThePushedRuleInPreparationAndBattleOnly) {
    // Before any rule: nothing but the guild dot's check.
    GuildDataProxy::progressSchedule();
    EXPECT_EQ(heard, std::vector<std::string>{"hide tip guild"});
    pb::guild_combat_login_role rule;
    rule.set_entrance_green(1);
    rule.set_is_signup(0);
    rule.set_guild_id(7);
    rule.set_other_name("Ember Court");
    rule.set_is_green(1);
    rule.mutable_rule()->set_signup_start(static_cast<std::int32_t>(S));
    for (int m = 1; m <= 2; ++m)
        *rule.mutable_rule()->add_matches() = round(m);
    // Not signed up: the schedule is not taken, but the entrance news lights the guild dot.
    store().saveGuildFightRule(rule);
    EXPECT_TRUE(store().getGuildFightScheduleList().empty());
    // Heard words are dropped before each step so that the comparison covers that step alone.
    heard.clear();
    store().checkGuildNewsTips();
    EXPECT_EQ(heard, std::vector<std::string>{"show tip guild"});
    rule.set_is_signup(1);
    // Puts the entrance news out again; otherwise the guild dot would be shown in the steps below,
    // where it is expected to be hidden.
    rule.set_entrance_green(0);
    store().saveGuildFightRule(rule);
    ASSERT_EQ(store().getGuildFightScheduleList().size(), 2U);
    // The town's copy gets the same 60 s on round 1 as the scene's schedule, so both start the
    // first round at the same moment.
    EXPECT_EQ(store().getGuildFightScheduleList()[0].ready_start, round(1).ready_start() + 60);
    // A later rule without an opponent leaves the schedule.
    rule.set_other_name("");
    // Both the opponent's name and the rounds are now empty. Taking this rule over would leave the
    // town without a schedule in the middle of a season.
    rule.clear_rule();
    store().saveGuildFightRule(rule);
    EXPECT_EQ(store().getGuildFightScheduleList().size(), 2U);

    const std::string war(model::NewTipsEnum::mainui_guild_fight);
    heard.clear();
    // 100 s after the server's start is 40 s after the delayed start of round 1, so preparation is
    // under way.
    at(round(1).ready_start() + 100);
    GuildDataProxy::progressSchedule();
    EXPECT_EQ(heard, (std::vector<std::string>{"show tip " + war, "show icon " + war, "hide tip guild"}));
    EXPECT_EQ(store().getCurGuildFightViewRes(), "i18n_guild_fight_perpareing");
    heard.clear();
    GuildDataProxy::progressSchedule();  // the red dot only once
    // The second run in the same phase shows the icon again but not the war's dot, so listeners
    // must put up with a repeated show of the icon.
    EXPECT_EQ(heard, (std::vector<std::string>{"show icon " + war, "hide tip guild"}));
    heard.clear();
    // Ten seconds into the 600 s between preparation and battle.
    at(round(1).ready_end() + 10);  // the pause hides the button
    GuildDataProxy::progressSchedule();
    EXPECT_EQ(heard, (std::vector<std::string>{"hide tip " + war, "hide icon " + war, "hide tip guild"}));
    heard.clear();
    at(round(2).combat_start());
    // Reward news lights the guild dot, which was hidden in the steps before. The war's own dot
    // has been shown once and does not come back with the battle of round 2, so only its icon is
    // shown.
    store().fight_reward_news = 1;
    GuildDataProxy::progressSchedule();
    EXPECT_EQ(heard, (std::vector<std::string>{"show icon " + war, "show tip guild"}));
    EXPECT_EQ(store().getCurGuildFightViewRes(), "i18n_guild_battle");
}

}  // namespace

namespace {

// The cooldown after the n-th attack: a count of 0 takes the first row, and one that the table does not reach
// its last, never none.
TEST_F(GuildWarModelTest, TheCooldownOfACountBeyondTheTableIsItsLastRow) {
    auto& store = GuildDataProxy::getInstance();
    // The rows 1 to 3 leave no gap, so counts outside them test the two ends: 0 gives the 60 of
    // the first row, and 4 and 40 give the 180 of the last.
    for (const auto& [n, cd] : {std::pair{1, 60}, {2, 120}, {3, 180}}) {
        auto row = GuildDataProxy::createCombatColdVo();
        row.combat_num = n;
        row.cd_time = cd;
        store.setCombatColdVo(row);
    }
    for (const auto& [count, cd] : {std::pair{0, 60}, {1, 60}, {2, 120}, {3, 180}, {4, 180}, {40, 180}})
        EXPECT_EQ(store.coldTimeFor(count), cd) << "after attack " << count;
}

// A count in a gap of the table takes its highest row, as the stand-in server's cooldown does (same cases).
TEST_F(GuildWarModelTest, TheCooldownOfACountInAGapIsTheHighestRow) {
    auto& store = GuildDataProxy::getInstance();
    // The table has no rows for 4, 5 and 7 and starts at 2, so a count can fall below the table,
    // inside a gap or beyond its end.
    for (const auto& [n, cd] : {std::pair{2, 60}, {3, 120}, {6, 600}, {8, 900}}) {
        auto row = GuildDataProxy::createCombatColdVo();
        row.combat_num = n;
        row.cd_time = cd;
        store.setCombatColdVo(row);
    }
    // Counts below the first row take that row's 60. A count in a gap does not take a neighbour: 4
    // lies between the rows of 120 and 600 and still gives 900, the value of row 8. The count 6
    // has its own row and drops back to 600, so the cooldown does not rise steadily with the
    // count.
    for (const auto& [count, cd] :
         {std::pair{0, 60}, {1, 60}, {2, 60}, {3, 120}, {4, 900}, {5, 900}, {6, 600}, {7, 900}, {8, 900}, {40, 900}})
        EXPECT_EQ(store.coldTimeFor(count), cd) << "after attack " << count;
}

}  // namespace
