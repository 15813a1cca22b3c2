/*
 * Checks who hears a touch and in what order, using nodes that write each call to one shared log.
 * A touch is offered by priority, then from the topmost node down, until a listener that swallows
 * takes it; its later moves and its end go to those that took it at the start. The tests vary
 * priority, drawing order, visibility, transforms and clips, then cover a takeover, the wheel and
 * a handler that throws.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// A box that takes touches that land on it and writes what it hears to a shared log.
class Box : public Node {
public:
    Box(std::string name, std::vector<std::string>& log, bool swallows = true) : _log(log) {
        setName(std::move(name));
        setContentSize({100, 100});
        // Made here and not in onEnter, so that a test can set its priority or swallowing before
        // the box joins a scene.
        listener = TouchListener::create();
        listener->onBegan = {this, &Box::began};
        listener->onMoved = {this, &Box::moved};
        listener->onEnded = {this, &Box::ended};
        listener->onCancelled = {this, &Box::cancelled};
        listener->setSwallows(swallows);
    }
    void onEnter() override {
        Node::onEnter();
        // A node can enter a scene more than once; the check keeps the listener from being added
        // again and each touch from being logged twice.
        if (touchListeners().empty()) addTouchListener(listener);
    }
    bool began(const Touch& t) {
        // Refusing here means the box hears neither the moves nor the end of this touch.
        if (!hitTest(t.location)) return false;
        _log.push_back(name() + " began");
        return true;
    }
    void moved(const Touch&) { _log.push_back(name() + " moved"); }
    void ended(const Touch& t) {
        _log.push_back(name() + " ended");
        lastStart = t.start;
        lastEnd = t.location;
    }
    void cancelled(const Touch&) { _log.push_back(name() + " cancelled"); }

    TouchListenerPtr listener;
    Vec2 lastStart, lastEnd;

private:
    // One log for all boxes of a test, so the order of its entries is the order of calls across
    // nodes.
    std::vector<std::string>& _log;
};

class TouchDispatcherTest : public EngineTest {
protected:
    // Only builds and places the box; it hears nothing until the test adds it to a scene that is
    // shown.
    std::shared_ptr<Box> box(const std::string& name, Vec2 at, bool swallows = true) {
        auto b = Node::create<Box>(name, log, swallows);
        b->setPosition(at);
        return b;
    }
    void tap(Vec2 p) {
        touches().began(1, p);
        touches().ended(1, p);
    }
    TouchDispatcher& touches() { return director().touches(); }
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, PriorityFirstThenTheOneDrawnOnTop) {
    auto low = box("low", {0, 0});
    auto high = box("high", {50, 50});
    scene->addChild(low);
    scene->addChild(high);  // drawn over low
    // low covers 0 to 100 and high 50 to 150 each way, so this point lies on both and only the
    // order decides.
    tap({75, 75});
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "high ended"}));

    log.clear();
    low->listener->setPriority(-1);  // more negative goes first whatever the drawing order
    tap({75, 75});
    EXPECT_EQ(log, (std::vector<std::string>{"low began", "low ended"}));

    log.clear();
    low->listener->setPriority(0);
    high->setLocalZOrder(-1);  // now drawn below low
    tap({75, 75});
    EXPECT_EQ(log, (std::vector<std::string>{"low began", "low ended"}));

    log.clear();
    low->listener->setSwallows(false);  // a listener that does not swallow lets the next one hear it too
    tap({75, 75});
    EXPECT_EQ(log, (std::vector<std::string>{"low began", "high began", "low ended", "high ended"}));
}

TEST_F(TouchDispatcherTest, NothingForNodesOffTheShownSceneOrUnderAHiddenOne) {
    auto group = Node::create();
    auto inGroup = box("inGroup", {0, 0});
    group->addChild(inGroup);
    scene->addChild(group);
    auto elsewhere = Scene::create();
    // Same place as inGroup, so the log tells which scene was served: away must stay silent until
    // its scene is shown.
    auto away = box("away", {0, 0});
    elsewhere->addChild(away);

    group->setVisible(false);
    tap({50, 50});
    EXPECT_TRUE(log.empty());
    group->setVisible(true);
    inGroup->setVisible(false);
    tap({50, 50});
    EXPECT_TRUE(log.empty());
    inGroup->setVisible(true);
    tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"inGroup began", "inGroup ended"}));

    log.clear();
    director().replaceScene(elsewhere);  // the kept scene is off screen now
    tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"away began", "away ended"}));
}

TEST_F(TouchDispatcherTest, HitTestsFollowRotationNestedScaleAndClips) {
    auto outer = Node::create();
    outer->setScale(2, 0.5f);
    outer->setPosition(400, 300);
    auto turned = box("turned", {0, 0});
    turned->setAnchorPoint({0.5f, 0.5f});
    turned->setScale(0.5f);
    turned->setRotation(45);
    outer->addChild(turned);
    scene->addChild(outer);
    // The box is 50 wide after its own scale, turned 45 degrees, then stretched 2 across and halved up.
    tap({400, 300});
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    // Half the diagonal is 25 * 1.414, about 35.4, so 33 is inside the turned square, though it
    // would miss an unturned one, which ends at 25.
    tap({400 + 2 * 33, 300});  // a corner of the turned square lies 35 units out along x, before the stretch
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    // A turned square holds points whose x and y add up to at most 35.4; 24 + 24 = 48 is outside,
    // while an unturned square would take it. The factors 2 and 0.5 undo nothing but the outer
    // node's stretch.
    tap({400 + 2 * 24, 300 + 0.5f * 24});  // beside the corner's diagonal: outside the turned square
    EXPECT_TRUE(log.empty());

    auto clip = Node::create();
    clip->setContentSize({40, 40});
    clip->setPosition(600, 100);
    clip->setClipsChildren(true);
    auto clipped = box("clipped", {0, 0});
    clip->addChild(clipped);
    scene->addChild(clip);
    tap({620, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"clipped began", "clipped ended"}));
    log.clear();
    // The clip covers 600 to 640 across and 100 to 140 up, while the box reaches 700 and 200.
    tap({680, 180});  // on the box, outside the clip
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, AScrollViewTakesOverADragAndStillHearsIt) {
    auto view = box("view", {0, 0});
    view->setContentSize({300, 300});
    view->listener->setSwallows(false);
    // Lets the view hear a touch that a node below it has swallowed; without it the button would
    // be the only holder.
    view->listener->setHearsDescendants(true);
    auto button = box("button", {50, 50});
    view->addChild(button);
    scene->addChild(view);

    const auto holders = touches().began(7, {80, 80});
    ASSERT_EQ(holders.size(), 2u);  // the button swallowed, and the view above it still heard
    touches().moved(7, {80, 90});
    // The button is cancelled during this call, before the next move, and the view goes on without
    // a cancel or a second began.
    touches().takeOver(7, *view->listener);
    touches().moved(7, {80, 150});
    touches().ended(7, {80, 160});
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "view began", "button moved", "view moved",
                                             "button cancelled", "view moved", "view ended"}));
    // The start is still where the finger went down, not where the view took over.
    EXPECT_EQ(view->lastStart, (Vec2{80, 80}));
    EXPECT_EQ(view->lastEnd, (Vec2{80, 160}));
}

TEST_F(TouchDispatcherTest, TheWheelGoesToWhatLiesUnderThePointer) {
    struct Wheel : Node {
        Vec2 scrolled;
        // The answer tells the dispatcher that the wheel was used, and wheel passes it on to its
        // caller.
        bool onWheel(Vec2, Vec2 d) {
            scrolled += d;
            return true;
        }
    };
    auto left = Node::create<Wheel>();
    left->setContentSize({100, 100});
    auto right = Node::create<Wheel>();
    right->setContentSize({100, 100});
    right->setPosition(200, 0);
    for (auto& w : {left, right}) {
        auto l = TouchListener::create();
        l->onWheel = {w.get(), &Wheel::onWheel};
        w->addTouchListener(l);
        scene->addChild(w);
    }
    EXPECT_TRUE(touches().wheel({250, 50}, {0, -40}));
    // 150 falls in the gap between left, 0 to 100, and right, 200 to 300, so nobody takes it.
    EXPECT_FALSE(touches().wheel({150, 50}, {0, -40}));
    EXPECT_EQ(right->scrolled, (Vec2{0, -40}));
    EXPECT_EQ(left->scrolled, (Vec2{}));
}

TEST_F(TouchDispatcherTest, AHandlerThatThrowsIsAScriptErrorAndPlayGoesOn) {
    expectProblems = true;
    auto node = Node::create();
    node->setContentSize({100, 100});
    auto l = TouchListener::create();
    l->onBegan = {*node, "throws", [](const Touch&) -> bool { throw std::runtime_error("boom"); }};
    node->addTouchListener(l);
    scene->addChild(node);
    // A handler that throws has not taken the touch: the exception stays inside began, no listener
    // holds the touch, and the message lands in problems.
    EXPECT_TRUE(touches().began(1, {10, 10}).empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("boom"), std::string::npos);
}

}  // namespace
