// Coming back to the game: in the home town, the energy clock catches up at once, and an absence longer than the
// daily reset's interval asks the server for the day's state, whose purchase counts replace the client's; an
// absence of exactly that interval asks nothing.

#include <gtest/gtest.h>

#include "bridge/Global.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/ServerTimerManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SysSettingMgr.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using model::CharacterDataProxy;

std::int64_t deviceNow() {
    const auto& timers = framework::ServerTimerManager::getInstance();
    return timers.transSrvTime2Client(timers.getCurTime());
}

TEST(ForegroundJourney, ALongAbsenceFetchesTheDaysStateAndTheClockCatchesUp) {
    // A named level 2 role with 40 of its 61 energy.
    test::Player player({.role = "apprentice"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_EQ(framework::SceneCtrl::getInstance().getCurScene(), CmdName::MAIN_SCENE.name);
    player.advance(1);
    auto& global = bridge::Global::getInstance();
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    auto& role = model::CharacterManager::getInstance();
    const auto interval = model::SysSettingMgr::getInstance().fetchRestInfoTime();
    ASSERT_GT(interval, 0);
    const auto energy = role.getAssetData().getPhysical();
    ASSERT_LT(energy, CharacterDataProxy::getInstance().getLevPhysicalMax());

    // Counts the client holds that the server no longer does (its day has turned), and a clock two steps behind.
    status.buyCout = 2;
    status.lastTime -= 2 * 360;

    // Away exactly as long as the interval: the clock catches up, nothing is asked.
    global.onEnterBackground(deviceNow() - interval);
    global.onEnterForeground();
    player.advance(0.5);
    EXPECT_EQ(role.getAssetData().getPhysical(), energy + 2);
    EXPECT_EQ(status.buyCout, 2);

    // One second longer: the day's state comes, with the server's purchase counts.
    global.onEnterBackground(deviceNow() - interval - 1);
    global.onEnterForeground();
    EXPECT_TRUE(player.waitFor([&] { return status.buyCout == 0; }, "the day's state"));
    player.screenshot("town_back_from_background");
}

}  // namespace
