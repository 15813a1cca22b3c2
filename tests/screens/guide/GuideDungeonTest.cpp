// The battle guide layer, built once for the run: forgetting it (nothing in the game does) takes it off the battle
// and builds it afresh, with its mask and its tap images.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "screens/guide/GuideDungeon.h"
#include "support/Player.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace {

TEST(GuideDungeon, AForgottenLayerIsTakenOffAndBuiltAfresh) {
    test::Player player;
    auto& layer = screens::GuideDungeon::getInstance();
    const auto old = layer.node();
    auto holder = engine::Node::create();
    holder->addChild(old);
    screens::GuideDungeon::destoryInstance();
    EXPECT_EQ(old->parent(), nullptr);
    ASSERT_NE(layer.node(), old);
    EXPECT_NE(layer.root()->childByTag(widgets::GuideRenderMgr::kMaskTag), nullptr);
    for (const char* name :
         {screens::GuideDungeon::kClickView, screens::GuideDungeon::kClickLab, screens::GuideDungeon::kClickTutorial})
        EXPECT_NE(layer.panel()->find(name), nullptr) << name;
}

}  // namespace
