// The arena on the stand-in server, spoken to over the wire: the standing with three opponents above the player,
// the answers of the purchases, and challenges of one rank by two players at once, which the ladder settles one
// after the other as it then stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "protocol/arena.pb.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/team.pb.h"
#include "standin/Battles.h"
#include "standin/ServerFixture.h"
#include "standin/server/Core.h"
#include "standin/server/arena/ArenaLadder.h"

namespace test {
namespace {

class ArenaTest : public StandinTest {
protected:
    static pb::arena_info_rsp standing(WireClient& player) {
        return player.call<pb::arena_info_rsp>(pb::arena_info_req());
    }

    static pb::arena_reset_challenge_rsp reset(WireClient& player, int type) {
        pb::arena_reset_challenge_req request;
        request.set_type(type);
        return player.call<pb::arena_reset_challenge_rsp>(request);
    }

    static pb::combat_start_rsp challenge(WireClient& player, std::int64_t uin) {
        pb::combat_start_req request;
        request.mutable_info()->set_type(pb::combat_info::arena);
        request.mutable_info()->set_dun_id(22000);
        request.mutable_info()->set_dun_difficulty(1);
        request.mutable_info()->mutable_target_id()->set_uin(static_cast<std::uint64_t>(uin));
        request.mutable_info()->mutable_target_id()->set_channel_id(1);
        request.mutable_info()->mutable_target_id()->set_zone_id(kNewestZone);
        return player.call<pb::combat_start_rsp>(request);
    }

    static pb::combat_result_rsp finish(WireClient& player, std::int32_t seed, bool won) {
        return player.call<pb::combat_result_rsp>(battleResult(seed, won ? 1 : 2));
    }

    // Every rank of the zone's ladder, by rank: each held once, none missing from 1 to the last.
    std::map<int, std::int64_t> ladder() {
        std::map<int, std::int64_t> held;
        for (const auto& place : server->core().shared<standin::ArenaLadder>().top(kNewestZone, 1000)) {
            EXPECT_FALSE(held.contains(place.rank)) << "rank " << place.rank << " held twice";
            held[place.rank] = place.role.account;
        }
        int expected = 1;
        for (const auto& [rank, account] : held)
            EXPECT_EQ(rank, expected++) << "a rank lost";
        return held;
    }
};

TEST_F(ArenaTest, TheStandingOffersThreeOpponentsAboveThePlayerAndNeverRidesOnTheirAnswer) {
    auto player = newPlayer();
    const auto info = standing(*player);
    ASSERT_EQ(info.ret(), pb::msg_ret::success);
    EXPECT_EQ(info.rank(), 61) << "below the sixty made-up players";
    EXPECT_EQ(info.history_rank(), 61);
    EXPECT_EQ(info.left_num(), 5);
    EXPECT_EQ(info.reset_num(), 0);
    ASSERT_EQ(info.targets_size(), 3);
    std::set<int> ranks;
    for (const auto& target : info.targets()) {
        EXPECT_LT(target.rank(), info.rank());
        EXPECT_FALSE(target.heroes().empty());
        ranks.insert(target.rank());
    }
    EXPECT_EQ(ranks.size(), 3U);

    // A challenge queues the arena record; the answer of new opponents keeps it back for the next reply.
    const auto started = challenge(*player, info.targets(0).id().uin());
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    const auto result = finish(*player, started.rand_seed(), false);
    ASSERT_EQ(result.ret(), pb::msg_ret::success);
    ASSERT_TRUE(result.ext().arena_info().is_filled() > 0);
    EXPECT_EQ(result.ext().arena_info().left_num(), 4);
    EXPECT_GT(result.ext().arena_info().cooldown_time(), 0);
    EXPECT_EQ(result.ext().arena_info().rank(), 61) << "a defeat keeps the rank";
    const auto fresh = reset(*player, 3);
    ASSERT_EQ(fresh.ret(), pb::msg_ret::success);
    EXPECT_EQ(fresh.targets_size(), 3);
    EXPECT_FALSE(fresh.ext().has_arena_info());

    // In the cooldown no challenge starts, and a free challenge left cannot be bought; below the VIP level whose
    // privilege clears the cooldown, clearing it costs 10 diamonds.
    EXPECT_EQ(challenge(*player, info.targets(1).id().uin()).ret(), pb::msg_ret::err_in_cooldown);
    EXPECT_EQ(reset(*player, 1).ret(), pb::msg_ret::err_not_enough_num);
    const auto diamonds = snapshot(*player).base_info().assets().gold();
    const auto cleared = reset(*player, 2);
    ASSERT_EQ(cleared.ret(), pb::msg_ret::success);
    EXPECT_EQ(cleared.cooldown_time(), 0);
    EXPECT_EQ(cleared.assets().gold(), diamonds - 10);
    EXPECT_EQ(challenge(*player, info.targets(1).id().uin()).ret(), pb::msg_ret::success);
}

// Two players challenge the holder of one rank in the same step and both win: the first result takes the rank;
// the second is judged by the ladder as it then stands. Whatever the order, no rank is held twice or lost, and
// each player's standing is the ladder's.
TEST_F(ArenaTest, TwoChallengesOfOneRankSettleOneAfterTheOther) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        auto a = newPlayer();
        auto b = newPlayer();
        const auto infoA = standing(*a);
        const auto infoB = standing(*b);
        ASSERT_LT(infoA.rank(), infoB.rank());
        // The target: a made-up player just above both.
        const int targetRank = infoA.rank() - 1 - round;
        const auto held = ladder();
        const auto target = held.at(targetRank);
        const auto startA = challenge(*a, target);
        const auto startB = challenge(*b, target);
        ASSERT_EQ(startA.ret(), pb::msg_ret::success);
        ASSERT_EQ(startB.ret(), pb::msg_ret::success);
        // The later-ranked one's result comes first in odd rounds.
        WireClient* first = round % 2 ? b.get() : a.get();
        WireClient* second = round % 2 ? a.get() : b.get();
        const auto firstSeed = round % 2 ? startB.rand_seed() : startA.rand_seed();
        const auto secondSeed = round % 2 ? startA.rand_seed() : startB.rand_seed();
        const auto firstResult = finish(*first, firstSeed, true);
        const auto secondResult = finish(*second, secondSeed, true);
        ASSERT_EQ(firstResult.ret(), pb::msg_ret::success);
        ASSERT_EQ(secondResult.ret(), pb::msg_ret::success);
        EXPECT_EQ(firstResult.ext().arena_info().rank(), targetRank) << "the first win takes the rank";

