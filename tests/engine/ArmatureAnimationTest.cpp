// Playing movements: events, their order and what handlers may do inside their own call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureFile.h"

#include "ArmatureFixture.h"

namespace engine {
namespace {

using fixture::pairFigure;

// Writes movement and frame events to one shared log, so tests can check the order between the two
// kinds as well as within each.
struct Recorder : base::Owner {
    std::vector<std::string> log;
    ArmatureAnimation::MovementHandler movements() {
        return {*this, "movements", [this](const MovementEvent& e) {
                    // Indexed by the numeric value of the event type, so the names must stay in
                    // the enum's order: start 0, complete 1, loop 2.
                    static const char* names[] = {"start", "complete", "loop"};
                    log.push_back(std::string(names[static_cast<int>(e.type)]) + " " + e.movement);
                }};
    }
    ArmatureAnimation::FrameHandler frames() {
        return {*this, "frames", [this](const FrameEventInfo& e) {
                    log.push_back(e.name + "@" + std::to_string(e.originFrame) + " on " + e.bone);
                }};
    }
};

class ArmatureAnimationTest : public ::testing::Test {
protected:
    // Collects the text of reported problems. The animation member is built before SetUp runs, so
    // problems are gathered from here on, not from building the figure.
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [this](base::Problem, std::string_view text) { problems.emplace_back(text); });
    }
    base::Run run;
    std::vector<std::string> problems;
    ArmatureAnimation animation{pairFigure()};
    Recorder recorder;
};

// Twelve updates give 1.2 s to a movement of 10 frames at 10 frames a second. The surplus must not
// send complete twice or move the arm past its last key, which holds 90 degrees and picture 1.
TEST_F(ArmatureAnimationTest, PlayingOnceSendsStartEventsAndCompleteInOrderAndRestsOnTheLastFrame) {
    animation.setMovementHandler(recorder.movements());
    animation.setFrameHandler(recorder.frames());
    animation.play("swing");
    for (int i = 0; i < 12; ++i)
        animation.update(0.1f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start swing", "hit@6 on arm", "complete swing"}));
    EXPECT_TRUE(animation.isComplete());
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, 90);
    EXPECT_EQ(animation.pose()[1].picture, 1);
    EXPECT_EQ(animation.currentMovementId(), "swing");
}

TEST_F(ArmatureAnimationTest, OneLongUpdateStillSendsEveryEventOnce) {
    animation.setMovementHandler(recorder.movements());
    animation.setFrameHandler(recorder.frames());
    animation.play("idle", ArmatureAnimation::kFileBlend, Loop::AsFile);
    // Frames 4 and 8 end a loop, which leaves frame 9 - 8 = 1. The event at frame 0 is due again
    // after each wrap, so a step follows each loop.
    animation.update(0.9f);  // nine frames: two whole loops and a frame
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start idle", "step@0 on body", "loop idle", "step@0 on body",
                                                      "loop idle", "step@0 on body"}));
    EXPECT_EQ(animation.currentFrame(), 1);
    EXPECT_TRUE(animation.isPlaying());
}

TEST_F(ArmatureAnimationTest, LoopArgumentOverridesTheFile) {
    animation.setMovementHandler(recorder.movements());
    // Once makes the looped idle end at frame 4, though the update covers 10. Forever does the
    // reverse to swing: 20.5 frames pass its end at 10 and 20, giving two loops and no complete.
    animation.play("idle", 0, Loop::Once);
    animation.update(1.0f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start idle", "complete idle"}));
    recorder.log.clear();
    animation.play("swing", 0, Loop::Forever);
    animation.update(2.05f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start swing", "loop swing", "loop swing"}));
}

TEST_F(ArmatureAnimationTest, SeekAndStepLandOnExactFrames) {
    animation.play("swing");
    animation.gotoAndPause(3);
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, 27);
    EXPECT_FLOAT_EQ(animation.pose()[1].local.x, 5);  // rest position plus a zero offset
    animation.update(1.0f);                           // paused: time does not move it
    EXPECT_EQ(animation.currentFrame(), 3);
    animation.setFrameHandler(recorder.frames());
    animation.setMovementHandler(recorder.movements());
    // The start is still owed here: it goes out with the first advance after play, and neither the
    // seek nor the paused update used it up. Stepping works while paused and sends the events it
    // reaches, including one on the landing frame, 3 + 3 = 6.
    animation.step(3);
    EXPECT_EQ(animation.currentFrame(), 6);
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, 54);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start swing", "hit@6 on arm"}));
    animation.step(100);
    EXPECT_EQ(animation.currentFrame(), 10);
    EXPECT_TRUE(animation.isComplete());
    animation.gotoAndPause(0);  // seeking sends nothing and lands on the first key exactly
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, 0);
    EXPECT_EQ(recorder.log.back(), "complete swing");
}

TEST_F(ArmatureAnimationTest, StopKeepsThePoseAndEndsTheEvents) {
    animation.setMovementHandler(recorder.movements());
    animation.play("swing");
    animation.update(0.45f);
    const float held = animation.pose()[1].local.rotation;
    // The arm turns 9 degrees a frame, and 4.5 frames give 40.5: the pose is taken between whole
    // frames.
    EXPECT_NEAR(held, 40.5f, 1e-3);
    animation.stop();
    animation.update(1.0f);
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, held);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start swing"}));
    EXPECT_EQ(animation.currentMovementId(), "swing");
}

