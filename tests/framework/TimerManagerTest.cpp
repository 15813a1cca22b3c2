#include "framework/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"

namespace {

// A frame time that sums exactly in binary, so that a minute is exactly 3840 frames.
constexpr double kFrame = 1.0 / 64;
constexpr int kFramesPerSecond = 64;

// Counts its firings; each of its members is a separate timer identity.
struct Counter : base::Owner {
    void tick() { ++ticks; }
    void tock() { ++tocks; }
    int ticks = 0;
    int tocks = 0;
};

class TimerManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        timers.start();
    }
    // Steps frames of dt seconds straight into the service.
    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i)
            timers.onEnterFrame(dt);
    }

    framework::TimerManager& timers = framework::TimerManager::getInstance();
    Counter c;
    framework::TimerManager::TimerCallback tick{&c, &Counter::tick};
    framework::TimerManager::TimerCallback tock{&c, &Counter::tock};
};

TEST_F(TimerManagerTest, ATimerFiresOnTheFirstFrameWhoseTimeReachesItsInterval) {
    timers.addTimer(100, tick);
    frames(1, 0.05);
    EXPECT_EQ(c.ticks, 0);
    frames(1, 0.05);  // 0.1 reached exactly
    EXPECT_EQ(c.ticks, 1);
    frames(10, 0.05);  // one-shot: gone
    EXPECT_EQ(c.ticks, 1);
    EXPECT_FALSE(timers.hasTimer(tick));
}

TEST_F(TimerManagerTest, ZeroIntervalsFireAtTheNextPassNotAtOnce) {
    timers.addTimer(0, tick, true);
    timers.addFrame(0, tock);  // counts as one frame
    EXPECT_EQ(c.ticks + c.tocks, 0);
    frames(3);
    EXPECT_EQ(c.ticks, 3);
    EXPECT_EQ(c.tocks, 1);
}

TEST_F(TimerManagerTest, ALoopStartsAgainFromZeroAndALongFrameIsNotCaughtUp) {
    timers.addTimer(1000, tick, true);
    frames(1, 1.5);
    EXPECT_EQ(c.ticks, 1);
    frames(1, 0.6);  // the 0.5 of overshoot was dropped
    EXPECT_EQ(c.ticks, 1);
    frames(1, 0.4);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(TimerManagerTest, AddingAgainRestartsTheCountInItsOldPlace) {
    std::vector<std::string> order;
    base::Owner o;
    framework::TimerManager::TimerCallback first{o, "first", [&] { order.push_back("first"); }};
    framework::TimerManager::TimerCallback second{o, "second", [&] { order.push_back("second"); }};
    timers.addTimer(1000, first);
    timers.addTimer(1000, second);
    frames(1, 0.9);
    timers.removeTimer(first);
    timers.addTimer(200, first);  // removed and added in one frame: one entry, restarted, still first
    EXPECT_EQ(timers.timerCount(), 2u);
    frames(1, 0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    // The heartbeat re-adds its 60 s timer at every send, so it fires only after 60 s without one.
    timers.addTimer(60000, tick);
    for (int send = 0; send < 5; ++send) {
        frames(50 * kFramesPerSecond);
        timers.addTimer(60000, tick);
    }
    EXPECT_EQ(c.ticks, 0);
    frames(60 * kFramesPerSecond);
    EXPECT_EQ(c.ticks, 1);
}

TEST_F(TimerManagerTest, PauseKeepsTheCountAndResumeGoesOnFromIt) {
    timers.addTimer(1000, tick);
    frames(1, 0.4);
    timers.pauseTimer(tick);
    frames(10, 1.0);
    EXPECT_EQ(c.ticks, 0);
    timers.resumeTimer(tick);
    frames(1, 0.5);
    EXPECT_EQ(c.ticks, 0);
    frames(1, 0.1);
    EXPECT_EQ(c.ticks, 1);
}

TEST_F(TimerManagerTest, TokensRemoveEveryTimerTaggedWithThem) {
    Counter other;
    timers.addFrame(1, tick, true, "panel");
    timers.addFrame(1, tock, true, "panel");
    timers.addFrame(1, {&other, &Counter::tick}, true, "hud");
    timers.removeTimerWithToken("");  // no token: nothing
    frames(1);
    timers.removeTimerWithToken("panel");
    frames(2);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_EQ(c.tocks, 1);
    EXPECT_EQ(other.ticks, 3);
}

TEST_F(TimerManagerTest, CallbacksChangeTheListDuringAPass) {
    std::vector<std::string> order;
    base::Owner o;
    framework::TimerManager::TimerCallback late{o, "late", [&] { order.push_back("late"); }};
    framework::TimerManager::TimerCallback added{o, "added", [&] { order.push_back("added"); }};
    framework::TimerManager::TimerCallback self{o, "self", [&] {
                                                    order.push_back("self");
                                                    timers.addTimer(100, self);  // a one-shot reviving itself
                                                }};
    framework::TimerManager::TimerCallback first{o, "first", [&] {
                                                     order.push_back("first");
                                                     timers.removeTimer(late);   // due now, comes later: not fired
                                                     timers.addFrame(1, added);  // reached in this same walk
                                                 }};
    timers.addTimer(100, first);
    timers.addTimer(100, late);
    timers.addTimer(100, self);
    frames(1, 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "self", "added"}));
    frames(1, 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "self", "added", "self"}));
}

