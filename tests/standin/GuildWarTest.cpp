// The guild war on the wire: a week of 2 to 9 rounds back to back after signup, the next week's schedule once the
// last round has ended while the results and the final ranking stay last week's; signup checked for post, window,
// level, funds and twice; areas, locks and inspiring checked for post, phase and count; spoils allotted by the
// way's posts and refused to others.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "ServerFixture.h"
#include "base/Clock.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild_combat.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/role.pb.h"
#include "protocol/team.pb.h"
#include "standin/server/Core.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWars.h"

namespace test {
namespace {

class GuildWarTest : public StandinTest {
protected:
    // A Monday morning, before the week's signup.
    GuildWarTest() : _clock(1'767'000'000'000) {}
    const base::Clock* clock() const override { return &_clock; }

    void at(std::int64_t t) { _clock.setWall(t * 1000); }
    [[nodiscard]] std::int64_t week() const { return standin::warWeekStart(_clock.wallMs() / 1000); }

    static standin::RoleKey key(const WireClient& player) {
        return {static_cast<std::int64_t>(player.account), kNewestZone};
    }
    // A guild of the newest zone with these real players in it, the first its President.
    int guildOf(std::initializer_list<WireClient*> players, int lev = 3, int funds = 5000) {
        auto& core = server->core();
        standin::seedZoneGuilds(core, kNewestZone, 0);
        const std::string name = "Lantern Hold " + std::to_string(++_guilds);
        auto guild = core.shared<standin::Guilds>().found({.zone = kNewestZone, .name = name, .icon = 3, .lev = lev});
        guild.funds = funds;
        core.shared<standin::Guilds>().save(guild);
        int post = standin::post::kMaster;
        std::int64_t joined = 10;
        for (auto* player : players) {
            core.shared<standin::Guilds>().saveMember({guild.id, key(*player), post, joined++});
            post = standin::post::kCommon;
        }
        return guild.id;
    }
    static pb::guild_combat_entrance_rsp entrance(WireClient& player) {
        return player.call<pb::guild_combat_entrance_rsp>(pb::guild_combat_entrance_req());
    }
    static int signup(WireClient& player, const std::string& declaration = "Onward") {
        pb::guild_combat_signup_req request;
        request.set_declaration(declaration);
        return player.call<pb::guild_combat_signup_rsp>(request).ret();
    }

