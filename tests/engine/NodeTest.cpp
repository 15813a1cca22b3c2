/*
 * Exercises the scene tree: drawing order, attaching and detaching, transforms, colour cascade,
 * clipping and the need to redraw. Drawing is judged by capturing the screen and reading single
 * pixels through at, while movement is judged by running a number of frames and reading positions.
 * Captures also clear the pending redraw, so in the test about needsDraw the order of changes and
 * captures is what is being checked.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

class NodeTest : public EngineTest {
protected:
    // The colour on screen at a design point (y up).
    Color4 at(const Image& shot, float x, float y) { return shot.pixel(int(x), int(640 - y)); }
    // The position is the square's lower left corner, so one at (100, 100) with the usual side
    // covers 100..200 both ways.
    std::shared_ptr<ColorLayer> square(Color3 c, Vec2 pos, float side = 100) {
        auto layer = ColorLayer::create(Color4(c), {side, side});
        layer->setPosition(pos);
        return layer;
    }
};

TEST_F(NodeTest, EqualZDrawsInAttachOrderAndAZChangeReorders) {
    auto red = square(Color3::hex(0xff0000), {100, 100});
    auto green = square(Color3::hex(0x00ff00), {150, 150});
    auto blue = square(Color3::hex(0x0000ff), {120, 120});
    scene->addChild(red);
    scene->addChild(green);
    scene->addChild(blue);
    Image shot = director().capture();
    EXPECT_EQ(at(shot, 160, 160), Color4(0, 0, 255));  // all three overlap: the last attached is on top
    red->setLocalZOrder(1);
    shot = director().capture();
    EXPECT_EQ(at(shot, 160, 160), Color4(255, 0, 0));
    red->setLocalZOrder(0);  // back to equal z: now it was the last to take that z
    shot = director().capture();
    EXPECT_EQ(at(shot, 160, 160), Color4(255, 0, 0));
    auto behind = square(Color3::hex(0xffffff), {0, 0}, 300);
    red->addChild(behind, -1);  // a negative z draws behind its parent
    shot = director().capture();
    // Here the red square and its white child overlap, with blue starting at 120 and green at 150,
    // so red shows that the child is behind.
    EXPECT_EQ(at(shot, 110, 110), Color4(255, 0, 0));
    // The child starts at red's corner and reaches 100 + 300 = 400, past the other squares, so
    // white is seen here.
    EXPECT_EQ(at(shot, 390, 390), Color4(255, 255, 255));
}

TEST_F(NodeTest, ADetachedNodeLivesOnAndMayJoinAnotherScene) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(action::moveBy(1.0, {100, 0}));
    // A move of one second takes 60 frames, so 30 of them cover about 50 of the 100 units.
    frames(30);  // half way
    const float half = node->position().x;
    EXPECT_NEAR(half, 50, 1);

    node->removeFromParent(false);  // keeps its action, paused while off screen
    frames(30);
    EXPECT_EQ(node->position().x, half);
    EXPECT_EQ(node->runningActionCount(), 1u);

    auto other = Scene::create();
    // The node still holds its half-finished move and goes on with it once it is attached to the
    // running scene.
    director().replaceScene(other);
    other->addChild(node);
    // One frame more than the half that is left, so the move surely ends. The exact 100 shows that
    // it neither overshoots nor starts afresh.
    frames(31);
    EXPECT_EQ(node->position().x, 100);

    node->runAction(action::moveBy(1.0, {100, 0}));
    frames(1);
    node->removeFromParent(true);  // stops them
    EXPECT_EQ(node->runningActionCount(), 0u);
    scene->addChild(node);
    director().replaceScene(scene);
    const float stopped = node->position().x;
    // Long enough for a whole move of one second, so an action that had survived would show.
    frames(60);
    EXPECT_EQ(node->position().x, stopped);
}

TEST_F(NodeTest, WorldConversionsGoThroughScaleRotationAndMirroring) {
    auto outer = Node::create();
    outer->setPosition(200, 100);
    outer->setScale(2);
    auto inner = Node::create();
    inner->setContentSize({40, 20});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(50, 50);
    inner->setRotation(90);  // clockwise
    outer->addChild(inner);
    scene->addChild(outer);
    // The inner box's right edge middle (40, 10) turns to point down from its centre.
    const Vec2 w = inner->convertToWorldSpace({40, 10});
    // From the inner centre (20, 10) the point lies at (20, 0). Turned clockwise it is (0, -20),
    // moved by (50, 50) it is (50, 30), doubled (100, 60), and with the outer position added (300,
    // 160).
    EXPECT_NEAR(w.x, 300, 1e-3);
    EXPECT_NEAR(w.y, 200 - 40, 1e-3);
    const Vec2 back = inner->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 40, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);

    inner->setRotation(0);
    inner->setScaleX(-1);  // mirrored: the left edge is now on the right
    // The left edge, 20 left of the centre, is now 20 right of it: 200 + 2 * 70 = 340.
    EXPECT_NEAR(inner->convertToWorldSpace({0, 10}).x, 200 + 2 * (50 + 20), 1e-3);
}

TEST_F(NodeTest, MirroredPicturesDrawMirrored) {
    auto holder = Node::create();
    holder->setPosition(300, 300);
    auto left = square(Color3::hex(0xff0000), {0, 0}, 50);
    auto right = square(Color3::hex(0x00ff00), {50, 0}, 50);
    holder->addChild(left);
    holder->addChild(right);
    scene->addChild(holder);
    Image shot = director().capture();
    EXPECT_EQ(at(shot, 310, 310), Color4(255, 0, 0));
    holder->setScaleX(-1);
    shot = director().capture();
    // The holder is mirrored about its own x of 300: red moves from 300..350 to 250..300, and
    // green lies beyond it at 200..250.
    EXPECT_EQ(at(shot, 260, 310), Color4(255, 0, 0));
    EXPECT_EQ(at(shot, 210, 310), Color4(0, 255, 0));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhenAsked) {
    auto parent = Node::create();
    parent->setColor({255, 0, 0});
    parent->setOpacity(128);
    auto child = Node::create();
    child->setColor({255, 255, 0});
    parent->addChild(child);
    // Cascading is off until asked for, so the parent's red and its opacity don't reach the child.
    EXPECT_EQ(child->displayedColor(), Color4(255, 255, 0, 255));
    parent->setCascadeColor(true);
    // Colours multiply channel by channel: green is 255 * 0 / 255 = 0, while red stays at 255.
    EXPECT_EQ(child->displayedColor(), Color4(255, 0, 0, 255));
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->displayedColor(), Color4(255, 0, 0, 128));

    auto layer = square(Color3::white(), {0, 0}, 200);
    parent->addChild(layer);
    scene->addChild(parent);
    const Image shot = director().capture();
    const Color4 c = at(shot, 100, 100);  // red at half opacity over black
    // White times the parent's red at opacity 128 over black gives about 128; the tolerance allows
    // for rounding.
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_EQ(c.g, 0);
}

TEST_F(NodeTest, ClippingCutsChildrenAndTheirTouchArea) {
    auto clip = Node::create();
    clip->setContentSize({100, 100});
    clip->setPosition(100, 100);
    clip->setClipsChildren(true);
    // Placed at (50, 50) in the clip, it covers 150..350 on screen, of which the clip at 100..200
    // leaves 150..200.
    auto inside = square(Color3::hex(0x00ff00), {50, 50}, 200);
    clip->addChild(inside);
    scene->addChild(clip);
    const Image shot = director().capture();
    EXPECT_EQ(at(shot, 180, 180), Color4(0, 255, 0));
    EXPECT_EQ(at(shot, 220, 220), Color4(0, 0, 0));
    EXPECT_TRUE(inside->hitTest({180, 180}));
    EXPECT_FALSE(inside->hitTest({220, 220}));  // inside the child's box, outside the clip
}

TEST_F(NodeTest, HiddenOrCleanDrawsNothingNew) {
    auto layer = square(Color3::white(), {0, 0});
    scene->addChild(layer);
    (void)director().capture();
    // The capture has drawn the current state, so nothing is pending until something changes.
    EXPECT_FALSE(director().needsDraw());
    frames(5);
    EXPECT_FALSE(director().needsDraw());
    layer->setPosition(10, 0);
    EXPECT_TRUE(director().needsDraw());
    (void)director().capture();
    EXPECT_FALSE(director().needsDraw());

    // A change under a hidden node is not seen; showing it again is.
    layer->setVisible(false);
    (void)director().capture();
    auto child = Node::create();
    layer->addChild(child);
    (void)director().capture();
    // The capture after attaching the child cleared the flag, so this checks the move alone.
    child->setPosition(5, 5);
    EXPECT_FALSE(director().needsDraw());
    // Another move while hidden; it must be drawn once the layer is shown.
    child->setPosition(6, 6);
    layer->setVisible(true);
    EXPECT_TRUE(director().needsDraw());
    (void)director().capture();
    child->setPosition(7, 7);
    EXPECT_TRUE(director().needsDraw());
    // With no display nothing is drawn but on request.
    const auto drawn = director().stats().drawnFrames;
    // The move just above is still waiting to be drawn, so the count stays the same for want of a
    // display and not for want of a change.
    frames(10);
    EXPECT_EQ(director().stats().drawnFrames, drawn);
}

}  // namespace

namespace {

// A loop in the tree would leave any walk through it without an end. Both the roundabout attempt
// through b and the direct one are refused with a report, and the link from a to b made before
// them is no fault, hence two reports.
TEST_F(NodeTest, ANodeCannotHangUnderItself) {
    expectProblems = true;
    auto a = Node::create();
    auto b = Node::create();
    a->addChild(b);
    b->addChild(a);
    a->addChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(problems.size(), 2u);
}

}  // namespace