        // Each player's standing is the ladder's: the real players hold exactly the ranks that they are told.
        const auto after = ladder();
        std::set<int> told{standing(*a).rank(), standing(*b).rank()};
        std::set<int> real;
        for (const auto& [rank, account] : after)
            if (account < 900001) real.insert(rank);
        EXPECT_TRUE(std::includes(real.begin(), real.end(), told.begin(), told.end()));
        EXPECT_EQ(secondResult.ext().arena_info().rank(), standing(*second).rank());
        // The first winner holds the target's rank; the holder went down.
        EXPECT_LT(after.at(targetRank), 900001);
        int targetNow = 0;
        for (const auto& [rank, account] : after)
            if (account == target) targetNow = rank;
        EXPECT_GT(targetNow, targetRank);
    }
}

// The arena's challenge fights with the arena's attack line, which the player sets in the formation window that the
// challenge opens, and not with the normal line.
class ArenaLineTest : public ArenaTest {
protected:
    std::string role() const override { return "champion"; }
};

TEST_F(ArenaLineTest, TheChallengeFightsWithTheArenaAttackLine) {
    auto player = newPlayer();
    const auto heroesOf = [](const pb::combat_start_rsp& started) {
        std::set<int> heroes;
        for (const auto& hero : started.self_info().heroes())
            heroes.insert(hero.hero_id());
        return heroes;
    };
    pb::team_update_req line;
    line.set_type(pb::arena_atk);
    for (auto [pos, id] : {std::pair{6, 10001}, std::pair{1, 10002}}) {
        auto& hero = *line.add_combat_heroes();
        hero.set_pos(pos);
        hero.set_hero_id(id);
    }
    ASSERT_EQ(player->call<pb::team_update_rsp>(line).ret(), pb::msg_ret::success);
    const auto started = challenge(*player, standing(*player).targets(0).id().uin());
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    // The champion's normal line holds five heroes, these two among them.
    EXPECT_EQ(heroesOf(started), (std::set<int>{10001, 10002})) << "the arena's own line does not fight";
}

}  // namespace
}  // namespace test
