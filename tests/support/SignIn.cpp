/*
 * Takes a test player from no account to the main scene by sending login requests, waiting for
 * each reply and then filling in the login model by hand. The replies arrive in handlers that
 * write into locals of the running call, and the waits poll those locals. A wait that runs out
 * ends the sign-in with false, so later steps never start without the reply they need.
 */
#include "support/SignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Owner.h"
#include "bridge/Global.h"
#include "framework/FrameworkKeys.h"
#include "framework/GmManager.h"
#include "framework/SceneCtrl.h"
#include "framework/SendProto.h"
#include "model/core/LoginDataProxy.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"
#include "screens/login/SceneInit.h"
#include "standin/server/Server.h"
#include "support/Player.h"

namespace test {

bool signIn(Player& player, int zone) {
    Account account;
    return signIn(player, account, zone);
}

// The token is stored in kept before the zone login, so it remains there even if a later step
// fails.
bool signIn(Player& player, Account& kept, int zone) {
    const auto here = player.visit();
    auto& global = bridge::Global::getInstance();
    // Both handlers are registered under this owner and capture this call's locals by reference,
    // so they must not run after it returns.
    const base::Owner owner;

    pb::acct_quick_register_rsp account;
    if (kept.token.empty()) {
        global.RegisterNetworkCmd(
            pb::commandOf<pb::acct_quick_register_rsp>(),
            {owner, "quick", [&account](const std::string& bytes) { account.ParseFromString(bytes); }});
        pb::acct_quick_register_req quick;
        quick.set_channel_id(1);
        quick.set_device_id(1);
        framework::sendProto(quick);
        if (!player.waitFor([&] { return account.has_token(); }, "the quick account")) return false;
        kept.token = account.token();
    } else {
        // The zone login reads the token from account on either path; here no reply fills the
        // account name.
        account.set_token(kept.token);
    }

    player.advance(0.2);  // past the sender's repeat guard
    // Empty means no reply yet, which a plain int could not tell apart from a result code.
    std::optional<int> zoneLogin;
    global.setServerInfo("127.0.0.1", player.server().zonePort(zone));
    global.setZoneID(zone);
    global.RegisterNetworkCmd(pb::commandOf<pb::zone_login_rsp>(),
                              {owner, "zone", [&zoneLogin](const std::string& b) {
                                   pb::zone_login_rsp reply;
                                   reply.ParseFromString(b);
                                   zoneLogin = reply.ret();
                                   if (reply.ret() == pb::msg_ret::success)
                                       bridge::Global::getInstance().setSessionID();
                               }});
    pb::zone_login_req login;
    login.set_token(account.token());
    framework::sendProto(login);
    // A refusal ends this wait too: the check below then marks the test failed, but the sign-in
    // carries on.
    if (!player.waitFor([&] { return zoneLogin.has_value(); }, "the zone login")) return false;
    EXPECT_EQ(zoneLogin, pb::msg_ret::success);
    // As the login model does after the zone login: native script errors are reported from now on.
    framework::GmManager::getInstance().init();

    auto& data = model::LoginDataProxy::getInstance();
    data.acctId = global.getAcctId();
    data.acctName = account.acct_name();
    data.channelId = 1;
    data.zoneId = zone;
    // As the loading panel does before it asks for the main scene: every loading step, in order.
    for (const auto& step : screens::SceneInit::getInstance().loadFuncMap)
        step();
    auto& scenes = framework::SceneCtrl::getInstance();
    scenes.goToScene(CmdName::MAIN_SCENE);
    return player.waitFor([&] { return scenes.getCurScene() == CmdName::MAIN_SCENE.name; }, "the main scene");
}

bool signInAndChooseGender(Player& player, Account& account, int zone) {
    // The checks stop at the first failure, so the figure is tapped only once it has appeared.
    if (!signIn(player, account, zone) || !player.waitFor("img_m") || !player.tap("img_m")) return false;
    player.advance(0.2);  // the portrait's dimming of the other one
    return player.tap("btn_ok");
}

}  // namespace test
