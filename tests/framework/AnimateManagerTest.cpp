/*
 * Exercises the use counts that decide when an animation file leaves the armature cache, and the
 * frame stepping that runs an armature over a chosen frame range. Each armature or controller
 * handed out adds one to its file's count, and a release takes one off; the file is unloaded when
 * the count reaches zero. The stepping tests share a fixture that advances the director one frame
 * at a time and records the visible frame together with the passes reported in that step. The last
 * test looks up armatures by id, where the player's sex can choose the figure.
 */
#include "framework/effect/AnimateManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "LogCapture.h"
#include "engine/armature/ArmatureDataCache.h"

namespace {

constexpr char kGlow[] = "ui/effects/glow/glow.ExportJson";
constexpr char kKnight[] = "ui/effects/knight/knight.ExportJson";

engine::ArmatureDataCache& cache() {
    return engine::ArmatureDataCache::getInstance();
}

class AnimateManagerTest : public EffectFixture {
protected:
    framework::AnimateManager& animate = framework::AnimateManager::getInstance();
};

TEST_F(AnimateManagerTest, AFileStaysLoadedWhileItHasCountedUsers) {
    auto first = animate.getArmature(kGlow, "glow");
    auto second = animate.getArmature(kGlow, "glow");
    EXPECT_FALSE(first->isMissing());
    EXPECT_EQ(animate.retainCount(kGlow), 2);

    // Two users were handed out, so the first release leaves 2 - 1 = 1 and the file stays; the
    // second reaches 0 and unloads it.
    animate.releaseArmature(kGlow);
    EXPECT_EQ(animate.retainCount(kGlow), 1);
    EXPECT_TRUE(cache().hasFile(kGlow));
    animate.releaseArmature(kGlow);
    EXPECT_EQ(animate.retainCount(kGlow), 0);
    EXPECT_FALSE(cache().hasFile(kGlow));
    animate.releaseArmature(kGlow);  // no record: nothing
    EXPECT_EQ(animate.retainCount(kGlow), 0);

    animate._startGC();  // after balanced use there is nothing left to sweep
    EXPECT_FALSE(cache().hasFile(kGlow));
}

TEST_F(AnimateManagerTest, ClearUnloadsAtOnceButLiveNodesKeepTheirData) {
    std::vector<std::shared_ptr<engine::Armature>> users;
    for (int i = 0; i < 3; ++i)
        users.push_back(animate.getArmature(kKnight, "knight"));
    users[0]->getAnimation().play("attack01");
    container->addChild(users[0]);

    // Clearing unloads the file but leaves the count at 3, because the three users still owe their
    // releases. The next request loads the file again and counts on from there, to 4.
    animate.clear(kKnight);
    EXPECT_FALSE(cache().hasFile(kKnight));
    EXPECT_EQ(animate.retainCount(kKnight), 3);
    // The node made from the file still plays: its figure is its own.
    const unsigned before = users[0]->getAnimation().poseVersion();
    play(0.2);
    EXPECT_FALSE(users[0]->isMissing());
    EXPECT_GT(users[0]->getAnimation().poseVersion(), before);
    EXPECT_FALSE(users[0]->partsBounds().size.width <= 0);

    auto fourth = animate.getArmature(kKnight, "knight");
    EXPECT_EQ(animate.retainCount(kKnight), 4);
    EXPECT_TRUE(cache().hasFile(kKnight));
    EXPECT_FALSE(fourth->isMissing());
}

TEST_F(AnimateManagerTest, TheSweepUnloadsOnlyRecordsWithoutUsers) {
    auto kept = animate.getArmature(kKnight, "knight");
    // The sweep goes by the manager's own records, so a file it has no record of is left in the
    // cache although its count here would read 0.
    cache().addFile(kGlow);  // loaded straight into the cache by other code: not counted here
    animate._startGC();
    EXPECT_TRUE(cache().hasFile(kKnight));
    EXPECT_TRUE(cache().hasFile(kGlow));

    // The returned armature is dropped at once, yet its use stays counted: counts follow explicit
    // releases and removals, not the lifetime of the node.
    animate.getArmature(kGlow, "glow");
    animate.removeArmatureWithManual(kGlow);
    EXPECT_EQ(animate.retainCount(kGlow), 0);
    EXPECT_FALSE(cache().hasFile(kGlow));
}

TEST_F(AnimateManagerTest, RemovingAFileThatSeveralStillUseIsLogged) {
    animate.getArmature(kGlow, "glow");
    // A controller handed out alone keeps its armature, and counts like any other user.
    auto controller = animate.getAnimationFromArmature(kGlow, "glow");
    ASSERT_TRUE(controller->data());
    // One use comes from the armature that was let go and one from the controller, which makes 2,
    // enough for the removal below to log its message. The file is unloaded all the same.
    EXPECT_EQ(animate.retainCount(kGlow), 2);
    test::LogCapture log;
    animate.removeArmatureWithManual(kGlow);
    EXPECT_NE(log.text().find("Skeleton animations with more than one reclaims:  " + std::string(kGlow)),
              std::string::npos);
    EXPECT_FALSE(cache().hasFile(kGlow));
}

// One 50 ms frame is more than one 40 ms step, so every frame shows the next frame of the movement.
class FrameSteppingTest : public AnimateManagerTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since the knight is added to the container it prepares.
        AnimateManagerTest::SetUp();
        knight = animate.getArmature(kKnight, "knight");
        container->addChild(knight);
    }
    // The frames shown over n steps, and the pass counts handed to onPass after each.
    std::vector<std::pair<int, std::vector<int>>> steps(int n) {
        std::vector<std::pair<int, std::vector<int>>> shown;
        for (int i = 0; i < n; ++i) {
            // Emptied before each step, so a pair holds just the passes reported during that step
            // and not those of earlier ones.
            passes.clear();
            director().step(0.05);
            shown.emplace_back(knight->getAnimation().currentFrame(), passes);
        }
        return shown;
    }
    // The owner and the list are declared ahead of the callback because members are built in this
    // order and the callback is bound to the owner. They are also destroyed after it.
    base::Owner owner;
    std::vector<int> passes;
    framework::AnimateManager::PassCallback onPass{owner, "pass", [this](int n) { passes.push_back(n); }};
    std::shared_ptr<engine::Armature> knight;
};

