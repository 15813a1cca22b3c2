#pragma once
// Signs a quick account of the test player's server in to the newest zone through the login-phase commands,
// and asks for the role snapshot, for journeys that need a role on the wire before the login scene exists. The
// records that the replies carry reach the models through the features' registrations, as in the game.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Owner.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "model/core/LoginDataProxy.h"
#include "model/role/CharacterLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"
#include "standin/server/Server.h"
#include "support/Player.h"

namespace test {

inline constexpr int kSignInZone = 3;  // the newest zone

// Signs a quick account in to the newest zone through the login-phase commands and asks for the snapshot.
class ZoneSignIn : public base::Owner {
public:
    explicit ZoneSignIn(test::Player& player) : _player(player) {
        auto& global = bridge::Global::getInstance();
        auto& sender = framework::ComSender::getInstance();
        auto& role = model::CharacterManager::getInstance();
        model::CharacterLocalReader::getInstance().loadInProxy();

        global.RegisterNetworkCmd(
            pb::commandOf<pb::acct_quick_register_rsp>(),
            {*this, "quick", [this](const std::string& bytes) { _account.ParseFromString(bytes); }});
        sender.send(pb::commandOf<pb::acct_quick_register_req>(), quickRequest());
        EXPECT_TRUE(_player.waitFor([this] { return _account.has_token(); }, "the quick account"));

        global.setServerInfo("127.0.0.1", _player.server().zonePort(kSignInZone));
        global.setZoneID(kSignInZone);
        global.RegisterNetworkCmd(pb::commandOf<pb::zone_login_rsp>(),
                                  {*this, "zone", [this](const std::string& bytes) {
                                       pb::zone_login_rsp reply;
                                       reply.ParseFromString(bytes);
                                       _zoneLogin = reply.ret();
                                       if (reply.ret() == pb::msg_ret::success)
                                           bridge::Global::getInstance().setSessionID();
                                   }});
        pb::zone_login_req login;
        login.set_token(_account.token());
        sender.send(pb::commandOf<pb::zone_login_req>(), login);
        EXPECT_TRUE(_player.waitFor([this] { return _zoneLogin.has_value(); }, "the zone login"));
        EXPECT_EQ(_zoneLogin, pb::msg_ret::success);

        auto& login_ = model::LoginDataProxy::getInstance();
        login_.acctId = global.getAcctId();
        login_.channelId = 1;
        login_.zoneId = kSignInZone;
        role.requireRoleInfo();
        EXPECT_TRUE(_player.waitFor([] { return model::CharacterManager::getInstance().getTeamData().getLev() > 0; },
                                    "the role snapshot"));
    }

    // Sends through the task and waits for the answer to be applied (the 0.1 s guard needs a pause between).
    template <class Send>
    void ask(Send send) {
        _player.advance(0.2);
        send(model::CharacterNetTask::getInstance());
        _player.step(2);
    }

private:
    static pb::acct_quick_register_req quickRequest() {
        pb::acct_quick_register_req request;
        request.set_channel_id(1);
        request.set_device_id(1);
        return request;
    }

    test::Player& _player;
    pb::acct_quick_register_rsp _account;
    std::optional<int> _zoneLogin;
};

}  // namespace test
