#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {};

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
