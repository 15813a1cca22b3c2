/*
 * Checks the arithmetic of energy that grows by one point every 360 seconds up to a maximum, with
 * the seconds of an unfinished step carried over.
 */
#include "common/role/EnergyClock.h"

#include <gtest/gtest.h>

namespace {

using namespace common::role;

TEST(EnergyClock, WholeStepsOfSixMinutesKeepThePartAlreadyRun) {
    constexpr std::int64_t now = 100000;
    struct Case {
        std::int64_t ago, points, lastAgo;
    };
    for (const Case c :
         {Case{0, 0, 0}, Case{359, 0, 359}, Case{360, 1, 0}, Case{719, 1, 359}, Case{720, 2, 0}, Case{-50, 0, -50}}) {
        // For 719 seconds this gives one point and moves the last step on by 360, to 359 seconds
        // before now, so the next point is one second away.
        const auto steps = energyStepsSince(now - c.ago, now);
        EXPECT_EQ(steps.points, c.points) << c.ago;
        EXPECT_EQ(steps.lastTime, now - c.lastAgo) << c.ago;
    }
    EXPECT_EQ(secondsToNextPoint(now, now), 360);
    EXPECT_EQ(secondsToNextPoint(now - 359, now), 1);
    EXPECT_EQ(secondsToNextPoint(now + 30, now), 360) << "a last step ahead waits a whole step";
}

TEST(EnergyClock, EnergyStopsAtTheMaximumAndTheFullTimeCountsFromTheLastStep) {
    EXPECT_EQ(energyAfterPoints(58, 3, 60), 60);
    EXPECT_EQ(energyAfterPoints(70, 3, 60), 70) << "a purchase above the maximum is kept";
    EXPECT_EQ(fullEnergyTime(54, 60, 1000), 1000 + 6 * 360);
    EXPECT_EQ(fullEnergyTime(60, 60, 1000), 0);
}

}  // namespace
