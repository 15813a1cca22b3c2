// The town's start on the quindle channel: the channel's binding state is kept for the settings window, and the
// channel hears of a bound account once for each zone on the device.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/core/SdkHelper.h"
#include "model/role/CharacterManager.h"
#include "screens/login/LoginScene.h"
#include "screens/town/MainScene.h"
#include "support/Player.h"

namespace {

std::shared_ptr<screens::MainScene> town() {
    return std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
}

TEST(TownStart, QuindleKeepsTheBindingAndReportsABoundAccountOncePerZone) {
    test::Player player({.channel = model::SdkHelper::channel::quindle});
    ASSERT_TRUE(player.waitFor(
        [] {
            auto scene = screens::LoginScene::getInstance();
            return scene && scene->currentPanel() == "panel_normallogin";
        },
        "the normal login panel after the SDK's login"));
    auto& sdk = bridge::SdkManager::getInstance();
    sdk.setOrderId("100");
    ASSERT_TRUE(player.tap(screens::LoginScene::getInstance()->getPanelByName("panel_normallogin")->find("btn_login")));
    ASSERT_TRUE(player.waitFor([] { return town() && town()->isBuilt(); }, "the town", 15));
    player.step();

    auto& store = bridge::Global::getInstance();
    const std::string zone = std::to_string(model::CharacterManager::getInstance().getLoginData().getZoneId());
    EXPECT_EQ(store.getStringForKey("isbind"), "100");
    EXPECT_EQ(store.getStringForKey(zone), "1");

    // An unbound account is kept as such, and a zone not yet reported is not marked.
    store.removeStringForKey(zone);
    sdk.setOrderId("0");
    town()->delayAction();
    EXPECT_EQ(store.getStringForKey("isbind"), "0");
    EXPECT_FALSE(store.getStringForKey(zone));
}

}  // namespace
