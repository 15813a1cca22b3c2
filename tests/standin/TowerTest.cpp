/*
 * Plays a climb through the tower's requests: opening a floor's door, fighting its battle,
 * claiming its chest and resetting. A battle takes two requests, and its result carries the seed
 * from the start's reply, so one helper joins them. The server runs on a clock that the test
 * advances by hand, which lets a ten-minute wait pass at once and be checked to the second.
 */
#include "Battles.h"
#include "ServerFixture.h"
#include "protocol/climbing.pb.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"

namespace test {
namespace {

// A role that has reached the tower, at VIP 0 (one reset a day), on the sample floors: Normal floor 1 is battle
// 21001 with chest 1101, floor 2 battle 21002 with no chest.
class TowerTest : public StandinTest {
protected:
    std::string role() const override { return "climber"; }
    const base::Clock* clock() const override { return &_clock; }

    static pb::climbing_icon_click_rsp state(WireClient& player) {
        return player.call<pb::climbing_icon_click_rsp>(pb::climbing_icon_click_req{});
    }
    static pb::combat_start_rsp start(WireClient& player, int battleId) {
        return player.call<pb::combat_start_rsp>(battleStart(pb::combat_info::climbing, battleId));
    }
    // Starts and settles a floor's battle: won without a fallen hero (three stars), or lost.
    static pb::combat_result_rsp fight(WireClient& player, int battleId, bool won) {
        const auto started = start(player, battleId);
        // gtest's ASSERT macros return without a value and so cannot stand in a function that
        // returns one. After a refused start the result is therefore still sent, and the caller
        // checks its code.
        EXPECT_EQ(started.ret(), pb::msg_ret::success);
        return player.call<pb::combat_result_rsp>(battleResult(started.rand_seed(), won ? 1 : 2));
    }
    // The floor and its battle are given separately so that a test can pair them wrongly, as floor
    // 1 with battle 21099. The difficulty stays at 1, the one that a new climb starts with.
    static pb::climbing_door_click_rsp door(WireClient& player, int floor, int battleId) {
        pb::climbing_door_click_req request;
        request.set_number(floor);
        request.set_climbing_id(battleId);
        request.set_diff(1);
        return player.call<pb::climbing_door_click_rsp>(request);
    }
    static pb::climbing_box_reward_rsp chest(WireClient& player, int id, int battleId) {
        pb::climbing_box_reward_req request;
        request.set_id(id);
        request.set_climbing_id(battleId);
        request.set_diff(1);
        return player.call<pb::climbing_box_reward_rsp>(request);
    }

