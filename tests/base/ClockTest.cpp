#include <gtest/gtest.h>

#include "base/Clock.h"

namespace {

TEST(Clock, AManualClockMovesOnlyWhenToldAndItsWallClockAlone) {
    base::ManualClock clock(1'000'000);
    EXPECT_EQ(clock.wallMs(), 1'000'000);
    EXPECT_EQ(clock.steadyMs(), 0);
    clock.advance(1500);
    EXPECT_EQ(clock.wallMs(), 1'001'500);
    EXPECT_EQ(clock.steadyMs(), 1500);
    EXPECT_EQ(clock.wallSeconds(), 1001);
    EXPECT_DOUBLE_EQ(clock.steadySeconds(), 1.5);
    // A changed device time moves the wall clock and leaves steady time, which the sender's guards use, alone.
    clock.setWall(5'000);
    EXPECT_EQ(clock.wallMs(), 5'000);
    EXPECT_EQ(clock.steadyMs(), 1500);
}

TEST(Clock, TheSystemsSteadyTimeStartsAtTheClockAndNeverGoesBack) {
    base::SystemClock clock;
    const auto first = clock.steadyMs();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 60'000);  // steady time since the clock was made, not since the machine started
    EXPECT_GE(clock.steadyMs(), first);
    EXPECT_GT(clock.wallMs(), 1'600'000'000'000);  // milliseconds since 1970, not seconds
}

}  // namespace