TEST_F(TimerManagerTest, AThrowingTimerIsReportedEndsTheWalkAndTheServiceGoesOn) {
    expectNoScriptErrors = false;
    base::Owner o;
    int failures = 0;
    timers.addFrame(1,
                    {o, "broken",
                     [&] {
                         ++failures;
                         throw std::runtime_error("no such hero");
                     }},
                    true);
    timers.addFrame(1, tick, true);
    frames(3);
    EXPECT_EQ(failures, 3);              // a looping one fails at each firing...
    EXPECT_EQ(scriptErrors.size(), 3u);  // ...each reported once
    EXPECT_EQ(scriptErrors[0], "no such hero");
    EXPECT_EQ(c.ticks, 0);  // the walk ended at the failure each frame
    timers.removeTimer({o, "broken", [] {}});
    frames(2);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(TimerManagerTest, ATimerWhoseOwnerDiedNeverFires) {
    auto gone = std::make_unique<Counter>();
    timers.addFrame(1, {gone.get(), &Counter::tick}, true);
    gone.reset();
    timers.addFrame(1, tick, true);
    frames(2);
    EXPECT_EQ(c.ticks, 2);
    EXPECT_EQ(timers.timerCount(), 1u);
}

TEST_F(TimerManagerTest, NothingFiresWhileStopped) {
    timers.addFrame(1, tick, true);
    timers.stop();
    frames(5);
    EXPECT_EQ(c.ticks, 0);
    timers.start();
    frames(1);
    EXPECT_EQ(c.ticks, 1);
}

// Through the director: its time scale speeds up timers counted in time, not those counted in frames; and an
// hour of play goes by in a moment.
TEST_F(TimerManagerTest, TheDirectorsTimeScaleDrivesTimeTimersOnly) {
    auto& d = director();
    timers.stop();
    timers.start();  // registered with the director's scheduler
    d.setTimeScale(2);
    timers.addTimer(1000, tick);
    timers.addFrame(32, tock);
    for (int i = 0; i < 31; ++i)
        d.step(kFrame);
    EXPECT_EQ(c.ticks, 0);
    EXPECT_EQ(c.tocks, 0);
    d.step(kFrame);  // 32 frames: 0.5 s of wall time, 1 s of scaled time
    EXPECT_EQ(c.ticks, 1);
    EXPECT_EQ(c.tocks, 1);

    d.setTimeScale(1);
    timers.addTimer(60000, tick, true);
    for (int i = 0; i < 60 * 60 * kFramesPerSecond; ++i)
        d.step(kFrame);
    EXPECT_EQ(c.ticks, 1 + 60);
}

}  // namespace
