#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"

namespace board_test {
namespace {

// The gem id that the first fill puts on a cell.
int firstId(int row, double col) {
    const auto order = fillOrder();
    const auto at = std::find(order.begin(), order.end(), std::pair<int, double>{row, col});
    return static_cast<int>(at - order.begin()) + 1;
}

using Cells = std::vector<std::pair<int, double>>;

class BoardTest : public BoardFixture {};

TEST_F(BoardTest, CellsKeysAndNeighbours) {
    const auto& cells = board.stoneDataList();
    ASSERT_EQ(cells.size(), 19U);
    EXPECT_EQ(cells.front().key(), "1_1.5");
    EXPECT_EQ(cells[6].key(), "2_1");
    EXPECT_EQ(cells.back().key(), "3_6.5");
    EXPECT_EQ(EliminateStone::cellPosition(3, 6.5), (BoardPoint{462, 164}));
    EXPECT_EQ(EliminateStone::cellPosition(2, 7), (BoardPoint{504, 82}));

    auto keysNear = [&](int row, double col) {
        std::vector<std::string> keys;
        for (const auto* near : board.cell(row, col)->adjacencies())
            keys.push_back(near->key());
        return keys;
    };
    EXPECT_EQ(keysNear(2, 1), (std::vector<std::string>{"1_1.5", "2_2", "3_1.5"}));
    EXPECT_EQ(keysNear(1, 1.5), (std::vector<std::string>{"1_2.5", "2_1", "2_2"}));
    EXPECT_EQ(board.cell(2, 4)->getAdjacencyLen(), 6);
    EXPECT_EQ(board.cell(1, 3.5)->getAdjacencyLen(), 4);
    for (const auto& c : cells) {
        for (const auto* near : c.adjacencies())
            EXPECT_FALSE(c.row() != 2 && near->row() == 4 - c.row());
    }
}

TEST_F(BoardTest, FirstFillWalksTheRowsTwoOneThreeAndWaitsDisabled) {
    start(gemsOf("RRRBBBPPPU", 1));
    const Cells expected{{2, 1}, {1, 1.5}, {3, 1.5}, {2, 2}, {1, 2.5}, {3, 2.5}, {2, 3}, {1, 3.5}, {3, 3.5}, {2, 4}};
    EXPECT_EQ(board.stones().size(), 10U);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(idAt(expected[k].first, expected[k].second), static_cast<int>(k) + 1) << k;
    }
    EXPECT_TRUE(board.isFillComplete());
    EXPECT_FALSE(board.enableSelect());
    EXPECT_EQ(statusAt(2, 1), Status::DISABLE);

