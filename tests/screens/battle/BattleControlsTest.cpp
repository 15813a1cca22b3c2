// The battle's controls played by taps in the running client: the pause button asks for a pause, the pause window
// turns the sound off and on and continues or quits, the auto and speed buttons ask the manager, and a replay's
// exit asks first.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/core/BattleEnums.h"
#include "model/settings/SysSettingMgr.h"
#include "screens/battle/scene/BattleAccelerateView.h"
#include "screens/battle/scene/BattleAutoPlayButton.h"
#include "screens/battle/scene/BattlePauseView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "support/Player.h"

namespace {

namespace BT = model::BattleType;

// Two tests show a battle layer in a running scene and tap its controls, with the test itself
// standing in for the battle manager. A tap travels from the layer through its request callbacks
// into a shared record of what was asked, and the layer hears nothing back from that. The test
// then calls the layer's on... methods by hand to announce the new state, and checks what the
// layer shows. Requests and announcements are thus checked apart: a tap has to be recorded first,
// and the state follows only once it is announced.
struct Asked {
    std::vector<bool> pauses;
    std::vector<bool> autoPlays;
    int speeds = 0;
    int ends = 0;
};

// The callbacks keep a reference to asked, so the caller's record must outlive their use. The
// layer is put in the running scene and stepped once before it is returned, ready for taps.
std::shared_ptr<screens::TouchBattleLayer> showLayer(test::Player& player, screens::TouchBattleOptions options,
                                                     Asked& asked) {
    auto layer = screens::TouchBattleLayer::create(options);
    layer->setRequests({.reqPause = [&asked](bool p) { asked.pauses.push_back(p); },
                        .reqUpdateAutoPlay = [&asked](bool on) { asked.autoPlays.push_back(on); },
                        .reqAccelerate = [&asked] { ++asked.speeds; },
                        .reqBattleEnd = [&asked] { ++asked.ends; }});
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    engine::Director::getInstance().runWithScene(scene);
    player.step();
    return layer;
}

TEST(BattleControls, PauseMuteContinueAndQuitByTaps) {
    test::Player player;
    auto& settings = model::SysSettingMgr::getInstance();
    // A mixed start, music off and effects on, shows that either one counts as sound on. The first
    // mute tap turns both off, and the second turns both on, music included, rather than restoring
    // the mix.
    settings.setIsPlsyBgMusic(false);
    settings.setIsPlsySoundEffect(true);
    Asked asked;
    auto layer = showLayer(player, {.battleType = BT::DUNGEON, .showAccelerate = true}, asked);

    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Widget>(layer->pauseButton())));
    EXPECT_EQ(asked.pauses, std::vector<bool>{true}) << "the button only asks";
    EXPECT_FALSE(player.isShown("button_continue"));

    layer->onPause(true);  // the manager announces the pause
    ASSERT_TRUE(player.waitFor("Sound:  Off")) << "sound effects are on, so the button turns sound off";
    ASSERT_TRUE(player.tap("button_mute"));
    EXPECT_TRUE(player.waitFor("Sound:  On"));
    EXPECT_FALSE(settings.isPlayBgMusic());
    EXPECT_FALSE(settings.isPlaySoundEffect());
    ASSERT_TRUE(player.tap("button_mute"));
    EXPECT_TRUE(player.waitFor("Sound:  Off"));
    EXPECT_TRUE(settings.isPlayBgMusic());
    EXPECT_TRUE(settings.isPlaySoundEffect());

    ASSERT_TRUE(player.tap("button_continue"));
    EXPECT_EQ(asked.pauses, (std::vector<bool>{true, false}));
    // The continue tap has only recorded a false, so the layer is told by hand that the pause is
    // over.
    layer->onPause(false);
    player.step();
    EXPECT_FALSE(player.isShown("button_continue"));
    layer->onPause(true);
    ASSERT_TRUE(player.waitFor("button_quit")) << "the same window comes back";
    ASSERT_TRUE(player.tap("button_quit"));
    // Quitting asks for the end directly.
    EXPECT_EQ(asked.ends, 1);
    layer->onPause(false);
    player.step();

    ASSERT_TRUE(player.tap(layer->autoButton()));
    EXPECT_EQ(asked.autoPlays, std::vector<bool>{true});
    EXPECT_EQ(layer->autoButton()->isAutoPlay(), false) << "nothing changes until the manager announces it";
    // The button asks for the opposite of the announced state: off gave true above, and on gives
    // false below.
    layer->onAutoPlay(true);
    ASSERT_TRUE(player.tap(layer->autoButton()));
    EXPECT_EQ(asked.autoPlays, (std::vector<bool>{true, false}));

    ASSERT_TRUE(player.tap(layer->speedButton()));
    EXPECT_EQ(asked.speeds, 1);
    // The speed request carries no number, so the 2 shown comes from this announcement and not
    // from the count of taps.
    layer->onAccelerate(2);
    EXPECT_EQ(layer->speedButton()->shownSpeed(), 2);
    layer->uninit();
}

TEST(BattleControls, ReplayExitAsksBeforeItEnds) {
    test::Player player;
    Asked asked;
    auto layer = showLayer(player, {.observe = true, .battleType = BT::DUNGEON}, asked);
    // A battle runs: the box opens on the battle's own window layer.
    const base::Callback<bool()> running{*layer, "running", [] { return true; }};
    // Both singletons get the same fixed answer, through a callback owned by the layer.
    framework::WindowCtrl::getInstance().setSteps({.isBattle = running});
    framework::GameLayerMgr::getInstance().setBattleRunning(running);
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Widget>(layer->exitButton())));
    ASSERT_TRUE(player.waitFor("Do you want to exit?"));
    EXPECT_EQ(asked.ends, 0);
    player.advance(0.3);  // the opening pop
    ASSERT_TRUE(player.tap("btn_cancel"));
    player.advance(0.5);
    EXPECT_FALSE(player.shows("Do you want to exit?"));
    EXPECT_EQ(asked.ends, 0);
    // Cancelling has left the count at 0 and the exit button usable, so a second box can be
    // confirmed for exactly one end.
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Widget>(layer->exitButton())));
    ASSERT_TRUE(player.waitFor("Do you want to exit?"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    player.advance(0.5);
    EXPECT_EQ(asked.ends, 1);
    layer->uninit();
}

}  // namespace
