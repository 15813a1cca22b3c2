// The Sky Altar on the stand-in server, over the wire: twelve keepers of rising strength in station order with the
// hit points of every hero, the station to fight next alone open, a won battle that beats its keeper and opens the
// next, a lost one whose keeper keeps what it lost and whose fallen line cannot fight again, the Sky Altar's own
// line with the hit points each hero kept, resets within the VIP level's allowance, and the ranking.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "common/Masking.h"

#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/glory.pb.h"
#include "protocol/team.pb.h"
#include "standin/Battles.h"
#include "standin/ServerFixture.h"

namespace test {
namespace {

class GloryTest : public StandinTest {
protected:
    static pb::combat_start_rsp fight(WireClient& player, int station) {
        return player.call<pb::combat_start_rsp>(battleStart(pb::combat_info::glory, 23000, station));
    }

    // The result as the client reports it: every hero of both sides with what it has left.
    static pb::combat_result_rsp finish(WireClient& player, const pb::combat_start_rsp& started, bool won,
                                        int targetHpLeft) {
        auto request = battleResult(started.rand_seed(), won ? 1 : 0, won ? 0 : 1);
        auto& result = *request.mutable_combat_result();
        for (const auto& hero : started.self_info().heroes()) {
            auto& mine = *result.add_self_heroes();
            mine.set_hero_id(hero.hero_id());
            mine.set_molecular(won ? 500 : 0);
            mine.set_denominator(1000);
        }
        for (const auto& hero : started.target().heroes()) {
            auto& theirs = *result.add_target_heroes();
            theirs.set_hero_id(hero.base_id());
            theirs.set_molecular(targetHpLeft);
            theirs.set_denominator(1000);
        }
        return player.call<pb::combat_result_rsp>(request);
    }
};

TEST_F(GloryTest, TwelveKeepersInOrderAndOnlyTheNextStationOpen) {
    auto player = newPlayer();
    const auto state = player->call<pb::glory_info_rsp>(pb::glory_info_req());
    ASSERT_EQ(state.ret(), pb::msg_ret::success);
    EXPECT_EQ(state.now_pass(), 1U);
    EXPECT_EQ(state.clearance(), 0U);
    EXPECT_EQ(state.num(), 0U);
    ASSERT_EQ(state.targets_size(), 12);
    for (int i = 0; i < 12; ++i) {
        const auto& station = state.targets(i);
        EXPECT_EQ(station.pass(), i + 1);
        EXPECT_EQ(station.other_hp_size(), station.targets().heroes_size()) << "a share for every hero";
        for (const auto& hp : station.other_hp())
            EXPECT_EQ(hp.molecular(), hp.denominator());
    }
    EXPECT_LE(state.targets(0).targets().fc(), state.targets(11).targets().fc()) << "rising strength";
    EXPECT_FALSE(state.hero_id().empty());
    EXPECT_EQ(fight(*player, 2).ret(), pb::msg_ret::err_combat_start) << "only the next station opens";

    // A won battle beats the keeper and opens the next station; the ranking counts the station.
    auto started = fight(*player, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    auto result = finish(*player, started, true, 0);
    ASSERT_EQ(result.ret(), pb::msg_ret::success);
    const auto after = player->call<pb::glory_info_rsp>(pb::glory_info_req());
    EXPECT_EQ(after.now_pass(), 2U);
    for (const auto& hp : after.targets(0).other_hp())
        EXPECT_EQ(hp.denominator(), 0);

    // A lost battle: the keeper keeps what it lost, the station stays, and the change rides on the result.
    started = fight(*player, 2);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    result = finish(*player, started, false, 250);
    ASSERT_EQ(result.ret(), pb::msg_ret::success);
    ASSERT_GT(result.ext().glory_info().is_filled(), 0);
    EXPECT_EQ(result.ext().glory_info().targets().pass(), 2);
    for (const auto& hp : result.ext().glory_info().targets().other_hp())
        EXPECT_EQ(hp.molecular(), 250);
    for (const auto& hp : result.ext().glory_info().my_hp())
        EXPECT_EQ(hp.molecular(), 0) << "the formation fell";
    const auto again = player->call<pb::glory_info_rsp>(pb::glory_info_req());
    EXPECT_EQ(again.now_pass(), 2U);
    EXPECT_EQ(again.targets(1).other_hp(0).molecular(), 250);
    // The fresh role's one hero has fallen: its line cannot fight until a reset.
    EXPECT_EQ(fight(*player, 2).ret(), pb::msg_ret::err_combat_no_hero_set);

    const auto ranking = player->call<pb::glory_rank_info_rsp>(pb::glory_rank_info_req());
    ASSERT_EQ(ranking.ret(), pb::msg_ret::success);
    ASSERT_FALSE(ranking.ranks().empty());
    for (const auto& entry : ranking.ranks()) {
        EXPECT_GE(entry.win_num(), 1);
        EXPECT_LE(entry.win_num(), 12);
    }

    // A fresh role may reset once a day (its VIP level's allowance): the run starts again at full health.
    const auto reset = player->call<pb::glory_resetting_rsp>(pb::glory_resetting_req());
    ASSERT_EQ(reset.ret(), pb::msg_ret::success);
    EXPECT_EQ(reset.now_pass(), 1U);
    EXPECT_EQ(reset.num(), 1U);
    EXPECT_TRUE(reset.my_hp().empty());
    EXPECT_EQ(player->call<pb::glory_resetting_rsp>(pb::glory_resetting_req()).ret(), pb::msg_ret::err_not_enough_num);
}

// The champion's Sky Altar line is not its normal one: the battle sends the heroes of the Sky Altar's line, each
// with the share of its hit points that it kept from its last battle there.
class GloryLineTest : public GloryTest {
protected:
    std::string role() const override { return "champion"; }
};

TEST_F(GloryLineTest, TheLineFightsWithTheHitPointsThatEachHeroKept) {
    auto player = newPlayer();
    pb::team_update_req line;
    line.set_type(pb::glory);
    for (auto [pos, id] : {std::pair{6, 10001}, std::pair{1, 10002}}) {
        auto& hero = *line.add_combat_heroes();
        hero.set_pos(pos);
        hero.set_hero_id(id);
    }
    ASSERT_EQ(player->call<pb::team_update_rsp>(line).ret(), pb::msg_ret::success);
    const auto heroesOf = [](const pb::combat_start_rsp& started) {
        std::map<int, std::map<int, double>> heroes;
        for (const auto& hero : started.self_info().heroes())
            for (const auto& attr : hero.attrs())
                heroes[hero.hero_id()][attr.name()] =
                    common::unmaskValue(attr.val(), started.encrypt_mask()).value_or(-1);
        return heroes;
    };
    auto started = fight(*player, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    auto heroes = heroesOf(started);
    ASSERT_EQ(heroes.size(), 2U) << "the battle does not send the Sky Altar's line";
    ASSERT_TRUE(heroes.contains(10001) && heroes.contains(10002));
    EXPECT_EQ(heroes[10001][pb::hp], heroes[10001][pb::hp_max]);

    // Won, though one fell and the other kept three fifths.
    const auto report = [&](const pb::combat_start_rsp& battle, int outcome,
                            std::initializer_list<std::pair<int, int>> left) {
        auto request = battleResult(battle.rand_seed(), outcome, outcome == 1 ? 0 : 1);
        for (auto [id, hp] : left) {
            auto& mine = *request.mutable_combat_result()->add_self_heroes();
            mine.set_hero_id(id);
            mine.set_molecular(hp);
            mine.set_denominator(1000);
        }
        return player->call<pb::combat_result_rsp>(request).ret();
    };
    const auto kept = [&] {
        std::map<int, std::pair<int, int>> shares;
        const auto state = player->call<pb::glory_info_rsp>(pb::glory_info_req());
        for (const auto& hp : state.my_hp())
            shares[hp.hero_id()] = {hp.molecular(), hp.denominator()};
        return shares;
    };
    ASSERT_EQ(report(started, 1, {{10001, 0}, {10002, 600}}), pb::msg_ret::success);
    EXPECT_EQ(kept(), (std::map<int, std::pair<int, int>>{{10001, {0, 1000}}, {10002, {600, 1000}}}));

    started = fight(*player, 2);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    heroes = heroesOf(started);
    EXPECT_EQ(heroes[10001][pb::hp], 0);
    EXPECT_EQ(heroes[10002][pb::hp], std::floor(heroes[10002][pb::hp_max] * 0.6));

    // Lost: the line falls whole, though its last hero had hit points left when the battle ended.
    ASSERT_EQ(report(started, 0, {{10002, 300}}), pb::msg_ret::success);
    EXPECT_EQ(kept(), (std::map<int, std::pair<int, int>>{{10001, {0, 1000}}, {10002, {0, 0}}}));
    EXPECT_EQ(fight(*player, 2).ret(), pb::msg_ret::err_combat_no_hero_set) << "a fallen line fights";
}

}  // namespace
}  // namespace test