    base::ManualClock _clock;
    int _guilds = 0;
};

// The standing that the town's war button follows: the snapshot tells it, the reply after each turn of the war
// tells it once (a round's preparation and battle with the button's dot due, the pause without), and a signup
// reaches every member; the entrance's dot stands while the signup is open to a guild that has not signed up.
TEST_F(GuildWarTest, TheSnapshotAndEachTurnOfTheWarTellTheGuildsStanding) {
    auto a = newPlayer();
    auto b = newPlayer();
    auto outsider = newPlayer();
    const int guild = guildOf({a.get(), b.get()});
    ASSERT_EQ(developer(*a, "war rounds 3").ret(), pb::msg_ret::success);
    const auto rule = entrance(*a).rule();
    const auto told = [](WireClient& player) -> std::optional<pb::guild_combat_login_role> {
        const auto ext = heartbeat(player).ext();
        if (ext.combat_rule().is_filled() == 0) return std::nullopt;
        return ext.combat_rule().rule();
    };

    at(rule.signup_start() + 3060);
    const auto open = snapshot(*a).base_info().guild_role();
    EXPECT_EQ(open.guild_id(), guild);
    EXPECT_EQ(open.is_signup(), 0);
    EXPECT_EQ(open.entrance_green(), 1);
    EXPECT_TRUE(open.other_name().empty());
    EXPECT_EQ(open.rule().SerializeAsString(), rule.SerializeAsString());
    told(*b);  // the signup's turn
    EXPECT_FALSE(told(*b)) << "a turn is told once";

    ASSERT_EQ(signup(*a), pb::msg_ret::success);
    const auto signedUp = told(*b);
    ASSERT_TRUE(signedUp) << "the signup reaches every member";
    EXPECT_EQ(signedUp->is_signup(), 1);
    EXPECT_EQ(signedUp->entrance_green(), 0);
    EXPECT_FALSE(signedUp->other_name().empty()) << "a made-up guild meets it in the first round";
    EXPECT_EQ(signedUp->is_green(), 0);

    struct Turn {
        std::int64_t at;
        int green;
    };
    for (const auto& [when, green] :
         {Turn{rule.matches(0).ready_start() + 100, 1}, Turn{rule.matches(0).ready_end() + 10, 0},
          Turn{rule.matches(0).combat_start() + 10, 1}, Turn{rule.matches(1).ready_start() + 10, 1}}) {
        SCOPED_TRACE(when);
        at(when);
        const auto turned = told(*a);
        ASSERT_TRUE(turned);
        EXPECT_EQ(turned->guild_id(), guild);
        EXPECT_EQ(turned->is_signup(), 1);
        EXPECT_FALSE(turned->other_name().empty());
        EXPECT_EQ(turned->is_green(), green);
        EXPECT_FALSE(told(*a));
        EXPECT_EQ(snapshot(*a).base_info().guild_role().is_green(), green);
    }

    const auto none = snapshot(*outsider).base_info().guild_role();
    EXPECT_EQ(none.guild_id(), 0);
    EXPECT_EQ(none.is_signup(), 0);
    EXPECT_EQ(none.entrance_green(), 0);
}

TEST_F(GuildWarTest, RoundsRunBackToBackAndTheLastOneTurnsTheRuleToNextWeek) {
    auto a = newPlayer();
    guildOf({a.get()});
    const std::int64_t monday = week();
    for (const int rounds : {2, 6, 9}) {
        SCOPED_TRACE(rounds);
        ASSERT_EQ(developer(*a, "war rounds " + std::to_string(rounds)).ret(), pb::msg_ret::success);
        at(monday + 3600);
        const auto reply = entrance(*a);
        ASSERT_EQ(reply.ret(), pb::msg_ret::success);
        EXPECT_EQ(reply.server_time(), monday + 3600);
        const auto& rule = reply.rule();
        ASSERT_EQ(rule.matches_size(), rounds);
        EXPECT_LT(rule.signup_start(), rule.signup_end());
        EXPECT_EQ(rule.matches(0).ready_start(), rule.signup_end());
        for (int m = 0; m < rounds; ++m) {
            const auto& round = rule.matches(m);
            EXPECT_EQ(round.matches(), m + 1);
            EXPECT_GT(round.ready_end() - round.ready_start(), 3600);  // later preparations outlast the 3600 s
            EXPECT_LT(round.ready_end(), round.combat_start());
            EXPECT_LT(round.combat_start(), round.combat_end());
            if (m > 0) {
                EXPECT_EQ(round.ready_start(), rule.matches(m - 1).combat_end());
            }
        }
        EXPECT_LT(rule.matches(rounds - 1).combat_end(), monday + 7 * 86400);
    }
    EXPECT_EQ(developer(*a, "war rounds 10").ret(), pb::msg_ret::failed);
    EXPECT_EQ(developer(*a, "war rounds 1").ret(), pb::msg_ret::failed);

    // A whole week of three rounds: signed up, the rounds settled against made-up guilds.
    ASSERT_EQ(developer(*a, "war rounds 3").ret(), pb::msg_ret::success);
    at(monday + 3600);
    const auto rule = entrance(*a).rule();
    at(rule.signup_start() + 10);
    ASSERT_EQ(signup(*a), pb::msg_ret::success);
    at(rule.matches(0).ready_start() + 100);
    auto during = entrance(*a);
    EXPECT_EQ(during.is_signup(), 1);
    EXPECT_FALSE(during.other_info().name().empty()) << "the made-up guilds sign up by themselves";
    EXPECT_EQ(during.session_size(), 0);
    at(rule.matches(1).ready_start() + 100);
    EXPECT_EQ(entrance(*a).session_size(), 1);
    // After the last round: next week's rule, this week's results and final ranking.
    at(rule.matches(2).combat_end());
    const auto after = entrance(*a);
    EXPECT_EQ(after.rule().signup_start(), rule.signup_start() + 7 * 86400);
    EXPECT_EQ(after.session_size(), 3);
    EXPECT_GE(after.histort_size(), 4);
    EXPECT_EQ(after.histort_num(), 3);
    EXPECT_EQ(after.is_signup(), 0);
    // Up to next week's signup and through its first 3000 s the finished war stays.
    at(after.rule().signup_start() - 300);
    EXPECT_EQ(entrance(*a).session_size(), 3);
    at(after.rule().signup_start() + 100);
    const auto next = entrance(*a);
    EXPECT_EQ(next.session_size(), 3);
    EXPECT_GE(next.histort_size(), 4);
    EXPECT_EQ(next.rule().signup_start(), after.rule().signup_start());
}

TEST_F(GuildWarTest, SignupIsAnOfficersOnceWhileItIsOpenForAGuildOfLevelAndFunds) {
    auto a = newPlayer();
    auto b = newPlayer();
    auto low = newPlayer();
    auto poor = newPlayer();
    const int id = guildOf({a.get(), b.get()});
    guildOf({low.get()}, 1);
    guildOf({poor.get()}, 3, 999);
    const auto rule = entrance(*a).rule();
    at(rule.signup_start() - 10);
    EXPECT_EQ(signup(*a), pb::msg_ret::err_cfg_illegal) << "before signup opens";
    at(rule.signup_start() + 10);
    EXPECT_EQ(signup(*b), pb::msg_ret::err_guild_no_right);
    EXPECT_EQ(signup(*low), pb::msg_ret::err_not_enough_team_lev);
    EXPECT_EQ(signup(*poor), pb::msg_ret::err_not_enough_point);
    pb::guild_combat_signup_req request;
    request.set_declaration("We hold the bridge");
    const auto done = a->call<pb::guild_combat_signup_rsp>(request);
    ASSERT_EQ(done.ret(), pb::msg_ret::success);
    EXPECT_EQ(done.lists().guild_combat().declaration(), "We hold the bridge");
    EXPECT_EQ(server->core().shared<standin::Guilds>().find(id)->funds, 4000);
    EXPECT_EQ(signup(*a), pb::msg_ret::err_guild_signed_up) << "twice";
    const auto list = a->call<pb::guild_signup_name_list_rsp>(pb::guild_signup_name_list_req());
    EXPECT_EQ(list.lists_size(), done.signup_num());
    at(rule.signup_end());
    EXPECT_EQ(signup(*poor), pb::msg_ret::err_cfg_illegal) << "after signup";
}

TEST_F(GuildWarTest, AreasLocksAndInspiringAreCheckedByPostPhaseAndCount) {
    auto a = newPlayer();
    auto b = newPlayer();
    auto c = newPlayer();
    guildOf({a.get(), b.get(), c.get()});
    const auto rule = entrance(*a).rule();
    at(rule.signup_start() + 10);
    ASSERT_EQ(signup(*a), pb::msg_ret::success);
    const auto move = [](WireClient& by, const WireClient& whom, int area) {
        pb::guild_regional_req request;
        request.mutable_id()->set_uin(static_cast<std::int32_t>(whom.account));
        request.mutable_id()->set_channel_id(1);
        request.mutable_id()->set_zone_id(kNewestZone);
        request.set_regional(area);
        return by.call<pb::guild_regional_rsp>(request);
    };
    const auto lock = [](WireClient& by, const WireClient& whom) {
        pb::guild_check_team_req request;
        request.mutable_id()->set_uin(static_cast<std::int32_t>(whom.account));
        request.mutable_id()->set_channel_id(1);
        request.mutable_id()->set_zone_id(kNewestZone);
        return by.call<pb::guild_check_team_rsp>(request);
    };
    // Officers place teams from signup on, before any round is being prepared.
    EXPECT_EQ(move(*a, *b, 3).team().guild_regional(), 3);
    EXPECT_EQ(lock(*a, *b).check(), 1);
    EXPECT_EQ(lock(*a, *b).check(), 0);
    EXPECT_EQ(a->call<pb::guild_cheer_rsp>(pb::guild_cheer_req()).ret(), pb::msg_ret::err_cfg_illegal);
    at(rule.matches(0).ready_start() + 100);
    EXPECT_EQ(move(*b, *a, 1).ret(), pb::msg_ret::err_guild_no_right);
    const auto moved = move(*a, *b, 1);
    ASSERT_EQ(moved.ret(), pb::msg_ret::success);
    EXPECT_EQ(moved.team().guild_regional(), 1);
    EXPECT_GT(moved.team().regional_time(), 0);
    EXPECT_EQ(lock(*b, *a).ret(), pb::msg_ret::err_guild_no_right) << "only the President locks";
    const auto locked = lock(*a, *b);
    ASSERT_EQ(locked.ret(), pb::msg_ret::success);
    EXPECT_EQ(locked.check(), 1);
    EXPECT_EQ(move(*a, *b, 3).ret(), pb::msg_ret::err_guild_team_locked) << "a locked team stays";
    EXPECT_EQ(move(*a, *b, 0).ret(), pb::msg_ret::err_guild_team_locked) << "even for the Common Area";
    EXPECT_EQ(lock(*a, *b).check(), 0);
    EXPECT_EQ(move(*a, *b, 3).ret(), pb::msg_ret::success);
    // The first inspiring step gives the Power Area two places: a third team is refused, Common takes any.
    EXPECT_EQ(move(*a, *a, 3).ret(), pb::msg_ret::success);
    EXPECT_EQ(move(*a, *c, 3).ret(), pb::msg_ret::err_guild_area_full);
    EXPECT_EQ(move(*a, *a, 3).ret(), pb::msg_ret::success) << "a team already there is not counted twice";
    EXPECT_EQ(move(*a, *a, 0).ret(), pb::msg_ret::success);
    EXPECT_EQ(move(*a, *c, 3).ret(), pb::msg_ret::success) << "the place freed";
    EXPECT_EQ(move(*a, *c, 0).ret(), pb::msg_ret::success);
    const auto teams = a->call<pb::guild_change_team_rsp>(pb::guild_change_team_req());
    ASSERT_EQ(teams.team_size(), 3);
    for (const auto& team : teams.team()) {
        EXPECT_EQ(team.mrole().id().uin(), team.id().uin()) << "each war record names its own member";
        EXPECT_EQ(team.guild_regional(), team.id().uin() == static_cast<int>(b->account) ? 3 : 0);
    }
    // Each member inspires once; the guild's count grows.
    const auto first = b->call<pb::guild_cheer_rsp>(pb::guild_cheer_req());
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    EXPECT_EQ(first.lists().guild_combat().cheer_num(), 1);
    EXPECT_EQ(b->call<pb::guild_cheer_rsp>(pb::guild_cheer_req()).ret(), pb::msg_ret::err_not_enough_num);
    EXPECT_EQ(a->call<pb::guild_cheer_rsp>(pb::guild_cheer_req()).lists().guild_combat().cheer_num(), 2);
    EXPECT_EQ(entrance(*b).is_cheer(), 1);
    // The opponent's teams carry hit points; its first three stand in Protect, Power and Defense.
    const auto enemies = a->call<pb::guild_members_mrole_rsp>(pb::guild_members_mrole_req());
    ASSERT_EQ(enemies.ret(), pb::msg_ret::success);
    ASSERT_GE(enemies.other_team_size(), 3);
    EXPECT_EQ(enemies.other_team(0).guild_regional(), 1);
    for (const auto& team : enemies.other_team()) {
        ASSERT_GT(team.mrole().heroes_size(), 0);
        EXPECT_EQ(team.mrole().heroes(0).attrs_size(), 2);
    }
    // The pause before the battle and the battle close the areas and the locks; the attack list stays open.
    for (const std::int64_t t : {rule.matches(0).ready_end() + 5, rule.matches(0).combat_start() + 5}) {
        at(t);
        EXPECT_EQ(move(*a, *b, 0).ret(), pb::msg_ret::err_guild_areas_closed);
        EXPECT_EQ(lock(*a, *b).ret(), pb::msg_ret::err_guild_areas_closed);
    }
    EXPECT_EQ(a->call<pb::guild_dekaron_rsp>(pb::guild_dekaron_req()).ret(), pb::msg_ret::success);
    // The next round's preparation opens them again, and so does the time after the week's last battle.
    at(rule.matches(1).ready_start() + 5);
    EXPECT_EQ(move(*a, *b, 0).ret(), pb::msg_ret::success);
    at(rule.matches(rule.matches_size() - 1).combat_end() + 5);
    EXPECT_EQ(move(*a, *b, 2).ret(), pb::msg_ret::success);
    EXPECT_EQ(lock(*a, *b).ret(), pb::msg_ret::success);
}

// The situation lists a round's pairings, each with its winner, once the round's battle is over.
TEST_F(GuildWarTest, TheSituationListsTheRoundsWhoseBattleIsOver) {
    auto a = newPlayer();
    guildOf({a.get()});
    const auto rule = entrance(*a).rule();
    at(rule.signup_start() + 10);
    ASSERT_EQ(signup(*a), pb::msg_ret::success);
    const auto rounds = [&a] {
        pb::guild_service_situation_req request;
        request.set_type(1);
        const auto reply = a->call<pb::guild_service_situation_rsp>(request);
        EXPECT_EQ(reply.ret(), pb::msg_ret::success);
        std::set<int> listed;
        for (const auto& pairing : reply.session())
            listed.insert(pairing.session());
        return listed;
    };
    struct Case {
        std::int64_t t;
        std::set<int> listed;
    };
    for (const auto& c : {Case{rule.matches(0).ready_start() + 100, {}}, Case{rule.matches(0).combat_start() + 5, {}},
                          Case{rule.matches(0).combat_end() + 5, {1}}, Case{rule.matches(1).ready_start() + 5, {1}},
                          Case{rule.matches(1).combat_end() + 5, {1, 2}}}) {
        SCOPED_TRACE(c.t);
        at(c.t);
        EXPECT_EQ(rounds(), c.listed);
    }
}

class GuildWarChampionTest : public GuildWarTest {
protected:
    std::string role() const override { return "champion"; }
};

// A real member's war team is his defence formation, once saved, else his battle line, with that line's power.
TEST_F(GuildWarChampionTest, AMembersWarTeamIsHisDefenceLineWithItsPower) {
    auto a = newPlayer();
    guildOf({a.get()});
    const auto teamOf = [&a] {
        const auto teams = a->call<pb::guild_change_team_rsp>(pb::guild_change_team_req());
        EXPECT_EQ(teams.ret(), pb::msg_ret::success);
        return teams.team_size() == 1 ? teams.team(0).mrole() : pb::other_role_info();
    };
    const auto line = teamOf();
    ASSERT_GT(line.heroes_size(), 0) << "the battle line before any defence is saved";
    EXPECT_GT(line.fc(), 0);
    ASSERT_GT(line.heroes_size(), 1) << "the role's battle line needs more than its captain";
    // The defence: the captain alone, where he stands in the battle line.
    constexpr int kCaptain = 10000;
    pb::team_update_req save;
    save.set_type(pb::team_info_type::guild_combat_def);
    auto& placed = *save.add_combat_heroes();
    for (const auto& hero : line.heroes())
        if (hero.base_id() == kCaptain) placed.set_pos(hero.pos());
    placed.set_hero_id(kCaptain);
    ASSERT_EQ(a->call<pb::team_update_rsp>(save).ret(), pb::msg_ret::success);
    const auto defence = teamOf();
    ASSERT_EQ(defence.heroes_size(), 1);
    EXPECT_EQ(defence.heroes(0).base_id(), placed.hero_id());
    EXPECT_EQ(defence.heroes(0).pos(), placed.pos());
    EXPECT_GT(defence.fc(), 0);
    EXPECT_LT(defence.fc(), line.fc()) << "the captain alone is weaker than the whole line";
}

// The cooldown after an attack is read from the table as the client reads it: the row of the count, the first
// row below the table, and the table's highest beyond it or in a gap.
TEST(GuildWarCooldown, ACountWithoutARowTakesTheClientsRow) {
    const std::map<int, std::int64_t> gapped = {{2, 60}, {3, 120}, {6, 600}, {8, 900}};
    struct Case {
        int attacks;
        std::int64_t cooldown;
    };
    for (const auto& c : {Case{0, 60}, Case{1, 60}, Case{2, 60}, Case{3, 120}, Case{4, 900}, Case{5, 900}, Case{6, 600},
                          Case{7, 900}, Case{8, 900}, Case{40, 900}})
        EXPECT_EQ(standin::warCooldown(gapped, c.attacks), c.cooldown) << c.attacks << " attacks";
    EXPECT_EQ(standin::warCooldown({}, 3), 0);
}

TEST_F(GuildWarTest, SpoilsOfAWonRoundGoByTheWaysPostsAndAlone) {
    auto a = newPlayer();
    auto b = newPlayer();
    guildOf({a.get(), b.get()});
    ASSERT_EQ(developer(*a, "war rounds 2").ret(), pb::msg_ret::success);
    const auto rule = entrance(*a).rule();
    at(rule.signup_start() + 10);
    ASSERT_EQ(signup(*a), pb::msg_ret::success);
    // The guild attacks nobody: it loses round 1 and has no spoils.
    at(rule.matches(0).combat_end() + 10);
    auto spoils = a->call<pb::guild_spoils_reward_rsp>(pb::guild_spoils_reward_req());
    ASSERT_EQ(spoils.ret(), pb::msg_ret::success);
    EXPECT_EQ(spoils.spoils_size(), 0);
    EXPECT_EQ(spoils.gain_way(), 1);
    const auto change = [](WireClient& by, int way) {
        pb::guild_change_gain_way_req request;
        request.set_gain_way(way);
        return by.call<pb::guild_change_gain_way_rsp>(request).ret();
    };
    EXPECT_EQ(change(*b, 2), pb::msg_ret::err_guild_no_right);
    EXPECT_EQ(change(*a, 4), pb::msg_ret::err_cfg_illegal);
    EXPECT_EQ(change(*a, 2), pb::msg_ret::success);
    const auto scores = a->call<pb::guild_members_integral_rsp>(pb::guild_members_integral_req());
    EXPECT_EQ(scores.integral_size(), 0) << "members who never fought have no war scores";
    const auto report = a->call<pb::guild_combat_results_rsp>([&] {
        pb::guild_combat_results_req request;
        request.set_id(static_cast<int>(server->core().shared<standin::Guilds>().memberOf(key(*a))->guildId));
        request.set_type(1);
        return request;
    }());
    ASSERT_EQ(report.ret(), pb::msg_ret::success);
    ASSERT_EQ(report.session_size(), 1);
    EXPECT_EQ(report.session(0).is_combat_rest(), 0);
    // Nothing to give: a gift of no spoil is refused, and a member has no right under way 1 or 2.
    pb::guild_spoils_gain_req gift;
    gift.mutable_role_id()->set_uin(static_cast<std::int32_t>(b->account));
    gift.mutable_role_id()->set_channel_id(1);
    gift.mutable_role_id()->set_zone_id(kNewestZone);
    gift.set_id(1);
    EXPECT_EQ(b->call<pb::guild_spoils_gain_rsp>(gift).ret(), pb::msg_ret::err_guild_no_right);
    EXPECT_EQ(a->call<pb::guild_spoils_gain_rsp>(gift).ret(), pb::msg_ret::err_item_illegal);
    // Two spoils won: the President gives one under way 2; a member is given one only once; under way 3 nobody
    // gives; a spoil left a whole day goes by itself to the best member without one.
    const int id = static_cast<int>(server->core().shared<standin::Guilds>().memberOf(key(*a))->guildId);
    auto& wars = server->core().shared<standin::GuildWars>();
    auto doc = wars.load(kNewestZone);
    const std::int64_t now = _clock.wallMs() / 1000;
    doc["spoils"][std::to_string(id)]["items"] = {{{"id", 1}, {"base", 40011}, {"qty", 1}, {"at", now}},
                                                  {{"id", 2}, {"base", 40011}, {"qty", 1}, {"at", now - 100}}};
    wars.save(kNewestZone, doc);
    EXPECT_EQ(b->call<pb::guild_spoils_gain_rsp>(gift).ret(), pb::msg_ret::err_guild_no_right);
    const auto given = a->call<pb::guild_spoils_gain_rsp>(gift);
    ASSERT_EQ(given.ret(), pb::msg_ret::success);
    ASSERT_EQ(given.spoils_size(), 1);
    EXPECT_EQ(given.spoils(0).id(), 2);
    gift.set_id(2);
    EXPECT_EQ(a->call<pb::guild_spoils_gain_rsp>(gift).ret(), pb::msg_ret::err_not_enough_num) << "b has one";
    ASSERT_EQ(change(*a, 3), pb::msg_ret::success);
    gift.mutable_role_id()->set_uin(static_cast<std::int32_t>(a->account));
    EXPECT_EQ(a->call<pb::guild_spoils_gain_rsp>(gift).ret(), pb::msg_ret::err_guild_no_right) << "automatic";
    at(now + 86400);
    EXPECT_EQ(a->call<pb::guild_spoils_reward_rsp>(pb::guild_spoils_reward_req()).spoils_size(), 0);
    const auto log = a->call<pb::guild_spoils_log_rsp>(pb::guild_spoils_log_req());
    ASSERT_EQ(log.log_size(), 2);
    EXPECT_EQ(log.log(0).gain_way(), "President");
    EXPECT_EQ(log.log(1).gain_way(), "System");
    const auto mails = b->call<pb::mail_fetch_rsp>(pb::mail_fetch_req());
    ASSERT_EQ(mails.ret(), pb::msg_ret::success);
    EXPECT_TRUE(std::any_of(mails.mails().begin(), mails.mails().end(), [](const pb::mail_info& mail) {
        return mail.items_size() == 1 && mail.items(0).item_base_id() == 40011;
    })) << "the spoil comes by mail";

    const auto world = a->call<pb::guild_combat_world_rank_rsp>(pb::guild_combat_world_rank_req());
    ASSERT_EQ(world.ret(), pb::msg_ret::success);
    EXPECT_GE(world.rank_size(), 4);
    EXPECT_EQ(world.rank(0).now_rank(), 1U);
    for (const auto& row : world.rank())
        EXPECT_GE(row.quarter_top_rank(), 1U) << row.name() << " has a best place, its first war under way too";
    const auto season = a->call<pb::guild_combat_this_season_rsp>(pb::guild_combat_this_season_req());
    EXPECT_EQ(season.rank_size(), world.rank_size());
}

}  // namespace
}  // namespace test
