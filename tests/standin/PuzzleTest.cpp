/*
 * Plays the puzzle dungeon over the wire as a client and checks the server's replies about
 * movement, chests, battles and hints. A move takes two requests, a step in a direction and then a
 * stand on the new cell, and the helpers send both for difficulty 1. Each test starts with its own
 * new player, and its requests build on one another, so their order matters.
 */
#include "Battles.h"
#include "ServerFixture.h"
#include "protocol/combat.pb.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"

namespace test {
namespace {

// The sample puzzle map of difficulty 1: the start on line 3; cells 1107 and 1108 to its right, a wall after
// 1108; 1114 below 1108, the chest 1115 right of it and the monster 1109 (battle 26001) above the chest.
class PuzzleTest : public StandinTest {
protected:
    std::string role() const override { return "veteran"; }

    // Asks to move to the cell "to". In the calls below, direction 4 goes right (1107 to 1108) and
    // 2 goes down (1108 to 1114).
    static pb::puzzle_change_direction_rsp step(WireClient& player, int to, int direction) {
        pb::puzzle_change_direction_req request;
        request.set_id(to);
        request.set_diff(1);
        request.set_direction(direction);
        return player.call<pb::puzzle_change_direction_rsp>(request);
    }
    static pb::puzzle_dungeon_mobile_lists_rsp standOn(WireClient& player, int id) {
        pb::puzzle_dungeon_mobile_lists_req request;
        request.set_id(id);
        request.set_diff(1);
        return player.call<pb::puzzle_dungeon_mobile_lists_rsp>(request);
    }
    // The fatal assertions need a void function and leave only this helper, so after a failed step
    // the calling test still runs on. The cell number is printed to tell which move failed.
    static void walk(WireClient& player, int to, int direction) {
        ASSERT_EQ(step(player, to, direction).ret(), pb::msg_ret::success) << to;
        ASSERT_EQ(standOn(player, to).ret(), pb::msg_ret::success) << to;
    }
    static pb::dungeon_puzzle_gain_prompt_rsp hint(WireClient& player, int id, int prompt) {
        pb::dungeon_puzzle_gain_prompt_req request;
        request.set_id(id);
        request.set_diff(1);
        request.set_prompt(prompt);
        return player.call<pb::dungeon_puzzle_gain_prompt_rsp>(request);
    }
};

TEST_F(PuzzleTest, StepsGoOneCellAtATimePastNoWallAndTheStandIsKept) {
    auto player = newPlayer();
    const auto first = player->call<pb::dungeon_puzzle_rsp>(pb::dungeon_puzzle_req{});
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    EXPECT_EQ(first.coordinate_size(), 0);
    EXPECT_EQ(first.last_diff(), 1);
    EXPECT_EQ(step(*player, 1108, 4).ret(), pb::msg_ret::err_dungeon_leapfrog);  // two cells at once
    walk(*player, 1107, 4);
    walk(*player, 1108, 4);
    EXPECT_EQ(step(*player, 1109, 4).ret(), pb::msg_ret::err_dungeon_leapfrog);  // through the wall
    walk(*player, 1114, 2);
    // A monster stage is not stood on before it is won.
    EXPECT_EQ(standOn(*player, 1109).ret(), pb::msg_ret::err_dungeon_leapfrog);
    const auto again = player->call<pb::dungeon_puzzle_rsp>(pb::dungeon_puzzle_req{});
    ASSERT_EQ(again.coordinate_size(), 1);
    EXPECT_EQ(again.coordinate(0).now_lattice_id(), 1114);
    // The three cells walked, 1107, 1108 and 1114; the refused moves to 1108, 1109 and the
    // monster's cell added nothing.
    EXPECT_EQ(again.coordinate(0).mobile_size(), 3);
}

TEST_F(PuzzleTest, AChestOpensOnceAndAWonBattleMarksItsStageDone) {
    auto player = newPlayer();
    pb::puzzle_dungeon_box_reward_req chest;
    chest.set_id(1115);
    chest.set_diff(1);
    const auto opened = player->call<pb::puzzle_dungeon_box_reward_rsp>(chest);
    ASSERT_EQ(opened.ret(), pb::msg_ret::success);
    EXPECT_GE(opened.items_size(), 1);
    // A second opening gets the same error as a cell that holds no chest, so the code alone does
    // not tell the two apart.
    EXPECT_EQ(player->call<pb::puzzle_dungeon_box_reward_rsp>(chest).ret(), pb::msg_ret::err_cfg_illegal);
    chest.set_id(1109);  // a monster stage
    EXPECT_EQ(player->call<pb::puzzle_dungeon_box_reward_rsp>(chest).ret(), pb::msg_ret::err_cfg_illegal);

    const auto started = player->call<pb::combat_start_rsp>(battleStart(pb::combat_info::puzzle_dungeon, 26001));
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    // The result must carry the seed that the start reply gave; the 1 reports a win.
    ASSERT_EQ(player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1)).ret(), pb::msg_ret::success);
    const auto info = player->call<pb::dungeon_puzzle_rsp>(pb::dungeon_puzzle_req{});
    std::vector<int> done;
    for (const auto& id : info.introduction())
        done.push_back(id.id());
    // The comparison is sensitive to order: the chest was finished before the battle.
    EXPECT_EQ(done, (std::vector<int>{1115, 1109}));
    // The same stand is refused in the test above, where the battle was not won.
    EXPECT_EQ(standOn(*player, 1109).ret(), pb::msg_ret::success);
}

TEST_F(PuzzleTest, HintsAreBoughtInTurnAtTheirPrice) {
    auto player = newPlayer();
    EXPECT_EQ(hint(*player, 1109, 2).ret(), pb::msg_ret::err_cfg_illegal);
    const auto gold = hint(*player, 1109, 1);
    ASSERT_EQ(gold.ret(), pb::msg_ret::success);
    EXPECT_EQ(gold.prompt_info().prompt(), 1);
    const auto diamonds = hint(*player, 1109, 2);
    ASSERT_EQ(diamonds.ret(), pb::msg_ret::success);
    // Both balances are taken after payment, so their difference is the second hint's price alone:
    // 100 left after the first would mean 90 after the second.
    EXPECT_EQ(diamonds.assets().gold() + 10, gold.assets().gold());
    EXPECT_EQ(hint(*player, 1109, 2).ret(), pb::msg_ret::err_cfg_illegal);
    EXPECT_EQ(hint(*player, 1103, 1).ret(), pb::msg_ret::err_cfg_illegal);  // a plain cell has none
}

}  // namespace
}  // namespace test