TEST_F(ArmatureAnimationTest, PauseAndResume) {
    animation.play("swing");
    animation.update(0.2f);
    animation.pause();
    animation.update(0.5f);
    EXPECT_EQ(animation.currentFrame(), 2);
    // The 0.5 s spent paused is dropped, not caught up: 2 frames before and 2 after make 4.
    animation.resume();
    animation.update(0.2f);
    EXPECT_EQ(animation.currentFrame(), 4);
}

TEST_F(ArmatureAnimationTest, HoldKeysSwitchPictureAndColourAtTheirFrame) {
    animation.play("flash");
    // A hold key keeps its values until the next key. If blended, an alpha going from 1 at frame 0
    // to 0 at frame 5 would already read 0.2 here.
    animation.gotoAndPause(4);
    EXPECT_EQ(animation.pose()[1].picture, 0);
    EXPECT_FLOAT_EQ(animation.pose()[1].tint.a, 1);
    animation.gotoAndPause(5);
    EXPECT_EQ(animation.pose()[1].picture, Keyframe::kHidden);
    EXPECT_FLOAT_EQ(animation.pose()[1].tint.a, 0);
}

TEST_F(ArmatureAnimationTest, BlendMovesFromTheShownPoseIntoTheNewMovement) {
    animation.play("swing");
    animation.gotoAndPause(10);  // arm at 90 degrees
    // The idle movement has no track for the arm, so the arm's goal is its rest angle, 0. Two
    // blend frames last 0.2 s, so 0.1 s brings it halfway, to 45.
    animation.play("idle");      // the file blends over two frames
    animation.update(0.1f);
    EXPECT_NEAR(animation.pose()[1].local.rotation, 45, 1e-3);
    animation.update(0.1f);
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, 0);
    animation.play("swing", 0);  // no blend asked: the first frame at once
    EXPECT_FLOAT_EQ(animation.pose()[1].local.rotation, 0);
}

TEST_F(ArmatureAnimationTest, SpeedScaleMultipliesTheFrameRate) {
    animation.play("swing");
    animation.setSpeedScale(2);
    animation.update(0.25f);
    EXPECT_EQ(animation.currentFrame(), 5);
}

TEST_F(ArmatureAnimationTest, AMissingMovementIsReportedOnceAndStillCompletes) {
    animation.setMovementHandler(recorder.movements());
    // The problem is reported inside play, but start and complete wait for the next update, so
    // code that waits for a movement to end still goes on.
    animation.play("dance");
    EXPECT_EQ(problems, (std::vector<std::string>{"armature pair has no movement dance"}));
    animation.update(0.016f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start dance", "complete dance"}));
    animation.play("dance");
    // Past the rig's three movements. It counts as a new name, #7, so it adds the second report,
    // while the repeated dance adds none.
    animation.playWithIndex(7);
    animation.update(0.016f);
    EXPECT_EQ(problems.size(), 2u);  // once per name
    EXPECT_EQ(recorder.log.back(), "complete #7");
}

TEST_F(ArmatureAnimationTest, AMissingFigureCompletesEveryMovement) {
    ArmatureAnimation nothing(nullptr);
    nothing.setMovementHandler(recorder.movements());
    nothing.play("stand");
    nothing.update(0.016f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start stand", "complete stand"}));
    EXPECT_TRUE(nothing.pose().empty());
}

TEST_F(ArmatureAnimationTest, AHandlerMayReplaceItselfOrStartAnotherMovement) {
    int calls = 0;
    base::Owner owner;
    // The one-shot rule: the handler swaps itself for one that does nothing, then plays on.
    animation.setFrameHandler({owner, "once", [&](const FrameEventInfo&) {
                                   ++calls;
                                   animation.setFrameHandler({});
                               }});
    animation.setMovementHandler({owner, "chain", [&](const MovementEvent& e) {
                                      if (e.type == MovementEventType::Complete && e.movement == "swing") {
                                          // Replaces the handler that is now running, and the next
                                          // line still reaches animation through its captures, so
                                          // the running callable has to stay alive until it
                                          // returns. The recorder takes over only here, so the
                                          // first swing leaves nothing in the log.
                                          animation.setMovementHandler(recorder.movements());
                                          animation.play("swing", 0, Loop::Forever);
                                      }
                                  }});
    animation.play("swing");
    animation.update(1.0f);
    EXPECT_EQ(calls, 1);
    animation.update(1.0f);
    EXPECT_EQ(calls, 1);  // the replaced handler stays silent on the second pass
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start swing", "loop swing"}));
}

TEST_F(ArmatureAnimationTest, PlayingInsideAHandlerDropsWhatTheOldMovementStillHadToSend) {
    base::Owner owner;
    animation.setMovementHandler(recorder.movements());
    // Calling play inside the handler ends the pass through swing at frame 6 of the 15 asked for.
    // The rest of that update does not go to flash either: its start is sent by the next one.
    animation.setFrameHandler({owner, "swap", [&](const FrameEventInfo&) { animation.play("flash", 0); }});
    animation.play("swing");
    animation.update(1.5f);  // the hit at 6 starts "flash", so "swing" never completes
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start swing"}));
    EXPECT_EQ(animation.currentMovementId(), "flash");
    animation.update(0.01f);
    EXPECT_EQ(recorder.log.back(), "start flash");
}

}  // namespace
}  // namespace engine
