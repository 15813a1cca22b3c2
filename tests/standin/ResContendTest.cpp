// The resource dungeons on the server: a stage has one holder at a time, every player sees the same holder, the
// holder's store fills from its production rate up to a full store, and a gather empties it into the assets.

#include "ServerFixture.h"
#include "base/Clock.h"
#include "common/BattleChecksum.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "standin/server/rescontend/ResContend.h"

namespace test {
namespace {

// The sample vault 90000 produces 3600 gold an hour.
constexpr int kVault = 90000;

class ResContendServerTest : public StandinTest {
protected:
    const base::Clock* clock() const override { return &manual; }

    static pb::combat_result_rsp take(WireClient& player, int id) {
        pb::combat_start_req start;
        start.mutable_info()->set_type(pb::combat_info::res_dungeon);
        start.mutable_info()->set_dun_id(id);
        start.mutable_info()->set_dun_difficulty(1);
        const auto started = player.call<pb::combat_start_rsp>(start);
        EXPECT_EQ(started.ret(), pb::msg_ret::success);
        pb::combat_result_req result;
        auto& outcome = *result.mutable_combat_result();
        outcome.set_combat_result(1);
        outcome.set_dead_nums(0);
        outcome.set_rand_seed(started.rand_seed());
        outcome.set_checksum(common::battleResultChecksum(common::battleResultText(started.rand_seed(), 1, 0)));
        return player.call<pb::combat_result_rsp>(result);
    }
    static pb::res_dungeon_info state(WireClient& player, int id = kVault) {
        pb::res_dungeon_info_req request;
        request.set_base_id(id);
        const auto reply = player.call<pb::res_dungeon_info_rsp>(request);
        EXPECT_EQ(reply.ret(), pb::msg_ret::success);
        return reply.dun_info();
    }
    static pb::res_dungeon_pick_rsp gather(WireClient& player, int id = kVault) {
        pb::res_dungeon_pick_req request;
        request.set_base_id(id);
        return player.call<pb::res_dungeon_pick_rsp>(request);
    }
    mutable base::ManualClock manual{1767225600000};
};

TEST_F(ResContendServerTest, AStageHasOneHolderThatEveryPlayerSees) {
    auto first = newPlayer();
    auto second = newPlayer();
    const auto untaken = state(*first);
    EXPECT_EQ(untaken.status(), 0);
    EXPECT_EQ(untaken.lev(), 1);
    EXPECT_EQ(untaken.owner_id().uin(), 0);
    EXPECT_EQ(untaken.produce_rate(), 3600);
    EXPECT_EQ(untaken.can_change_dun(), 0);

    ASSERT_EQ(take(*first, kVault).ret(), pb::msg_ret::success);
    const auto held = state(*first);
    EXPECT_EQ(held.status(), 1);
    EXPECT_EQ(held.lev(), 2);
    const auto seen = state(*second);
    EXPECT_EQ(seen.status(), 2);
    EXPECT_EQ(seen.owner_id().uin(), held.owner_id().uin());
    EXPECT_EQ(seen.owner_name(), snapshot(*first).base_info().base().name());
    EXPECT_EQ(seen.own_time(), 0);  // what the holder gathered is its own
    EXPECT_EQ(seen.can_pick_res(), 0);

    // The second player takes it: the first sees it lost, and its level rose again.
    const auto taken = take(*second, kVault);
    ASSERT_EQ(taken.ret(), pb::msg_ret::success);
    EXPECT_GT(taken.res_rob_info().res(), 0);
    EXPECT_EQ(state(*first).status(), 2);
    EXPECT_EQ(state(*second).status(), 1);
    EXPECT_EQ(state(*second).lev(), 3);
    EXPECT_EQ(gather(*first).ret(), pb::msg_ret::err_illegal_target);
}

TEST_F(ResContendServerTest, TheStoreFillsUpToFullAndAGatherEmptiesItIntoTheGold) {
    auto player = newPlayer();
    ASSERT_EQ(take(*player, kVault).ret(), pb::msg_ret::success);
    EXPECT_EQ(gather(*player).ret(), pb::msg_ret::err_not_enough_num);  // nothing produced yet

    manual.advance(900 * 1000);
    const auto quarter = state(*player);
    EXPECT_EQ(quarter.own_time(), 900);
    EXPECT_EQ(quarter.can_pick_res(), 900);
    EXPECT_EQ(quarter.left_produce_time(), standin::kMaxProduceSeconds - 900);

    const auto coin = snapshot(*player).base_info().assets().coin();
    const auto picked = gather(*player);
    ASSERT_EQ(picked.ret(), pb::msg_ret::success);
    EXPECT_EQ(picked.assets().coin(), coin + 900);
    EXPECT_EQ(picked.dun_info().can_pick_res(), 0);
    EXPECT_EQ(picked.dun_info().own_time(), 900);  // held on

    manual.advance(std::int64_t{standin::kMaxProduceSeconds + 3600} * 1000);
    const auto full = state(*player);
    EXPECT_EQ(full.left_produce_time(), 0);
    EXPECT_EQ(full.can_pick_res(), standin::kMaxProduceSeconds);
}

TEST_F(ResContendServerTest, AStageThatIsNoResourceDungeonIsRefused) {
    auto player = newPlayer();
    pb::res_dungeon_info_req request;
    request.set_base_id(10001);
    EXPECT_EQ(player->call<pb::res_dungeon_info_rsp>(request).ret(), pb::msg_ret::err_cfg_illegal);
    EXPECT_EQ(gather(*player, 10001).ret(), pb::msg_ret::err_illegal_target);
    pb::res_dungeon_change_req change;
    change.set_base_id(kVault);
    EXPECT_EQ(player->call<pb::res_dungeon_change_rsp>(change).ret(), pb::msg_ret::err_illegal_target);
}

}  // namespace
}  // namespace test