using Shown = std::vector<std::pair<int, std::vector<int>>>;

TEST_F(FrameSteppingTest, FromTwoToFiveTwiceShowsEachPassAndStopsOnTheLastFrame) {
    animate.playAnimationWithFrame(knight, "attack01", 2, 5, 2, onPass);
    EXPECT_EQ(knight->getAnimation().currentFrame(), 2);
    // Frame 2 shows at the start, then 3, 4 and 5 complete pass 1. The second pass goes straight
    // from 5 to 3, so each pass takes three steps. After pass 2 the figure rests on 5 and nothing
    // more is reported.
    EXPECT_EQ(steps(8), (Shown{{3, {}}, {4, {}}, {5, {1}}, {3, {}}, {4, {}}, {5, {2}}, {5, {}}, {5, {}}}));
    EXPECT_FALSE(animate.isStepping(*knight));
    EXPECT_TRUE(knight->getAnimation().isPaused());
}

TEST_F(FrameSteppingTest, BackwardsEndlessAndStoppedSteppings) {
    animate.playAnimationWithFrame(knight, "attack01", 10, 7, 1, onPass);
    // A first frame above the last one counts down: from 10 the steps show 9, 8 and 7, and
    // reaching 7 ends the single pass.
    EXPECT_EQ(steps(3), (Shown{{9, {}}, {8, {}}, {7, {1}}}));

    // Zero passes: every pass reports 0, until it is stopped.
    animate.playAnimationWithFrame(knight, "attack01", 0, 2, 0, onPass);
    EXPECT_EQ(steps(4), (Shown{{1, {}}, {2, {0}}, {1, {}}, {2, {0}}}));
    animate.stopAnimationWithFrame(*knight);
    EXPECT_EQ(steps(2), (Shown{{2, {}}, {2, {}}}));
}