    // Three consecutive gems of one colour lie as a chain: the turn may begin.
    board.beginPlay();
    EXPECT_TRUE(board.enableSelect());
    EXPECT_EQ(statusAt(2, 1), Status::NORMAL);
}

TEST_F(BoardTest, TwoStonesHandOnNothingAndTheChainShowsWhoMayJoin) {
    start(layout("BBBBBB", "RRPPPPP", "RBPBPB"));
    board.beginPlay();
    drag({{2, 1}, {2, 2}}, false);
    EXPECT_EQ(statusAt(2, 1), Status::SELECTED);
    EXPECT_EQ(statusAt(2, 2), Status::SELECTED);
    EXPECT_EQ(statusAt(1, 1.5), Status::WAIT_SELECTED);  // red
    EXPECT_EQ(statusAt(3, 1.5), Status::STOP);           // blue
    EXPECT_EQ(view.lines, 1);
    ASSERT_TRUE(view.preview);
    EXPECT_EQ(view.preview->color, Color::RED);
    EXPECT_EQ(view.preview->length, 2);

    board.touchEnded();
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(view.preview);
    EXPECT_EQ(view.lines, 0);
    for (const auto* stone : board.stones())
        EXPECT_EQ(stone->getStatus(), Status::NORMAL);
    EXPECT_TRUE(board.enableSelect());
}

TEST_F(BoardTest, ChainLengthAndBonusStonesGiveTheHandedPercent) {
    struct Case {
        const char* name;
        const char* top;
        const char* middle;
        const char* bottom;
        Cells path;
        int color;
        int bonus;     // handed on
        int bonusSum;  // of the bonus stones, as the preview gets it
        const char* tier;
    };
    const Cells row2{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {1, 6.5}, {1, 5.5}};
    auto first = [&](std::size_t n) { return Cells(row2.begin(), row2.begin() + static_cast<long>(n)); };
    const Case cases[] = {
        {"three red", "BBBBBB", "RRRPPPP", "BPBPBP", first(3), Color::RED, 0, 0, "01"},
        {"six red: the tier's start", "BBBBBB", "RRRRRRP", "BPBPBP", first(6), Color::RED, 0, 0, "02"},
        {"seven red: one beyond six", "BBBBBB", "RRRRRRR", "BPBPBP", first(7), Color::RED, 5, 0, "02"},
        {"nine purple", "BBBBBB", "PPPPPPP", "BRBRPP", first(9), Color::PURPLE, 0, 0, "03"},
        {"four red with a red bonus stone", "BBBBBB", "RRrRPPP", "BPBPBP", first(4), Color::RED, 15, 10, "01"},
        {"five blue with two blue bonus stones", "RRRRRR", "BbBbBPP", "RPRPRP", first(5), Color::BLUE, 4, 4, "01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGems g;
        FakeView v;
        base::Random r{3};
        EliminateStone b{g, v, r};
        g.initial = layout(c.top, c.middle, c.bottom);
        std::vector<Handed> out;
        b.registPlayCallFunc([&](int color, int length, int bonus) { out.push_back({color, length, bonus}); });
        b.enterBattle();
        b.beginPlay();
        b.touchBegan(at(c.path.front().first, c.path.front().second));
        for (std::size_t i = 1; i < c.path.size(); ++i)
            b.touchMoved(at(c.path[i].first, c.path[i].second));
        ASSERT_TRUE(v.preview);
        EXPECT_EQ(v.preview->length, static_cast<int>(c.path.size()));
        EXPECT_EQ(v.preview->bonus, c.bonusSum);
        EXPECT_EQ(v.tier, c.tier);
        EXPECT_EQ(v.lines, static_cast<int>(c.path.size()) - 1);
        b.touchEnded();
        ASSERT_EQ(out.size(), 1U);
        EXPECT_EQ(out[0], (Handed{c.color, static_cast<int>(c.path.size()), c.bonus}));
        EXPECT_FALSE(b.enableSelect());  // the turn is over
    }
}

TEST_F(BoardTest, UniversalStonesJoinAnyChainButGiveItNoColour) {
    // Only universal stones: no colour, nothing handed however long.
    start(layout("PBPBPB", "UUUUBPB", "RRRBPB"));
    board.beginPlay();
    drag({{2, 1}, {2, 2}, {2, 3}, {2, 4}});
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(statusAt(2, 1), Status::NORMAL);

    // A chain begun on a universal stone takes the colour of the first red stone; a blue stone beside the
    // universal stone then cannot join the red chain.
    drag({{2, 2}, {2, 1}, {1, 1.5}, {1, 2.5}}, false);
    EXPECT_EQ(board.selectStoneType(), Color::RED);
    EXPECT_EQ(board.chain().size(), 4U);
    board.touchMoved(at(3, 1.5));  // not beside the last stone
    board.touchMoved(at(2, 3));    // universal, beside (1, 2.5)
    board.touchMoved(at(2, 4));    // universal
    board.touchMoved(at(2, 5));    // blue beside a universal chain stone
    EXPECT_EQ(board.chain().size(), 6U);
    EXPECT_EQ(board.chain().back()->key(), "2_4");
    board.touchEnded();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], (Handed{Color::RED, 6, 0}));
}

TEST_F(BoardTest, DraggingBackTakesOnlyTheLastStoneOff) {
    start(layout("BBBBBB", "RRBPBPB", "RrRRPB"));
    board.beginPlay();
    drag({{2, 1}, {1, 1.5}, {1, 2.5}, {2, 2}}, false);
    ASSERT_EQ(board.chain().size(), 4U);
    EXPECT_EQ(view.logos, (std::vector<std::string>{"1_2.5"}));
    board.touchMoved(at(2, 1));  // an earlier chain stone
    board.touchMoved(at(1, 1.5));
    board.touchMoved(at(2, 2));  // the last stone itself
    EXPECT_EQ(board.chain().size(), 4U);

    board.touchMoved(at(1, 2.5));  // the second-to-last: (2, 2) comes off
    ASSERT_EQ(board.chain().size(), 3U);
    EXPECT_EQ(statusAt(2, 2), Status::WAIT_SELECTED);
    EXPECT_EQ(view.lines, 2);
    board.touchMoved(at(1, 1.5));  // and the bonus stone
    EXPECT_EQ(board.chain().size(), 2U);
    EXPECT_TRUE(view.logos.empty());
    EXPECT_EQ(board.additionPercent(), 0);

    board.touchMoved(at(1, 2.5));  // grows again, now the other way
    board.touchMoved(at(1, 3.5));
    board.touchEnded();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], (Handed{Color::RED, 4, 15}));
}

// A quick drag is sampled far apart: a move from one stone to the next but one passes over the stone between,
// which joins as it does under a slow finger.
TEST_F(BoardTest, AQuickDragJoinsEveryStoneThatItPassesOver) {
    start(layout("BBBBBB", "RRBRRRB", "PPPPBP"));
    board.beginPlay();
    EXPECT_TRUE(board.touchBegan(at(1, 1.5)));
    board.touchMoved(at(1, 3.5));  // over (1, 2.5)
    board.touchMoved({at(1, 4.5).x + 10, -20});
    EXPECT_EQ(board.chain().size(), 4U);
    board.touchEnded();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0].color, Color::PURPLE);
    EXPECT_EQ(handed[0].length, 4);
}

