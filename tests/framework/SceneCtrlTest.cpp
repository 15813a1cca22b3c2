// Scene switching by key, the main-scene gate, and what reLogin does within the framework.

#include "framework/SceneCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameworkFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"

namespace {

using framework::SceneCtrl;

// Puts counters behind the steps that the scene controller calls, so a test can tell what was
// asked of the program without a real login or snapshot. The controller is a shared instance, so
// SetUp hands it fresh steps for each test.
class SceneCtrlTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        director();
        // The steps name no builder for the update scene, which the test of keys without a scene
        // relies on.
        ctrl.setSteps({
            .isGameStarted = {owner, "started", [this] { return started; }},
            .reqRoleInitReq = {owner, "snapshot", [this] { ++snapshotAsks; }},
            .createLoginScene = {owner, "login",
                                 [this] {
                                     ++loginsBuilt;
                                     return engine::Scene::create();
                                 }},
            .disposeLoginLayer = {owner, "dispose", [this] { ++loginsDisposed; }},
            .restart = {owner, "restart", [this] { ++restarts; }},
        });
        framework::WindowCtrl::getInstance().setMainScene(town);
    }

    // The town as the window controller sees it: counts its enters.
    struct Town : framework::MainSceneView {
        engine::Node& townNode() override { return *node; }
        void setTouchEn(bool) override {}
        void enter() override { ++entered; }
        std::shared_ptr<engine::Node> node = engine::Node::create();
        int entered = 0;
    };

    SceneCtrl& ctrl = SceneCtrl::getInstance();
    base::Owner owner;
    // The gate to the main scene. While it is false, a request for MAIN_SCENE gives null and asks
    // for the snapshot instead.
    bool started = false;
    std::shared_ptr<Town> town = std::make_shared<Town>();
    int snapshotAsks = 0, loginsBuilt = 0, loginsDisposed = 0, restarts = 0;
};

TEST_F(SceneCtrlTest, TheMainSceneWaitsForTheSnapshotAndThenLeavesTheLogin) {
    auto login = ctrl.goToScene(CmdName::LOGIN_SCENE);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(director().runningScene(), login);  // the first scene runs at once

    // A held request must change nothing that can be seen: the login stays the current and running
    // scene and is not disposed, and the snapshot is asked for once.
    EXPECT_EQ(ctrl.goToScene(CmdName::MAIN_SCENE), nullptr);
    EXPECT_EQ(snapshotAsks, 1);
    EXPECT_EQ(ctrl.getCurScene(), CmdName::LOGIN_SCENE.name);
    EXPECT_EQ(director().runningScene(), login);
    EXPECT_EQ(loginsDisposed, 0);

    started = true;
    // No scene is asked for again here: the notification alone must bring the held switch. The
    // flag is set first so that the gate is already open when it arrives.
    framework::Notifier::getInstance().dispatchCmd(CmdName::GameStar);
    EXPECT_EQ(ctrl.getCurScene(), CmdName::MAIN_SCENE.name);
    EXPECT_EQ(director().runningScene(), framework::GameLayerMgr::getInstance().getMainScene());
    EXPECT_EQ(loginsDisposed, 1);
    // The town is entered because the login ran before it. When the main scene is the first of the
    // run, the count stays 0, as the next test shows.
    EXPECT_EQ(town->entered, 1);
}

TEST_F(SceneCtrlTest, TheMainSceneIsKeptWhileEachLoginIsNewAndFadesIn) {
    started = true;
    auto main = ctrl.goToScene(CmdName::MAIN_SCENE);
    EXPECT_EQ(town->entered, 0);  // the first scene of the run: no enter
    auto first = ctrl.goToScene(CmdName::LOGIN_SCENE);
    EXPECT_TRUE(director().inTransition());
    // Gives the fade time to end, so that the next switch does not begin in the middle of a
    // transition.
    director().step(1.1);
    auto second = ctrl.goToScene(CmdName::LOGIN_SCENE);
    // The first scene is still held by its pointer, so the second cannot be built at the same
    // address and the comparison is sound.
    EXPECT_NE(first, second);
    EXPECT_EQ(loginsBuilt, 2);
    // The login is not stored under its key even while it is in use, which is why each request
    // builds another.
    EXPECT_FALSE(ctrl.hasScene(CmdName::LOGIN_SCENE));

    director().step(1.1);
    EXPECT_EQ(ctrl.goToScene(CmdName::MAIN_SCENE), main);  // as after a battle: the same scene, entered again
    EXPECT_FALSE(director().inTransition());
    EXPECT_EQ(town->entered, 1);
}

TEST_F(SceneCtrlTest, TheLoginArtStaysWithTheLoginAndGoesWhenThePlayerGoesOn) {
    auto& frames = director().spriteFrames();
    auto& textures = director().textures();
    // The pictures by the paths that the splash and the login screen load them from.
    const char* const pictures[] = {"ui/login/img_company.png", "ui/login/resource/img/login_bg.jpg"};
    // The sheet must really be in the cache beforehand, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(frames.addSheet("ui/login/ZoneItem0.plist"));
    // These pointers keep the textures in use to the end of the test. If the cache no longer has
    // them after the switch, they were dropped on purpose and not for want of users.
    std::vector<engine::TexturePtr> shown;
    for (const char* picture : pictures)
        shown.push_back(textures.get(picture));
    ctrl.goToScene(CmdName::LOGIN_SCENE);
    EXPECT_TRUE(frames.hasSheet("ui/login/ZoneItem0.plist"));
    for (const char* picture : pictures)
        EXPECT_TRUE(textures.has(picture)) << picture;

    // Without this the gate would hold the switch and the player would still be at the login.
    started = true;
    ctrl.goToScene(CmdName::MAIN_SCENE);
    EXPECT_FALSE(frames.hasSheet("ui/login/ZoneItem0.plist"));
    for (const char* picture : pictures)
        EXPECT_FALSE(textures.has(picture)) << picture;
}

TEST_F(SceneCtrlTest, AKeyWithoutASceneGivesNothing) {
    // A key the controller knows but has no step for and a key made up on the spot must end alike:
    // null is returned and no scene starts to run.
    EXPECT_EQ(ctrl.goToScene(CmdName::UpdateScene), nullptr);  // no update scene in this build's steps
    EXPECT_EQ(ctrl.goToScene(framework::SceneKey{"battleScene"}), nullptr);
    EXPECT_EQ(director().runningScene(), nullptr);
}

TEST_F(SceneCtrlTest, ReLoginStopsEveryTimerAtOnceAndAsksForTheRestart) {
    int fired = 0;
    auto& timers = framework::TimerManager::getInstance();
    timers.start();
    // The timer loops every 100 ms. A frame of 0.2 s fires it once, not twice, since a long frame
    // is not caught up.
    timers.addTimer(100, {owner, "tick", [&] { ++fired; }}, true);
    timers.onEnterFrame(0.2);
    ASSERT_EQ(fired, 1);

    ctrl.reLogin();
    EXPECT_EQ(restarts, 1);
    // Time is pushed in both directly and through the director. A looping timer that had survived
    // would fire here and raise the count to 2.
    timers.onEnterFrame(0.2);
    director().step(0.2);
    EXPECT_EQ(fired, 1);
}

}  // namespace
