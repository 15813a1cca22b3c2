// The puzzle dungeon's model: its table, the grid and the steps it allows, the counts that open the
// difficulties, and the info, stand, hint, move and chest replies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../item/CatalogueFixture.h"
#include "base/Owner.h"
#include "framework/Notifier.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretLocalReader.h"
#include "model/secret/SecretNetTask.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"
#include "tables/ziv_puzzle_dungeon_data.pb.h"

namespace {

using model::SecretDataProxy;
using model::SecretNetTask;
namespace B = model::SecretBlockType;

// One line of one segment: the twelve lattice values.
void line(tbl::ziv_puzzle_dungeon_data& table, int diff, int segment, int number, std::array<int, 12> values,
          bool start = false) {
    // The protobuf row has twelve separate fields instead of a repeated one, so they are filled
    // one by one; values[0] becomes grid1, which the map later reports as column 1.
    auto* row = table.add_puzzle_dungeon_open_cfg_rows();
    row->set_diff_id(diff);
    row->set_map_id(segment);
    row->set_line(number);
    row->set_init_line(start ? 1 : 0);
    row->set_grid1(values[0]);
    row->set_grid2(values[1]);
    row->set_grid3(values[2]);
    row->set_grid4(values[3]);
    row->set_grid5(values[4]);
    row->set_grid6(values[5]);
    row->set_grid7(values[6]);
    row->set_grid8(values[7]);
    row->set_grid9(values[8]);
    row->set_grid10(values[9]);
    row->set_grid11(values[10]);
    row->set_grid12(values[11]);
}

// Loads a small hand-made puzzle table and hooks into the map's callbacks. Stages and walls share
// one lattice: on odd lines the odd columns hold stage ids and the even columns the walls between
// them, while even lines hold the walls between one line of stages and the next. A neighbouring
// stage is therefore two cells away, with the cell between deciding whether the step is allowed.
class SecretModelTest : public CatalogueFixture {
protected:
    // Difficulty 1: one segment, the start on line 3; on line 3 stages 11, 12, 13 with a wall between 12 and 13;
    // a wall under 11. Stage 12 is a monster, 13 a chest; 11 has three hints.
    SecretModelTest() {
        tbl::ziv_puzzle_dungeon_data table;
        for (int number = 1; number <= 7; ++number) {
            std::array<int, 12> values{};
            // Columns count from 1 and the array from 0, so the 1 at index 3 is the wall in column
            // 4, between stage 12 in column 3 and stage 13 in column 5.
            if (number == 3) values = {11, 0, 12, 1, 13, 0, 14, 0, 15, 0, 16, 1};
            if (number == 4) values = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            if (number % 2 == 1 && number != 3)
                for (int k = 0; k < 12; k += 2)
                    values[static_cast<std::size_t>(k)] = 100 * number + k + 1;
            line(table, 1, 1, number, values, number == 3);
        }
        // Adds a stage row for difficulty 1 and returns it, so that the caller can go on to add
        // hints. Only a monster stage gets a combat id: stage 12 has 912, the others 0.
        const auto stage = [&table](int id, int type, int style = 1) {
            auto* row = table.add_puzzle_dungeon_cfg_rows();
            row->set_dun_id(id);
            row->set_diff(1);
            row->set_dun_type(type);
            row->set_style(style);
            row->set_combat_id(type == model::SecretDungeonType::Monstor ? 900 + id : 0);
            return row;
        };
        auto* hinted = stage(11, model::SecretDungeonType::Normal, 7);
        hinted->set_prompt1("one");
        hinted->set_cost1("1;500");
        hinted->set_prompt2("");  // left out
        hinted->set_prompt3("three");
        stage(12, model::SecretDungeonType::Monstor, 2);
        stage(13, model::SecretDungeonType::Reward);
        for (auto* next : {table.add_puzzle_open_next_cfg_rows(), table.add_puzzle_open_next_cfg_rows()}) {
            next->set_diff(table.puzzle_open_next_cfg_rows_size());
            next->set_num(next->diff() == 1 ? 0 : 1);
        }
        model::SecretLocalReader::loadInProxy(table);
        // Two hooks stay empty because no test here looks at them. The net task is a singleton, so
        // these hooks stand until another setMapHooks call replaces them, as one test below does.
        SecretNetTask::getInstance().setMapHooks(
            {.updateGrid = {listener, "grid", [this](int id, int) { redrawn = id; }},
             .forcePosition = {},
             .forceRole = {},
             .showRules = {listener, "rules", [this] { ++rules; }}});
    }

    static SecretDataProxy& puzzle() { return SecretDataProxy::getInstance(); }
    static SecretNetTask& net() { return SecretNetTask::getInstance(); }