TEST_F(BoardTest, ADragFromTheFieldStartsAtTheFirstStoneReached) {
    start(layout("BBBBBB", "RRRPBPB", "BPBPBP"));
    board.beginPlay();
    EXPECT_TRUE(board.touchBegan({-300, 400}));
    EXPECT_TRUE(board.chain().empty());
    board.touchMoved({-200, 82});  // down the field, beside the middle row
    EXPECT_TRUE(board.chain().empty());
    board.touchMoved(at(2, 2));  // in from the left: (2, 1) is the first stone under the finger
    board.touchMoved(at(2, 3));
    board.touchEnded();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0].length, 3);

    // A disabled board claims no touch.
    EXPECT_FALSE(board.touchBegan(at(2, 1)));
}

TEST_F(BoardTest, VanishedStonesCloseUpAndTheRowsBalanceThenTheRefillFlies) {
    start(layout("PBPBPB", "BPBPBPB", "RRRBPB"));
    board.beginPlay();
    drag({{1, 1.5}, {1, 2.5}, {1, 3.5}});
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_TRUE(board.isShowResult());
    view.flush();

    // 3, 7, 6 stones: (2,5) goes down to (1,4.5), then (2,6) [once (2,7)] to (1,5.5), then (3,6.5) to (2,6).
    const std::vector<std::tuple<int, double, int>> expected{
        {1, 1.5, firstId(1, 4.5)}, {1, 2.5, firstId(1, 5.5)}, {1, 3.5, firstId(1, 6.5)}, {1, 4.5, firstId(2, 5)},
        {1, 5.5, firstId(2, 7)},   {2, 1, firstId(2, 1)},     {2, 4, firstId(2, 4)},     {2, 5, firstId(2, 6)},
        {2, 6, firstId(3, 6.5)},   {3, 5.5, firstId(3, 5.5)},
    };
    for (const auto& [row, col, id] : expected)
        EXPECT_EQ(idAt(row, col), id) << row << "_" << col;
    EXPECT_EQ(board.rowCount(1), 5);
    EXPECT_EQ(board.rowCount(2), 6);
    EXPECT_EQ(board.rowCount(3), 5);
    EXPECT_FALSE(board.isFillComplete());
    EXPECT_FALSE(board.enableSelect());

    // Rows 1 and 3 equal, row 2 longer: the refill walks rows 3, 1, 2 from their first free cells; two of the five
    // gems find no cell.
    gems.refills.push_back(gemsOf("RBPRB", 200));
    board.beginPlay();
    EXPECT_EQ(colorAt(3, 6.5), Color::RED);
    EXPECT_EQ(colorAt(1, 6.5), Color::BLUE);
    EXPECT_EQ(colorAt(2, 7), Color::PURPLE);
    // Each flies in from one stone beyond the screen's right edge, at its row's height.
    EXPECT_EQ(view.addedAt[idAt(3, 6.5)], (BoardPoint{700 + 94, 164}));
    EXPECT_EQ(view.addedAt[idAt(2, 7)], (BoardPoint{700 + 94, 82}));
    EXPECT_EQ(board.stones().size(), 19U);
    EXPECT_FALSE(board.isFillComplete());  // still flying in
    view.flush();
    EXPECT_EQ(view.placed[board.stoneAt(2, 7)->id()], at(2, 7));
    EXPECT_TRUE(board.isFillComplete());
    EXPECT_TRUE(board.enableSelect());
}

TEST_F(BoardTest, AutoPlayWalksTheMostCommonColourAsFarAsItGoes) {
    start(layout("PBPBPB", "RRRRRRR", "BPBPBP"));
    board.setAutoPlay(true);  // not the player's turn yet: nothing
    EXPECT_TRUE(handed.empty());
    board.beginPlay();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], (Handed{Color::RED, 7, 5}));
    EXPECT_EQ(view.lines, 0);
}

TEST_F(BoardTest, SwitchingAutoPlayOnDuringTheTurnPicksAtOnce) {
    // Purple is the commonest but no purple stone touches another; red ties blue and has the lower number. The
    // walk from the first red stone, (1, 2.5), finds nothing; from (1, 4.5) it goes up and along to (1, 6.5).
    start(layout("PBPBPB", "BBBRRRP", "PRPRPR"));
    board.beginPlay();
    board.setAutoPlay(true);
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], (Handed{Color::RED, 5, 10}));
}

