// A server stopped and started again on its state: each zone listens where it did, so that running clients find
// it, and their sessions still hold; a zone whose port another program took meanwhile moves to a free one, which
// the zone list names and later starts keep. A client's greeting on a connection that it opened again names its
// session, and the server's pushes reach it from then on.

#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <filesystem>
#include <memory>

#include "ServerFixture.h"
#include "protocol/zone_center.pb.h"

namespace test {
namespace {

class RestartFolder {
public:
    RestartFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("talsun-restart-" + std::to_string(::getpid()) + "-" + std::to_string(++_count))) {
        std::filesystem::remove_all(_path);
    }
    ~RestartFolder() { std::filesystem::remove_all(_path); }
    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    static inline int _count = 0;
    std::filesystem::path _path;
};

std::unique_ptr<standin::Server> startOn(const std::filesystem::path& folder, std::uint16_t port = 0) {
    standin::ServerSettings settings;
    settings.stateDir = folder;
    settings.port = port;
    settings.seed = 5;
    auto server = std::make_unique<standin::Server>(settings);
    server->start();
    return server;
}

// The port that the zone centre's list names for the zone.
std::uint32_t listedPort(standin::Server& server, int zone) {
    WireClient centre(server.port());
    pb::zc_zone_list_req request;
    request.set_channel_id(1);
    const auto list = centre.call<pb::zc_zone_list_rsp>(request);
    for (const auto& listed : list.zones())
        if (static_cast<int>(listed.zone_id()) == zone) return listed.port();
    return 0;
}

// A heartbeat under the session, on a connection of its own, with a request number that the session never used.
int heartbeatOn(std::uint16_t port, std::uint64_t session) {
    WireClient client(port);
    client.session = session;
    constexpr std::uint32_t kUnused = 1000;
    client.send(pb::commandOf<pb::role_notify_req>(), pb::role_notify_req().SerializeAsString(), false, kUnused);
    return client.awaitReply<pb::role_notify_rsp>(kUnused).ret();
}

TEST(StandinRestart, AZoneKeepsItsPortAcrossRestartsAndMovesOnlyWhenItIsTaken) {
    RestartFolder folder;
    auto server = startOn(folder.path());
    const std::uint16_t centrePort = server->port();
    const std::uint16_t zonePort = server->zonePort(kNewestZone);
    std::uint64_t session = 0;
    {
        WireClient centre(centrePort);
        pb::acct_quick_register_req quick;
        quick.set_channel_id(1);
        quick.set_device_id(1);
        const auto account = centre.call<pb::acct_quick_register_rsp>(quick);
        WireClient zone(zonePort);
        pb::zone_login_req login;
        login.set_token(account.token());
        common::net::Frame frame;
        ASSERT_EQ(zone.call<pb::zone_login_rsp>(login, &frame).ret(), pb::msg_ret::success);
        session = frame.session;
    }

    // Stopped and started again on the same folder and port: every zone where it was, the session good.
    server.reset();
    server = startOn(folder.path(), centrePort);
    EXPECT_EQ(server->zonePort(kNewestZone), zonePort);
    EXPECT_EQ(listedPort(*server, kNewestZone), zonePort);
    EXPECT_EQ(heartbeatOn(zonePort, session), pb::msg_ret::success);

    // Another program holds the zone's port now: the zone takes another, and the zone list names that one.
    server.reset();
    asio::io_context io;
    auto holder = std::make_unique<asio::ip::tcp::acceptor>(
        io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), zonePort));
    server = startOn(folder.path(), centrePort);
    const std::uint16_t moved = server->zonePort(kNewestZone);
    EXPECT_NE(moved, zonePort);
    EXPECT_NE(moved, 0);
    EXPECT_EQ(listedPort(*server, kNewestZone), moved);
    EXPECT_EQ(heartbeatOn(moved, session), pb::msg_ret::success);

    // The next start keeps the new port, though the old one is free again.
    server.reset();
    holder.reset();
    server = startOn(folder.path(), centrePort);
    EXPECT_EQ(server->zonePort(kNewestZone), moved);
}

class GreetingTest : public StandinTest {
protected:
    // Whether the connection hears a notice that the typist sends, within a few tries: the greeting and the notice
    // come on different connections, which the server serves in no fixed order.
    static bool hearsANotice(WireClient& typist, WireClient& listener, int tries = 5) {
        for (int i = 0; i < tries; ++i) {
            if (developer(typist, "notice The ferry runs again").ret() != pb::msg_ret::success) return false;
            typist.receive();  // the typist's own copy
            const auto heard = listener.receive(std::chrono::milliseconds(200));
            if (heard && heard->command == static_cast<std::uint32_t>(pb::commandOf<pb::role_notify_rsp>()))
                return true;
        }
        return false;
    }
};

common::net::Frame greetingFor(std::uint64_t session) {
    common::net::Frame greeting;
    greeting.command = common::net::kGreetingCommand;
    greeting.session = session;
    return greeting;
}

TEST_F(GreetingTest, AGreetingNamesTheSessionThatTheConnectionSpeaksFor) {
    auto typist = newPlayer();
    auto away = newPlayer();
    const std::uint64_t session = away->session;
    away.reset();

    // A connection opened again hears nothing until it greets; then it hears under its session.
    WireClient back(server->zonePort(kNewestZone));
    EXPECT_FALSE(hearsANotice(*typist, back, 2));
    back.writeRaw(common::net::encodeFrame(greetingFor(session)));
    const auto welcome = back.receive();
    ASSERT_TRUE(welcome) << "a greeting of the server's own answers it";
    EXPECT_EQ(welcome->command, common::net::kGreetingCommand);
    EXPECT_EQ(welcome->request, 0u);
    EXPECT_EQ(welcome->session, session);
    EXPECT_TRUE(welcome->body.empty());
    ASSERT_TRUE(hearsANotice(*typist, back));

    // A greeting for a session that the server never issued, or one of another zone, names nobody.
    WireClient stranger(server->zonePort(kNewestZone));
    stranger.writeRaw(common::net::encodeFrame(greetingFor(session ^ 0x5a5a5a5aULL)));
    WireClient elsewhere(server->zonePort(2));
    elsewhere.writeRaw(common::net::encodeFrame(greetingFor(session)));
    EXPECT_FALSE(hearsANotice(*typist, stranger, 2));
    EXPECT_FALSE(hearsANotice(*typist, elsewhere, 2));
    EXPECT_FALSE(stranger.receive(std::chrono::milliseconds(100))) << "and is not answered";
}

}  // namespace
}  // namespace test
