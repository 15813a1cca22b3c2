// A channel build signs in through the channel's SDK: once the zone list is in, the login scene opens the SDK's
// login by itself; the account service checks the SDK's session with the channel and names the account by the
// channel's nickname; the login button logs in to the zone with the service's token and the SDK's pairs, and the
// loading steps lead into the main scene. There the pay page offers the goods of the game's own channel, which
// the channel has none of its own, and a tap pays through the channel's SDK and is delivered once.

#include <gtest/gtest.h>

#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/VipKeys.h"
#include "model/login/SdkChannelMgr.h"
#include "model/role/CharacterManager.h"
#include "model/vip/PayManager.h"
#include "screens/login/LoginScene.h"
#include "screens/vip/PayDetailView.h"
#include "screens/vip/PayItem.h"
#include "screens/vip/VipScene.h"
#include "standin/sdk/ChannelService.h"
#include "support/Player.h"

namespace {

TEST(Journey, Channel) {
    // A player with a town to stand in, signing in through the channel.
    test::Player player({.role = "trader", .channel = 100});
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

    // The pay page, and 60 diamonds bought through the channel: one payment, one delivery.
    const auto cell = []() -> std::shared_ptr<screens::PayItem> {
        const auto scene = std::dynamic_pointer_cast<screens::VipScene>(
            framework::WindowCtrl::getInstance().cachedWin(CmdName::Vip_View.name));
        if (!scene || !scene->payGrid()) return nullptr;
        const auto found = scene->payGrid()->cells().find("1");
        return found == scene->payGrid()->cells().end() || !found->second->parent() ? nullptr : found->second;
    };
    player.advance(2);
    ASSERT_TRUE(player.tap("vip_btn"));
    ASSERT_TRUE(player.waitFor([&] { return cell() != nullptr; }, "the goods on offer"));
    player.advance(0.5);
    EXPECT_EQ(model::PayManager::getInstance().getShowGoodList().size(), 7u);
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    const auto diamonds = assets.getDiamond();
    const int payments = player.client().channel()->payments();
    ASSERT_TRUE(player.tap(cell()->button()));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == diamonds + 60; }, "the diamonds", 5));
    EXPECT_TRUE(player.waitFor("You've bought 60 diamonds and 60 VIP Exp", 2));
    EXPECT_EQ(player.client().channel()->payments(), payments + 1);
    player.advance(0.3);
    player.screenshot("Vip_View_pay_channel");
}

}  // namespace
