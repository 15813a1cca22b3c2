#pragma once
// A stand-in server in the test's process, on loopback, with its state in memory, and the login road to a zone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "WireClient.h"
#include "base/Clock.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sp.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"

namespace standin {
class ChannelService;
}

namespace test {

// The zone of the zone list that new players are offered first (the highest id).
inline constexpr int kNewestZone = 3;

class StandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ServerSettings settings;
        settings.seed = seed();
        settings.role = role();
        settings.clock = clock();
        settings.assetDir = assetDir();
        settings.channel = channel();
        server = std::make_unique<standin::Server>(settings);
        server->start();
    }
    void TearDown() override { server.reset(); }
    virtual std::string role() const { return "fresh"; }
    // The seed of the server's chance; a race repeated over seeds meets the server each time afresh.
    virtual std::uint64_t seed() const { return 7; }
    // The tables' folder: the packed assets by default.
    virtual std::filesystem::path assetDir() const {
        const char* assets = std::getenv("TALSUN_ASSETS");
        return assets ? assets : "";
    }
    // The server's clock; nullptr is the machine's.
    virtual const base::Clock* clock() const { return nullptr; }
    // The channel whose SDK logins the account service accepts; nullptr accepts none.
    virtual standin::ChannelService* channel() { return nullptr; }

    std::unique_ptr<WireClient> centre() { return std::make_unique<WireClient>(server->port()); }

    pb::acct_quick_register_rsp quickAccount() {
        auto client = centre();
        return client->call<pb::acct_quick_register_rsp>(quickRequest());
    }

    static pb::acct_quick_register_req quickRequest() {
        pb::acct_quick_register_req request;
        request.set_channel_id(1);
        request.set_device_id(1);
        return request;
    }

    // A zone connection logged in with the token; its session is the one offered.
    std::unique_ptr<WireClient> enterZone(const std::string& token, int zone = kNewestZone) {
        auto client = std::make_unique<WireClient>(server->zonePort(zone));
        pb::zone_login_req login;
        login.set_token(token);
        common::net::Frame frame;
        const auto reply = client->call<pb::zone_login_rsp>(login, &frame);
        EXPECT_EQ(reply.ret(), pb::msg_ret::success);
        client->session = frame.session;
        return client;
    }

    // A new quick account's role in the newest zone.
    std::unique_ptr<WireClient> newPlayer() { return enterZone(quickAccount().token()); }

    static pb::sp_client_gm_rsp developer(WireClient& client, const std::string& line) {
        pb::sp_client_gm_req request;
        request.set_cmd(line);
        return client.call<pb::sp_client_gm_rsp>(request);
    }

    static pb::role_info_rsp snapshot(WireClient& client) {
        pb::role_info_req request;
        return client.call<pb::role_info_rsp>(request);
    }

    static pb::role_notify_rsp heartbeat(WireClient& client) {
        return client.call<pb::role_notify_rsp>(pb::role_notify_req());
    }

    std::unique_ptr<standin::Server> server;
};

}  // namespace test
