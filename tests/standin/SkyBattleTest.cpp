// The sky war on the stand-in server: the client applies none of the changes that a sky war reply would carry, so
// its replies carry none and a role's queued changes wait for its next reply of another kind.

#include <gtest/gtest.h>

#include "protocol/error_code.pb.h"
#include "protocol/sky_battle.pb.h"
#include "standin/ServerFixture.h"

namespace test {
namespace {

using SkyBattleTest = StandinTest;

TEST_F(SkyBattleTest, ItsRepliesCarryNoAttachedChanges) {
    auto player = newPlayer();
    const auto info = player->call<pb::sky_battle_info_rsp>(pb::sky_battle_info_req{});
    ASSERT_EQ(info.ret(), pb::msg_ret::success);
    EXPECT_FALSE(info.has_ext());
    pb::sky_battle_rank_req ranking;
    ranking.set_rank_type(1);
    const auto ranks = player->call<pb::sky_battle_rank_rsp>(ranking);
    ASSERT_EQ(ranks.ret(), pb::msg_ret::success);
    EXPECT_FALSE(ranks.has_ext());
    // The next reply of another kind carries what waited, the server's time among it.
    EXPECT_TRUE(heartbeat(*player).ext().system_info().is_filled());
}

}  // namespace
}  // namespace test
