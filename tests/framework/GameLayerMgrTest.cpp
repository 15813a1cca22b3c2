/*
 * Checks the main scene's stack of layers: their order, which message layer is in use, the dark
 * lock and the console on top. The first two tests only inspect nodes, while the last two run the
 * scene in the off-screen director to send touches and read pixels.
 */
#include "framework/GameLayerMgr.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"

namespace {

class GameLayerMgrTest : public FrameworkFixture {
protected:
    framework::GameLayerMgr& layers = framework::GameLayerMgr::getInstance();
    base::Owner owner;
    // Read by the callback on each query, so a test starts or ends a battle just by changing it.
    bool battle = false;
};

// The list runs from back to front, so the message layer is drawn over all the others. Comparing
// the pointers also proves that there are no further children. The container type top has no layer
// of its own and shares the right one.
TEST_F(GameLayerMgrTest, TheLayersStandInTheirFixedOrder) {
    const auto& children = layers.getMainScene()->children();
    const std::vector<framework::GameLayerMgr::NodePtr> expected = {
        layers.getSceneLayer(), layers.getLeftWinLayer(),     layers.getMidWinLayer(),   layers.getRightWinLayer(),
        layers.getWinLayer(),   layers.getFreshmanTipLayer(), layers.getFreshmanLayer(), layers.getMsgLayer()};
    EXPECT_EQ(children, expected);
    EXPECT_EQ(layers.getLayerByContainerType(framework::ContainerType::left), layers.getLeftWinLayer());
    EXPECT_EQ(layers.getLayerByContainerType(framework::ContainerType::middle), layers.getMidWinLayer());
    EXPECT_EQ(layers.getLayerByContainerType(framework::ContainerType::right), layers.getRightWinLayer());
    EXPECT_EQ(layers.getLayerByContainerType(framework::ContainerType::top), layers.getRightWinLayer());
}

TEST_F(GameLayerMgrTest, DuringABattleTheMessageLayerIsTheBattlesAndCleaningLeavesItAlone) {
    EXPECT_EQ(layers.getBattleMsgLayer(), nullptr);
    auto battleWin = engine::Node::create();
    auto battleMsg = engine::Node::create();
    layers.injectBattleLayer(battleWin, battleMsg);
    layers.setBattleRunning({owner, "battle", [this] { return battle; }});
    // Fetched before the battle starts, because getMsgLayer returns the battle's layer from then
    // on.
    const auto mainMsg = layers.getMsgLayer();

    battle = true;
    EXPECT_EQ(layers.getMsgLayer(), battleMsg);
    layers.getMsgLayer()->addChild(engine::Node::create());
    mainMsg->addChild(engine::Node::create());
    // Cleans the main message layer even while getMsgLayer points to the battle's, whose child
    // must survive.
    layers.cleanMsgLayer();
    EXPECT_EQ(battleMsg->children().size(), 1u);
    EXPECT_TRUE(mainMsg->children().empty());

    battle = false;
    EXPECT_EQ(layers.getMsgLayer(), mainMsg);
    // The end of a battle switches only the message layer back. The injected window layer remains
    // available.
    EXPECT_EQ(layers.getBattleWinLayer(), battleWin);
}

// The guide's dark lock, at the toolkit's default priority, swallows the touches of what lies below it at that
// priority (the town) while it is shown, and none once it is lifted.
TEST_F(GameLayerMgrTest, TheDarkLockTakesTouchesFromTheTownOnlyWhileShown) {
    auto& d = director();
    d.runWithScene(layers.getMainScene());
    auto group = engine::ui::TouchGroup::create();
    auto button = engine::ui::Button::create();
    // Large enough for the touch in the middle to hit it, so only the lock can keep a tap from
    // arriving.
    button->setContentSize({960, 640});
    int taps = 0;
    button->onTap({owner, "tap", [&] { ++taps; }});
    group->addWidget(button);
    layers.getSceneLayer()->addChild(group);

    // Began and ended share one touch id and one point, which makes a complete tap.
    auto tap = [&] {
        d.touches().began(1, {480, 320});
        d.touches().ended(1, {480, 320});
    };
    EXPECT_FALSE(layers.isDark());
    // This first tap proves that the button can be reached at all. Without it, the unchanged count
    // under the lock would prove nothing.
    tap();
    EXPECT_EQ(taps, 1);
    layers.darkMainScene();
    EXPECT_TRUE(layers.isDark());
    tap();
    EXPECT_EQ(taps, 1);
    layers.lightMainScene();
    EXPECT_FALSE(layers.isDark());
    tap();
    EXPECT_EQ(taps, 2);
}

TEST_F(GameLayerMgrTest, TheConsoleDrawsOverTheMessageLayer) {
    auto& d = director();
    d.runWithScene(layers.getMainScene());
    layers.getMsgLayer()->addChild(engine::ColorLayer::create({255, 0, 0, 255}));
    auto console = engine::ColorLayer::create({0, 0, 255, 255});
    layers.getMainScene()->addChild(console, framework::kConsoleZOrder);
    layers.getMsgLayer()->addChild(engine::Node::create());  // a later toast does not lift its layer over it
    // Draws a frame without advancing time, so the capture below has the current picture.
    d.step(0);
    EXPECT_EQ(layers.getMainScene()->children().back(), console);
    auto picture = d.capture();
    // Both colours are opaque and overlap here, so pure blue means the console was drawn last. Red
    // would mean the message layer covered it.
    auto centre = picture.pixel(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(centre.r, 0);
}

}  // namespace