    base::Owner listener;
    // Holds the stage id from the latest grid update; the hook's second argument is ignored.
    int redrawn = 0;
    int rules = 0;
};

// Follows the table into the proxy: lines and columns become cells with positions, and stage rows
// become entries with pictures and hints. Column 0 holds the start cell, which is not among the
// twelve table values.
TEST_F(SecretModelTest, TheTableMakesTheGridItsStagesAndTheirHints) {
    auto& map = puzzle().getMapVo();
    EXPECT_EQ(map.getCurInitLine(), 3);
    EXPECT_EQ(map.getCurRow(), 7);
    EXPECT_EQ(map.getCurCol(), 12);
    const auto* start = puzzle().getMapGridVo(3, 0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->blockType, B::Start);
    EXPECT_FLOAT_EQ(start->y, 210);
    const auto* first = puzzle().getMapGridVo(3, 1);
    EXPECT_EQ(first->dunId, 11);
    EXPECT_FLOAT_EQ(first->x, 124);
    EXPECT_FLOAT_EQ(first->y, 210);
    EXPECT_EQ(puzzle().getMapGridVo(3, 4)->blockType, B::Board);
    EXPECT_EQ(puzzle().getMapGridVo(3, 4)->isView, 1);
    EXPECT_EQ(puzzle().getMapGridVo(4, 1)->boardSrc, "secret_board_2.png");
    EXPECT_EQ(puzzle().getMapGridVo(4, 2)->boardSrc, "");
    // Stage 0 is the start cell, stored last under it.
    EXPECT_EQ(puzzle().getMapGridVoById(0)->blockType, B::Start);
    const auto* hinted = puzzle().getDungeonVoById(11, 1);
    EXPECT_EQ(hinted->gridSrc, "secret_grid.png");  // a style without a picture
    EXPECT_EQ(puzzle().getDungeonVoById(12, 1)->gridSrc, "secret_grid3.png");
    // Hints keep their number from the table when an empty one is left out: the list has two
    // entries, under 1 and 3, and none under 2.
    ASSERT_EQ(hinted->promptList.size(), 2U);
    EXPECT_EQ(hinted->promptList.at(1).currency, 1);
    EXPECT_EQ(hinted->promptList.at(1).cost, 500);
    EXPECT_EQ(hinted->promptList.at(3).currency, 2);  // an empty price: free, in diamonds
    EXPECT_EQ(hinted->promptList.at(3).cost, 0);
}

// The arguments are the cell left, the cell aimed at and the cell between them. For a step to or
// from the start there is no cell between, so the target is passed twice.
TEST_F(SecretModelTest, StepsGoPastNoWallAndTheStartIsAlwaysReached) {
    EXPECT_TRUE(puzzle().isRunAble({3, 0}, {3, 1}, {3, 1}));
    EXPECT_TRUE(puzzle().isRunAble({3, 1}, {3, 0}, {3, 0}));
    EXPECT_TRUE(puzzle().isRunAble({3, 1}, {3, 3}, {3, 2}));
    EXPECT_FALSE(puzzle().isRunAble({3, 3}, {3, 5}, {3, 4}));  // the wall
    EXPECT_FALSE(puzzle().isRunAble({3, 1}, {5, 1}, {4, 1}));  // the wall below
    EXPECT_TRUE(puzzle().isRunAble({3, 3}, {5, 3}, {4, 3}));
    EXPECT_FALSE(puzzle().isRunAble({1, 1}, {-1, 1}, {0, 1}));  // off the map
}

TEST_F(SecretModelTest, TheCountsOpenTheDifficulties) {
    // The table has three stage rows for difficulty 1, yet the total is 1: the monster stage 12 is
    // the one that counts, as marking it done below shows.
    EXPECT_EQ(puzzle().getTotalDiffNum(1), 1);
    EXPECT_EQ(puzzle().getPassDiffNum(1), 0);
    EXPECT_EQ(puzzle().getCurMaxDiff(), 1);  // difficulty 1 needs none
    EXPECT_EQ(puzzle().getPassMaxDiff(), 1);
    // markDone takes the difficulty first and the stage second, the reverse of getDungeonVoById.
    puzzle().markDone(1, 12);
    EXPECT_EQ(puzzle().getPassDiffNum(1), 1);
    // Difficulty 1 has what 2 needs; 2 needs none for 3, which has no threshold.
    EXPECT_EQ(puzzle().getPassMaxDiff(), 0);
}

// The first reply has no coordinate, which makes it a first visit: the rules are shown and the
// player stands on stage 0, the start. The second brings a coordinate, so the rules counter stays
// at 1 and the stand moves to stage 11.
TEST_F(SecretModelTest, TheInfoReplyReplacesTheStandsAndAddsDoneMarksAndHints) {
    pb::dungeon_puzzle_rsp first;
    first.set_ret(pb::msg_ret::success);
    first.set_last_diff(1);
    EXPECT_EQ(test::deliver(first), 1u);
    EXPECT_EQ(rules, 1);  // a first visit
    EXPECT_EQ(puzzle().getMapVo().curStandPos[1].id, 0);

    pb::dungeon_puzzle_rsp again;
    again.set_ret(pb::msg_ret::success);
    again.set_last_diff(3);  // no map: the first is shown
    auto* where = again.add_coordinate();
    where->set_diff(1);
    where->set_now_lattice_id(11);
    where->add_mobile()->set_id(11);
    // This entry names only the stage, yet stage 12 of difficulty 1 ends up marked as done.
    again.add_introduction()->set_id(12);
    // A count of 1 marks hint 1 of stage 11 as bought and leaves hint 3 unbought.
    again.set_prompt_num(1);
    EXPECT_EQ(test::deliver(again), 1u);
    EXPECT_EQ(rules, 1);
    auto& map = puzzle().getMapVo();
    EXPECT_EQ(map.curDiff, 1);
    EXPECT_EQ(map.curStandPos[1].id, 11);
    EXPECT_EQ(map.hasBeenWayList[1].size(), 1U);
    EXPECT_EQ(puzzle().getDungeonVoById(12, 1)->isDone, 1);
    EXPECT_EQ(puzzle().getDungeonVoById(11, 1)->promptList.at(1).isBuy, 1);
    EXPECT_EQ(puzzle().getDungeonVoById(11, 1)->promptList.at(3).isBuy, 0);
    expectNoProblems = false;  // the main window has no row in a model test
}

// The info reply passes its attached changes on once the map is drawn, before the rules of a first visit.
TEST_F(SecretModelTest, TheInfoReplyAppliesItsAttachedChangesAfterTheMapAndBeforeTheRules) {
    test::HeardOrder order;
    order.hearChanges();
    order.hear(SecretEvent::UpdateScene, "map");
    order.hearWindow(CmdName::SecretView);
    // Replaces the fixture's hooks, so the rules call lands in the same list as the events and its
    // place among them can be compared.
    net().setMapHooks(
        {.updateGrid = {}, .forcePosition = {}, .forceRole = {}, .showRules = {listener, "rules", [&order] {
                                                                                   order.heard.emplace_back("rules");
                                                                               }}});
    pb::dungeon_puzzle_rsp first;
    first.set_ret(pb::msg_ret::success);
    first.set_last_diff(1);
    EXPECT_EQ(test::deliver(first), 1u);
    EXPECT_EQ(order.heard, (std::vector<std::string>{"open SecretView", "map", "changes", "rules"}));
    order.heard.clear();
    // The copy differs from the first reply by its coordinate alone, and that is enough to drop
    // "rules" from the end. Neither reply sets any attached changes, yet "changes" is heard both
    // times.
    pb::dungeon_puzzle_rsp again = first;
    again.add_coordinate()->set_diff(1);
    EXPECT_EQ(test::deliver(again), 1u);
    EXPECT_EQ(order.heard, (std::vector<std::string>{"open SecretView", "map", "changes"}));
}

// The reply carries no direction, so the one raised is remembered from the request. It also
// outlasts a refusal: the allowed reply arrives without a new request and still raises Right.
TEST_F(SecretModelTest, AMoveRaisesItsDirectionAndARefusalRaisesNothing) {
    int moved = 0;
    framework::Notifier::getInstance().regist(SecretEvent::Run,
                                              {listener, "run", [&moved](const int& direction) { moved = direction; }});
    net().requestSecretRun(11, 1, model::SecretDirection::Right);
    pb::puzzle_change_direction_rsp refused;
    refused.set_ret(pb::msg_ret::err_dungeon_leapfrog);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(moved, 0);
    pb::puzzle_change_direction_rsp allowed;
    allowed.set_ret(pb::msg_ret::success);
    auto* unlocked = allowed.add_prompt_info();
    unlocked->set_id(11);
    unlocked->set_diff(1);
    // Hint 3 is found by its table number; it is only the second entry in the list, since hint 2
    // was left out.
    unlocked->set_prompt(3);
    EXPECT_EQ(test::deliver(allowed), 1u);
    EXPECT_EQ(moved, model::SecretDirection::Right);
    EXPECT_EQ(puzzle().getDungeonVoById(11, 1)->promptList.at(3).isBuy, 1);
    expectNoProblems = false;
}

// The chest's reply opens its reward window and shows the opened chest; its attached changes are not taken (the
// server keeps them for the next reply).
TEST_F(SecretModelTest, AChestReplyMarksItsStageAndTakesNoAttachedChanges) {
    test::HeardOrder order;
    order.hearChanges();
    order.hearWindow(CmdName::SecretRewardPanel);
    pb::puzzle_dungeon_box_reward_rsp chest;
    chest.set_ret(pb::msg_ret::success);
    chest.set_id(13);
    chest.set_diff(1);
    // The attached part is filled in on purpose, so there is something to pass on; had it been
    // applied, "changes" would stand in the heard list beside the window.
    chest.mutable_ext()->mutable_system_info()->set_is_filled(1);
    chest.mutable_ext()->mutable_system_info()->set_time(2000000000);
    EXPECT_EQ(test::deliver(chest), 1u);
    EXPECT_EQ(puzzle().getDungeonVoById(13, 1)->isDone, 1);
    // The opened chest reaches the map through the updateGrid hook, which gets the id of the stage
    // to draw again.
    EXPECT_EQ(redrawn, 13);
    EXPECT_EQ(order.heard, std::vector<std::string>{"open SecretRewardPanel"});
}

}  // namespace
