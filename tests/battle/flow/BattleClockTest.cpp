/*
 * Tests timer order, repetition and cancelling on a clock that moves only when the test advances
 * it, so times and counts are exact.
 */
#include "battle/flow/BattleClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BattleClock, RunsTimersInDueOrderAndCancelsThem) {
    battle::BattleClock clock;
    std::vector<int> fired;
    clock.after(300, [&] { fired.push_back(3); });
    clock.after(100, [&] { fired.push_back(1); });
    const auto dropped = clock.after(200, [&] { fired.push_back(2); });
    clock.after(100, [&] { fired.push_back(11); });  // the same time: in the order added
    clock.cancel(dropped);
    clock.advance(250);
    EXPECT_EQ(fired, (std::vector<int>{1, 11}));
    EXPECT_DOUBLE_EQ(clock.now(), 250);
    // Moves the time from 250 to 350, past the remaining timer at 300.
    clock.advance(100);
    EXPECT_EQ(fired, (std::vector<int>{1, 11, 3}));
    EXPECT_FALSE(clock.hasTimers());
}

TEST(BattleClock, RepeatsUntilCancelledAndCancelAllLeavesNothing) {
    battle::BattleClock clock;
    int shots = 0;
    int late = 0;
    // Declared before the call because the callback captures it by reference and reads the id
    // assigned later.
    battle::BattleClock::TimerId id = 0;
    id = clock.every(100, [&] {
        if (++shots == 3) clock.cancel(id);
    });
    clock.after(50, [&] { clock.after(10, [&] { ++late; }); });  // added while running, due within the span
    clock.advance(1000);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(late, 1);
    // Makes shots 4, so a cancelled timer that still fired would raise it further.
    ++shots;
    clock.every(10, [&] { ++shots; });
    clock.after(10, [&] { ++shots; });
    clock.cancelAll();
    clock.advance(1000);
    EXPECT_EQ(shots, 4);
    EXPECT_FALSE(clock.runNext());
}

}  // namespace