TEST_F(FrameSteppingTest, AFrameRangeOfOneFrameReportsAtOnceAndStartsNoTimer) {
    const auto timersBefore = framework::TimerManager::getInstance().timerCount();
    animate.playAnimationWithFrame(knight, "attack01", 4, 4, 3, onPass);
    // Three passes were asked for, but a range without a second frame reports one pass, within the
    // call itself and before the director steps.
    EXPECT_EQ(passes, std::vector<int>{1});
    EXPECT_FALSE(animate.isStepping(*knight));
    EXPECT_EQ(framework::TimerManager::getInstance().timerCount(), timersBefore);
}

TEST_F(FrameSteppingTest, ANewCallReplacesTheSteppingOfTheSameArmature) {
    std::vector<int> first;
    animate.playAnimationWithFrame(knight, "attack01", 0, 2, 1,
                                   {owner, "first", [&first](int n) { first.push_back(n); }});
    // One step brings the first stepping to frame 1 of 2, so one more would complete its pass. Its
    // list staying empty shows that the replaced stepping is dropped without a report.
    steps(1);
    animate.playAnimationWithFrame(knight, "attack02", 5, 8, 1, onPass);
    EXPECT_EQ(steps(3), (Shown{{6, {}}, {7, {}}, {8, {1}}}));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(knight->getAnimation().currentMovementId(), "attack02");
}

TEST_F(FrameSteppingTest, AnArmatureThatGoesAwayEndsItsStepping) {
    animate.playAnimationWithFrame(knight, "attack01", 0, 10, 0, onPass);
    // With zero passes the stepping has no end of its own. Both the parent's hold and the
    // fixture's pointer must go before the armature can, and that is what takes the timer away.
    knight->removeFromParent();
    knight.reset();
    director().step(0.05);  // the node lives to the end of this frame
    director().step(0.05);
    EXPECT_EQ(framework::TimerManager::getInstance().timerCount(), 0U);
}

TEST_F(AnimateManagerTest, ArmaturesByEffectOrModelIdFollowThePlayersSex) {
    table({{30000, "lead_male", 3}, {30001, "lead_female", 3}, {10001, "glow", 1, 1}});
    struct Player : base::Owner {
        int sex = 0;
    } player;
    // The sex is asked for through a callback at each lookup, so changing the field below takes
    // effect without setting the steps again.
    effects.setSteps({.playerSex = {player, "sex", [&player] { return player.sex; }}});

    // With sex 0 the id 30000 yields the figure of the neighbouring row 30001; with sex 1 it
    // yields its own row. The glow row gives its own figure with sex 1 as well.
    auto female = animate.getArmatureFromEffectId(30000);
    ASSERT_TRUE(female);
    EXPECT_EQ(female->figureName(), "lead_female");
    EXPECT_FALSE(female->isMissing());
    player.sex = 1;
    EXPECT_EQ(animate.getArmatureFromEffectId(30000)->figureName(), "lead_male");
    EXPECT_EQ(animate.getArmatureFromEffectId(10001)->figureName(), "glow");
    // A lookup by id is counted under the path of the figure's file, like a request by path. An id
    // without a row gives null and adds no count.
    EXPECT_EQ(animate.retainCount("ui/effects/glow/glow.ExportJson"), 1);

    EXPECT_EQ(animate.getArmatureFromEffectId(99999), nullptr);
    EXPECT_EQ(animate.retainCount("ui/effects/99999/99999.ExportJson"), 0);
}

}  // namespace
