// A channel build signs in through the channel's SDK: once the zone list is in, the login scene opens the SDK's
// login by itself; the account service checks the SDK's session with the channel and names the account by the
// channel's nickname; the login button logs in to the zone with the service's token and the SDK's pairs, and the
// loading steps lead into the main scene.

#include <gtest/gtest.h>

#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "model/login/LoginDataProxy.h"
#include "model/login/SdkChannelMgr.h"
#include "screens/login/LoginScene.h"
#include "support/Player.h"

namespace {

TEST(Journey, Channel) {
    test::Player player({.channel = 100});
    auto& sdk = model::SdkChannelMgr::getInstance();
    ASSERT_TRUE(sdk.isAndroid());
    ASSERT_TRUE(player.waitFor(
        [] {
            auto scene = screens::LoginScene::getInstance();
            return scene && scene->currentPanel() == "panel_normallogin";
        },
        "the normal login panel after the SDK's login"));
    const std::string nickname = sdk.ext_login_infos.at("nickname");
    EXPECT_TRUE(sdk.ext_login_infos.count("uid"));
    EXPECT_EQ(model::LoginDataProxy::getInstance().acctName, nickname);
    EXPECT_EQ(bridge::Global::getInstance().getStringForKey("username"), nickname);
    ASSERT_TRUE(player.waitFor(nickname));
    player.advance(1);
    player.screenshot("login_channel");

    ASSERT_TRUE(player.tap(screens::LoginScene::getInstance()->getPanelByName("panel_normallogin")->find("btn_login")));
    ASSERT_TRUE(player.waitFor("Loading... (This doesn't use your cellular data)"));
    ASSERT_TRUE(
        player.waitFor([] { return framework::SceneCtrl::getInstance().getCurScene() == CmdName::MAIN_SCENE.name; },
                       "the main scene", 15));
}

}  // namespace
