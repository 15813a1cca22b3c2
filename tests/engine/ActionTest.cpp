/*
 * Runs timed actions on nodes, widgets and sprites and checks where they end, in what order
 * callbacks run and how they survive a node or scene going away. Tests put objects in the
 * fixture's scene, start actions with runAction, then move time on by hand through frames() or the
 * director's step(). Expected values therefore follow from frame count times frame length.
 * Scheduled calls and scene fades run on the same director clock, so they are checked here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {};

// The results are compared exactly, so the last step has to write the target itself, not a sum of
// steps. The sixth frame, at 0.1038 s, already passes the end, and the overshoot must not show.
TEST_F(ActionTest, EndsExactlyOnItsTargetWhateverTheFrameTimes) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(action::moveTo(0.1, {33.3f, -7.7f}));
    node->runAction(action::rotateBy(0.1, 91.7f));
    node->runAction(action::fadeTo(0.1, 17));
    frames(7, 0.0173);  // 0.1211 s in uneven frames
    EXPECT_EQ(node->position(), (Vec2{33.3f, -7.7f}));
    EXPECT_EQ(node->rotation(), 91.7f);
    EXPECT_EQ(node->opacity(), 17);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, ALoneCallRunsOnTheNextFrame) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(action::call([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

// A back-in-out move first backs away from its goal, passes the middle at half time, and ends on the goal.
TEST_F(ActionTest, BackInOutBacksAwayAndEndsOnTheGoal) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(action::backInOut(action::moveTo(1.0, {100, 0})));
    float least = 0;
    // Ten frames of 0.05 s stop at half time, where x must be 50. The lowest x is kept on the way,
    // because the dip below zero is over by then.
    for (int n = 0; n < 10; ++n) {
        frames(1, 0.05);
        least = std::min(least, node->position().x);
    }
    EXPECT_LT(least, -5);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    frames(12, 0.05);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
}

TEST_F(ActionTest, CompositesEndExactlyAndInOrder) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    using namespace action;
    // The steps take 0.1, 0.2, 0.15, 0.1 and 0.1 s, and 40 frames give 1.32 s. The spawn lasts as
    // long as its longest part, the 0.2 s move. The first call must see the move finished: int()
    // cuts off decimals, so 9.99 would log "a 9".
    node->runAction(sequence({
        moveTo(0.1, {10, 0}),
        call([&] { log.push_back("a " + std::to_string(int(node->position().x))); }),
        call([&] { log.push_back("b"); }),
        spawn({easeIn(moveBy(0.2, {0, 30}), 2), backOut(scaleTo(0.1, 2.0f)), fadeTo(0.05, 0)}),
        repeat(sequence({rotateBy(0.05, 10), call([&] { log.push_back("r"); })}), 3),
        jumpTo(0.1, {50, 50}, 20, 2),
        bezierTo(0.1, {{60, 80}, {90, 80}, {100, 50}}, true),
    }));
    frames(40, 0.033);
    EXPECT_EQ(log, (std::vector<std::string>{"a 10", "b", "r", "r", "r"}));
    EXPECT_EQ(node->position(), (Vec2{100, 50}));
    EXPECT_EQ(node->scaleX(), 2.0f);
    EXPECT_EQ(node->opacity(), 0);
    // Turned along the path: at its end the curve runs from (90, 80) down to (100, 50), to the lower right.
    EXPECT_NEAR(node->rotation(), std::atan2(30.0, 10.0) * 180 / 3.14159265, 0.01);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, ShowAndHideRevealAndHideAWidgetAsWellAsANode) {
    auto node = Node::create();
    auto widget = ui::Widget::create();
    scene->addChild(node);
    scene->addChild(widget);
    node->setVisible(false);
    widget->setVisible(false);
    node->runAction(action::show());
    widget->runAction(action::show());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isDrawn());
    widget->runAction(action::hide());
    frames(1);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(widget->isDrawn());
}

TEST_F(ActionTest, ForeverCarriesTheRemainderAcrossLoops) {
    auto node = Node::create();
    scene->addChild(node);
    int loops = 0;
    // The first loop ends in the third frame, at 0.12 s. The 0.02 s left over has to count towards
    // the second, which then ends at 0.2 s. Without it, 1.04 s would hold only eight loops.
    node->runAction(action::forever(action::sequence({action::delay(0.1), action::call([&] { ++loops; })})));
    frames(26, 0.04);  // 1.04 s: ten loops only if no remainder is lost (losing it, a loop takes 0.12 s)
    EXPECT_EQ(loops, 10);
    // It runs on, and is no action that ends; a move beside it is, until it has ended.
    node->runAction(action::moveBy(0.1, {10, 0}));
    frames(1, 0.04);
    EXPECT_EQ(node->runningActionCount(), 2u);
    // The endless action counts as running but not as ending, so a wait for endingActionCount to
    // reach zero can finish while it loops on.
    EXPECT_EQ(node->endingActionCount(), 1u);
    frames(5, 0.04);
    EXPECT_EQ(node->runningActionCount(), 1u);
    EXPECT_EQ(node->endingActionCount(), 0u);
}

TEST_F(ActionTest, ACallbackMayStopOrRemoveItsOwnNode) {
    auto node = Node::create();
    std::weak_ptr<Node> weak = node;
    scene->addChild(node);
    int after = 0;
    // The callback holds the node weakly, as a shared pointer would close a ring from node to
    // action to callback. Stopping from inside must cancel both the next step of this sequence and
    // the move added below.
    node->runAction(action::sequence({action::call([weak] {
                                          auto n = weak.lock();
                                          n->stopAllActions();
                                      }),
                                      action::call([&] { ++after; })}));
    node->runAction(action::moveBy(1, {100, 0}));
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->runningActionCount(), 0u);

    node->runAction(
        action::sequence({action::call([weak] { weak.lock()->removeFromParent(); }), action::call([&] { ++after; })}));
    node.reset();  // the scene held the only other reference
    frames(1);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(weak.expired());  // freed once the frame ended, not while its own callback ran
    EXPECT_EQ(scene->childCount(), 0u);

    auto other = Node::create();
    scene->addChild(other);
    other->runAction(action::sequence({action::delay(0.05), action::removeSelf()}));
    frames(5);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(ActionTest, OneTimeScaleDrivesActionsAndScheduledCalls) {
    struct Ticker : base::Owner {
        double total = 0;
        void tick(double s) { total += s; }
    } ticker;
    // Receives scaled seconds: 30 frames of 1/60 s at scale 2 add up to 1.0, the same second that
    // carries the move to its end.
    director().scheduler().add({&ticker, &Ticker::tick});
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(action::moveTo(1.0, {100, 0}));
    director().setTimeScale(2);
    frames(30);  // half a second of frames, a second of game time
    EXPECT_EQ(node->position().x, 100);
    EXPECT_NEAR(ticker.total, 1.0, 1e-9);
    EXPECT_NEAR(director().frameTime(), 2.0 / 60, 1e-12);
    director().setTimeScale(1);
}

TEST_F(ActionTest, AKeptSceneSleepsOffScreenAndFadesBackIn) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(action::moveTo(1.0, {100, 0}));
    frames(30);
    const float half = node->position().x;

    auto battle = Scene::create();
    // The fade takes 30 frames and the scenes change places at its middle, so the old scene's move
    // gains about a quarter of a second before it pauses.
    director().replaceScene(battle, Fade{0.5});
    frames(15);  // the first half of the fade: the old scene still shows and runs
    EXPECT_EQ(director().runningScene(), scene);
    frames(16);
    EXPECT_FALSE(director().inTransition());
    EXPECT_EQ(director().runningScene(), battle);
    EXPECT_FALSE(node->isRunning());
    const float paused = node->position().x;
    EXPECT_GT(paused, half);
    frames(60);
    EXPECT_EQ(node->position().x, paused);

    // Without a Fade the change is immediate: the node runs again before any frame passes, and its
    // move goes on from where it paused, with less than half a second left.
    director().replaceScene(scene);
    EXPECT_TRUE(node->isRunning());
    frames(60);
    EXPECT_EQ(node->position().x, 100);
}

}  // namespace

namespace {

TEST_F(ActionTest, AFrameAnimationShowsItsFramesInTurn) {
    auto& cache = director().spriteFrames();
    auto texture = director().textures().marker();
    for (int i = 1; i <= 3; ++i)
        cache.add("spin" + std::to_string(i) + ".png", SpriteFrame::whole(texture));
    cache.add("spin5.png", SpriteFrame::whole(texture));  // after a gap: not part of the animation
    Animation spin = Animation::fromPrefix(cache, "spin", 0.1);
    ASSERT_EQ(spin.frames.size(), 3u);
    EXPECT_TRUE(Animation::fromPrefix(cache, "nothing").frames.empty());

    auto sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(action::forever(action::animate(spin)));
    std::vector<int> shown;
    // The frames all cover the same texture, so they are told apart as separate frame objects. A
    // frame from outside the animation gives -1, which fails the comparison below.
    auto index = [&] {
        for (std::size_t i = 0; i < spin.frames.size(); ++i) {
            if (spin.frames[i] == sprite->frame()) return int(i);
        }
        return -1;
    };
    // The clock reads 0.03 to 0.27 s over these steps, three readings to a frame: 0.09 is still
    // frame 0, 0.12 is frame 1 and 0.21 is frame 2.
    for (int i = 0; i < 9; ++i) {
        director().step(0.03);  // a frame lasts 0.1 s
        shown.push_back(index());
    }
    director().step(0.05);  // 0.32 s: into the second round
    shown.push_back(index());
    const std::vector<int> expected{0, 0, 0, 1, 1, 1, 2, 2, 2, 0};
    EXPECT_EQ(shown, expected);
}

}  // namespace