    mutable base::ManualClock _clock{1767268800000};
};

TEST_F(TowerTest, AClimbMovesOnlyWithTheCurrentFloorsWin) {
    auto player = newPlayer();
    auto first = state(*player);
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    // `num` counts the resets: 0 here, and 1 after the reset in the last test. The number in
    // `id_diff` is the floor to be fought next.
    EXPECT_EQ(first.num(), 0);
    EXPECT_EQ(first.diff(), 1);
    EXPECT_EQ(first.id_diff().number(), 1u);
    EXPECT_EQ(first.id_diff().diff(), 1u);
    // A floor above the climb can be neither opened nor fought.
    EXPECT_EQ(door(*player, 2, 21002).ret(), pb::msg_ret::err_dungeon_leapfrog);
    EXPECT_EQ(start(*player, 21002).ret(), pb::msg_ret::err_dungeon_leapfrog);
    // Floor 1 is open, so this refusal is about the battle id, and its code differs from that of a
    // floor out of reach.
    EXPECT_EQ(door(*player, 1, 21099).ret(), pb::msg_ret::err_cfg_illegal);

    ASSERT_EQ(fight(*player, 21001, true).ret(), pb::msg_ret::success);
    const auto climbed = state(*player);
    EXPECT_EQ(climbed.id_diff().number(), 2u);
    // The win enters floor 1 in two lists: `today_lists`, which a reset empties, and `lists`,
    // which outlasts it.
    ASSERT_EQ(climbed.today_lists_size(), 1);
    EXPECT_EQ(climbed.today_lists(0).number(), 1u);
    EXPECT_EQ(climbed.today_lists(0).grade(), 3u);
    ASSERT_EQ(climbed.lists_size(), 1);
    // The first and the lowest clearer are the player now.
    const auto cleared = door(*player, 1, 21001);
    // The two names are compared with each other, so the test need not know what the player is
    // called.
    EXPECT_FALSE(cleared.first().role_name().empty());
    EXPECT_EQ(cleared.first().role_name(), cleared.lowest().role_name());
    EXPECT_EQ(cleared.time(), 0);
    // Floor 1 fought again moves nothing.
    ASSERT_EQ(fight(*player, 21001, true).ret(), pb::msg_ret::success);
    EXPECT_EQ(state(*player).id_diff().number(), 2u);
}

TEST_F(TowerTest, ALossCoolsTheFloorDownForTenMinutes) {
    auto player = newPlayer();
    ASSERT_EQ(fight(*player, 21001, true).ret(), pb::msg_ret::success);
    // Success means that the server accepted the result, not that the battle was won; the loss
    // shows in the cooldown.
    ASSERT_EQ(fight(*player, 21002, false).ret(), pb::msg_ret::success);
    const auto cooling = door(*player, 2, 21002);
    EXPECT_GT(cooling.time(), 0);
    EXPECT_EQ(start(*player, 21002).ret(), pb::msg_ret::err_in_cooldown);
    // One second short of ten minutes the floor is still closed. The next step makes it 599'000 +
    // 1'000 = 600'000 ms, and the floor opens at exactly that moment.
    _clock.advance(599'000);
    EXPECT_EQ(start(*player, 21002).ret(), pb::msg_ret::err_in_cooldown);
    _clock.advance(1'000);
    EXPECT_EQ(door(*player, 2, 21002).time(), 0);
    EXPECT_EQ(start(*player, 21002).ret(), pb::msg_ret::success);
}

TEST_F(TowerTest, AChestIsClaimedOnceAfterItsFloorIsWon) {
    auto player = newPlayer();
    // This is the right chest for the floor but the floor is not won yet, so the code is that of a
    // floor out of reach and not that of a wrong chest.
    EXPECT_EQ(chest(*player, 1101, 21001).ret(), pb::msg_ret::err_dungeon_leapfrog);
    ASSERT_EQ(fight(*player, 21001, true).ret(), pb::msg_ret::success);
    EXPECT_EQ(chest(*player, 1103, 21001).ret(), pb::msg_ret::err_cfg_illegal);  // another floor's chest
    // Taken after the win and before the claim, so that the entry in `box_lists` can be traced to
    // the claim.
    const auto before = state(*player);
    const auto claimed = chest(*player, 1101, 21001);
    ASSERT_EQ(claimed.ret(), pb::msg_ret::success);
    EXPECT_EQ(claimed.box_id(), 1101);
    ASSERT_GE(claimed.items_size(), 1);
    EXPECT_GT(claimed.items(0).quantity(), 0);
    EXPECT_GT(claimed.assets().climbing_integral(), 0u);
    EXPECT_EQ(chest(*player, 1101, 21001).ret(), pb::msg_ret::err_cfg_illegal);
    const auto after = state(*player);
    ASSERT_EQ(after.box_lists_size(), 1);
    EXPECT_EQ(after.box_lists(0).id(), 1101);
    EXPECT_EQ(before.box_lists_size(), 0);
}

TEST_F(TowerTest, AResetStartsAgainAtAnUnlockedDifficultyAsOftenAsTheVipLevelAllows) {
    auto player = newPlayer();
    ASSERT_EQ(fight(*player, 21001, true).ret(), pb::msg_ret::success);
    // Gives `box_lists` an entry, without which the check that the reset empties it would prove
    // nothing.
    ASSERT_EQ(chest(*player, 1101, 21001).ret(), pb::msg_ret::success);
    pb::climbing_resetting_req reset;
    reset.set_diff(2);
    // Difficulty 2 is not unlocked. The refusal must not use up the day's only reset, since the
    // next one has to succeed.
    EXPECT_EQ(player->call<pb::climbing_resetting_rsp>(reset).ret(), pb::msg_ret::err_cfg_illegal);
    reset.set_diff(1);
    const auto done = player->call<pb::climbing_resetting_rsp>(reset);
    ASSERT_EQ(done.ret(), pb::msg_ret::success);
    EXPECT_EQ(done.diff(), 1);
    const auto again = state(*player);
    EXPECT_EQ(again.num(), 1);
    EXPECT_EQ(again.id_diff().number(), 1u);
    EXPECT_EQ(again.today_lists_size(), 0);
    EXPECT_EQ(again.box_lists_size(), 0);
    EXPECT_EQ(again.lists_size(), 1);  // the stars stay
    // The clock has not moved, so this is a second reset on the same day.
    EXPECT_EQ(player->call<pb::climbing_resetting_rsp>(reset).ret(), pb::msg_ret::err_not_enough_num);
}

}  // namespace
}  // namespace test
