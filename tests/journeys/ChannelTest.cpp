// A channel build signs in through the channel's SDK: the SDK's session goes to the account service, which checks
// it with the channel and names the account by the channel's nickname, and the zone takes the token it gives.

#include <gtest/gtest.h>

#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/login/LoginDataProxy.h"
#include "model/login/LoginKeys.h"
#include "model/login/SdkChannelMgr.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "standin/server/Server.h"
#include "support/Player.h"

namespace {

TEST(ChannelJourney, TheSdksLoginReachesTheZonesTokenCheck) {
    test::Player player({.channel = 100});
    auto& sdk = model::SdkChannelMgr::getInstance();
    ASSERT_TRUE(sdk.isAndroid());
    base::Owner owner;
    bool normalLogin = false;
    framework::Notifier::getInstance().regist(LoginEvent::CB_PER_NORMAL_LOGIN,
                                              {owner, "login", [&] { normalLogin = true; }});
    sdk.login();
    ASSERT_TRUE(player.waitFor([&] { return normalLogin; }, "the SDK login's reply"));
    const std::string nickname = sdk.ext_login_infos.at("nickname");
    EXPECT_FALSE(nickname.empty());
    EXPECT_EQ(model::LoginDataProxy::getInstance().acctName, nickname);
    EXPECT_EQ(bridge::Global::getInstance().getStringForKey("username"), nickname);
    EXPECT_TRUE(sdk.ext_login_infos.count("uid"));

    // The zone login with the account service's token, as the login button sends it.
    auto& global = bridge::Global::getInstance();
    global.setServerInfo("127.0.0.1", player.server().zonePort(3));
    int result = -100;
    global.RegisterNetworkCmd(pb::commandOf<pb::zone_login_rsp>(), {owner, "zone", [&](const std::string& bytes) {
                                                                        pb::zone_login_rsp reply;
                                                                        reply.ParseFromString(bytes);
                                                                        result = reply.ret();
                                                                    }});
    pb::zone_login_req login;
    login.set_token(bridge::SdkManager::getInstance().getSid());
    for (const auto& [key, value] : sdk.ext_login_infos) {
        auto& pair = *login.add_ext_infos();
        pair.set_key(key);
        pair.set_value(value);
    }
    framework::ComSender::getInstance().send(pb::commandOf<pb::zone_login_req>(), login);
    ASSERT_TRUE(player.waitFor([&] { return result != -100; }, "the zone login's reply"));
    EXPECT_EQ(result, pb::msg_ret::success);
}

}  // namespace
