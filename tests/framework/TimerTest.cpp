/*
 * Drives the timer singleton by hand through frames(), one update per simulated frame, so no real
 * time passes and each expected count follows from the steps. Countdowns, frame handlers and
 * TClock share that one timer, and the callbacks write into locals of the test body.
 */
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/TClock.h"

namespace {

class TimerTest : public FrameworkFixture {
protected:
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            timer.onTimeUpdate(dt);
    }
    framework::Timer& timer = framework::Timer::getInstance();
    base::Owner o;
};

TEST_F(TimerTest, ACountdownFiresOnceWhenItsTimeIsReached) {
    int fired = 0;
    timer.setTimer(1.0, {o, "cd", [&] { ++fired; }});
    frames(1, 0.5);
    EXPECT_EQ(fired, 0);
    // Time now runs to 2.0: the first of these frames reaches 1.0 and the two after it would
    // expose a repeat.
    frames(3, 0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.countdownCount(), 0u);

    timer.setTimer(0, {o, "now", [&] { ++fired; }});  // at once, before setTimer returns
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, AThrowingCountdownIsReportedOnceAndNeverFiresAgain) {
    expectNoScriptErrors = false;
    int fired = 0;
    timer.setTimer(0.1, {o, "bad", [&] {
                             ++fired;
                             throw std::runtime_error("countdown failed");
                         }});
    // The run lasts 0.5, five times the countdown, and the exception must not escape from the
    // update.
    frames(5, 0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scriptErrors, (std::vector<std::string>{"countdown failed"}));
}

TEST_F(TimerTest, HandlersRunEachFrameUntilTheyReturnTrueAndMayRemoveLaterOnes) {
    std::vector<std::string> log;
    int frameCount = 0;
    framework::Timer::UpdateHandler later{o, "later", [&](double) {
                                              log.push_back("later");
                                              return false;
                                          }};
    timer.addUpdateHandler(framework::Timer::UpdateHandler{o, "three", [&](double) {
                                                               log.push_back("three");
                                                               // In frame 2 this runs before later has its turn, so
                                                               // later is skipped in that same frame; frame 3
                                                               // returns true, which leaves frame 4 with nothing to
                                                               // log.
                                                               if (++frameCount == 2) timer.removeUpdateHandler(later);
                                                               return frameCount == 3;
                                                           }});
    timer.addUpdateHandler(later);
    frames(4, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"three", "later", "three", "three"}));
}

TEST_F(TimerTest, ATClockCountsDownAndCanBeReset) {
    auto clock = framework::TClock::create(1.0);
    EXPECT_FALSE(clock->timeOut());
    frames(2, 0.5);
    EXPECT_TRUE(clock->timeOut());
    clock->reset(0.25);
    EXPECT_FALSE(clock->timeOut());
    frames(1, 0.25);
    EXPECT_TRUE(clock->timeOut());
    // The dot releases the clock itself, while the arrow above restarted its countdown.
    clock.reset();
    frames(1, 0.25);  // its handler dropped out with it
}

}  // namespace
