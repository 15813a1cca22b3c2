// reLogin ends the game's run between frames and boots a fresh one, from inside any callback: nothing of the old
// run reacts afterwards, and the client shows its first scene again.

#include <gtest/gtest.h>

#include <memory>

#include "base/Owner.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/TimerManager.h"
#include "support/Player.h"

namespace {

TEST(Restart, ReLoginFromInsideAButtonTwentyTimesBootsAFreshGameEachTime) {
    test::Player player;
    auto& director = engine::Director::getInstance();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(testing::Message() << "restart " << i + 1);
        auto group = engine::ui::TouchGroup::create();
        auto button = engine::ui::Button::create("btn_main.png");
        button->setName("relogin_btn");
        button->setContentSize({140, 52});
        button->setPosition({480, 100});
        button->setTouchEnabled(true);
        button->onTap({*button, "relogin", [] { framework::SceneCtrl::getInstance().reLogin(); }});
        group->addWidget(button);
        director.runningScene()->addChild(group);

        // What this run holds and what must not react once it has ended.
        const base::Owner listener;
        int heard = 0;
        int ticks = 0;
        framework::Notifier::getInstance().regist(CmdName::GameStar, {listener, "heard", [&] { ++heard; }});
        framework::TimerManager::getInstance().addTimer(10, {listener, "tick", [&] { ++ticks; }}, true);
        std::weak_ptr<engine::Scene> oldMain = framework::GameLayerMgr::getInstance().getMainScene();
        std::weak_ptr<engine::ui::Button> oldButton = button;
        button.reset();
        group.reset();

        ASSERT_TRUE(player.tap("relogin_btn"));
        ASSERT_EQ(player.client().restarts(), i + 1);
        EXPECT_TRUE(oldMain.expired());
        EXPECT_TRUE(oldButton.expired());

        const int ticksBefore = ticks;
        framework::Notifier::getInstance().dispatchCmd(CmdName::GameStar);
        player.advance(0.2);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(ticks, ticksBefore);
        // The boot shows the channel splash, then the first scene fades in again.
        EXPECT_TRUE(player.waitFor(
            [&] {
                return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name &&
                       !director.inTransition();
            },
            "the login scene again"));
    }
}

}  // namespace