TEST_F(BoardTest, CrushDealsTheDrawWithTheRarestQualifyingColourTogether) {
    gems.draws.push_back(gemsOf("RBPRBPRBPB", 50));
    base::Random copy = random;
    const auto r = static_cast<int>(copy.between(1, 7));  // n - m with n 10 and m 3
    start(gemsOf("UUUUUUUUUU", 1));
    EXPECT_EQ(view.crushed.size(), 10U);
    ASSERT_EQ(board.stones().size(), 10U);
    // Red and purple have three gems each, the fewest; red wins the tie. Its gems now lie at r, r+1, r+2.
    const auto order = fillOrder();
    for (int k = 0; k < 3; ++k) {
        const auto& [row, col] = order[static_cast<std::size_t>(r - 1 + k)];
        EXPECT_EQ(colorAt(row, col), Color::RED) << k;
    }
    EXPECT_TRUE(board.isFillComplete());
}

TEST_F(BoardTest, DrawsWithNoQualifyingColourEndInABoardThatHoldsAChain) {
    gems.endlessDraw = gemsOf("RB", 50);
    start(gemsOf("UUUUUUUUUU", 1));
    EXPECT_GT(gems.drawsAsked, 1);
    EXPECT_TRUE(board.isFillComplete());
    EXPECT_EQ(colorAt(2, 1), Color::RED);
    EXPECT_EQ(colorAt(1, 1.5), Color::RED);
    EXPECT_EQ(colorAt(3, 1.5), Color::RED);
    board.beginPlay();
    drag({{1, 1.5}, {2, 1}, {3, 1.5}});  // rows 1 and 3 meet only through row 2
    EXPECT_EQ(handed.size(), 1U);
}

TEST_F(BoardTest, UnderATutorialStepOnlyTheGuideAllowsAChain) {
    gems.plot = true;
    start(layout("PBPBPB", "RRRBBBP", "PBPBPB"));
    board.beginPlay();
    EXPECT_FALSE(board.enableSelect());
    EXPECT_EQ(statusAt(2, 1), Status::DISABLE);
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(CmdName::BATTLE_CONTROL_STONE, true);
    EXPECT_TRUE(board.enableSelect());
    EXPECT_EQ(statusAt(2, 1), Status::NORMAL);

    // Taken away in mid-drag: the chain is dropped, and nothing is handed when the finger lifts.
    drag({{2, 1}, {2, 2}}, false);
    bus.dispatchCmd(CmdName::BATTLE_CONTROL_STONE, false);
    EXPECT_TRUE(board.chain().empty());
    EXPECT_EQ(view.lines, 0);
    EXPECT_EQ(statusAt(2, 1), Status::DISABLE);
    board.touchMoved(at(2, 3));
    board.touchEnded();
    EXPECT_TRUE(handed.empty());
}

TEST_F(BoardTest, ARefillWithoutGemsWaitsForTheGemReply) {
    start(layout("PBPBPB", "RRRBBBP", "PBPBPB"));
    board.beginPlay();
    drag({{2, 1}, {2, 2}, {2, 3}});
    view.flush();
    board.beginPlay();
    EXPECT_FALSE(board.isFillComplete());
    gems.refills.push_back(gemsOf("RRR", 300));
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_GET_GEM);
    view.flush();
    EXPECT_TRUE(board.isFillComplete());
    EXPECT_EQ(board.stones().size(), 19U);
    // Heard once only.
    gems.refills.push_back(gemsOf("BBB", 400));
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_GET_GEM);
    EXPECT_EQ(gems.refills.size(), 1U);
}

TEST_F(BoardTest, ADisposedBoardIgnoresMovementsThatEndLater) {
    start(layout("PBPBPB", "RRRBBBP", "PBPBPB"));
    board.beginPlay();
    drag({{2, 1}, {2, 2}, {2, 3}});
    ASSERT_FALSE(view.pending.empty());
    board.dispose();
    EXPECT_EQ(view.removed.size(), 19U);
    const auto moves = view.placed.size();
    view.flush();
    EXPECT_TRUE(board.stones().empty());
    EXPECT_EQ(view.placed.size(), moves);
    const int shown = view.statusShown;
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_CONTROL_STONE, true);
    EXPECT_EQ(view.statusShown, shown);
}

TEST_F(BoardTest, AVanishingStoneKeepsItsLook) {
    BoardStone stone{1, Color::RED};
    EXPECT_TRUE(stone.setStatus(Status::NORMAL));
    EXPECT_FALSE(stone.setStatus(Status::NORMAL));
    EXPECT_TRUE(stone.setStatus(Status::DISAPPEAR));
    EXPECT_FALSE(stone.setStatus(Status::DISABLE));
    EXPECT_FALSE(stone.setStatus(Status::NORMAL));
    EXPECT_EQ(stone.getStatus(), Status::DISAPPEAR);
}

}  // namespace
}  // namespace board_test
