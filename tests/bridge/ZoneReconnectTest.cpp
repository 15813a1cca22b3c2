// A zone's server that goes away and comes back, as the bridge meets it: the connection opens again by itself
// and greets the server with its session, with no error shown; "Retry" sends again every request that the broken
// connection took with it, each once and under its own number; and a zone that came back at another address is
// found through the zone centre.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "Fixture.h"
#include "TestPeer.h"
#include "bridge/net/ZoneReconnect.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone_center.pb.h"

// A namespace of its own: the folder's tests are compiled together, and these names are TransportTest's too.
namespace zone_reconnect_test {

using common::net::Frame;
using test::PeerConnection;
using test::TestPeer;

constexpr std::uint32_t kZoneLoginReq = 769;
constexpr std::uint32_t kRoleInfoReq = 1025;
constexpr std::uint32_t kBagInfoReq = 1281;
constexpr std::uint32_t kZoneListReq = 257;
constexpr std::uint64_t kAccount = 70002;
constexpr std::uint64_t kZoneSession = 0x2e70e5ULL;
constexpr int kZone = 3;

// A zone's server: every request is answered, under the zone's session, and a greeting with one of its own,
// unless it is told to hold its answers.
class Zone {
public:
    Zone()
        : peer([this](PeerConnection& c, const Frame& f) {
              if (!answering) return;
              if (f.request != 0) {
                  c.reply(f, "answer to " + f.body, kAccount, kZoneSession);
              } else if (f.command == common::net::kGreetingCommand && f.session == kZoneSession) {
                  Frame welcome;
                  welcome.account = kAccount;
                  welcome.session = kZoneSession;
                  c.write(common::net::encodeFrame(welcome));
              }
          }) {}
    std::atomic<bool> answering{true};
    TestPeer peer;
};

bool isGreeting(const Frame& frame) {
    return frame.command == common::net::kGreetingCommand && frame.request == 0;
}

class Reconnect : public test::BridgeTest {
protected:
    // Logs in to the zone at port, as the login scene does, and records the session.
    void enterZone(std::uint16_t port) {
        global().setServerInfo("127.0.0.1", port);
        global().setZoneID(kZone);
        listen(kZoneLoginReq + 1);
        global().sendPkg(kZoneLoginReq, "token", 5, 0);
        ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));
        global().setSessionID();
        packets.clear();
    }
    void listen(std::uint32_t command) {
        global().RegisterNetworkCmd(command, {*this, "packet" + std::to_string(command),
                                              [this](const std::string& b) { packets.push_back(b); }});
    }
    // Pumps with a clock that runs a quarter of a second a frame, so that the pauses between tries pass quickly;
    // the sockets still take their real time.
    bool pumpQuickly(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            now += 250;
            global().pump(now);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return false;
    }

    // Ten seconds of that clock.
    void pumpTenSeconds() {
        for (int i = 0; i < 40; ++i)
            pumpQuickly([] { return true; });
    }

    std::vector<std::string> packets;
    std::int64_t now = test::wallMs();
};

TEST_F(Reconnect, ABrokenConnectionOpensAgainByItselfAndGreetsWithItsSession) {
    Zone zone;
    start(zone.peer.port());
    enterZone(zone.peer.port());

    zone.peer.dropConnections();
    ASSERT_TRUE(pumpQuickly([&] {
        return zone.peer.connections() == 2 && !zone.peer.frames().empty() && isGreeting(zone.peer.frames().back());
    }));
    const Frame greeting = zone.peer.frames().back();
    EXPECT_EQ(greeting.session, kZoneSession);
    EXPECT_EQ(greeting.account, kAccount);
    EXPECT_TRUE(greeting.body.empty());
    EXPECT_FALSE(sawSocketError()) << "nothing was outstanding: the player is not told";

    // Open again, it stays so: no more tries.
    pumpTenSeconds();
    EXPECT_EQ(zone.peer.connections(), 2);
}

TEST_F(Reconnect, BeforeAZoneLoginNothingIsTriedAgain) {
    Zone centre;
    start(centre.peer.port());
    listen(kZoneListReq + 1);
    global().sendPkg(kZoneListReq, "", 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));
    centre.peer.dropConnections();
    pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    pumpTenSeconds();
    EXPECT_EQ(centre.peer.connections(), 1);
}

TEST_F(Reconnect, RetrySendsAgainEveryRequestThatTheBrokenConnectionTookWithIt) {
    Zone zone;
    start(zone.peer.port());
    enterZone(zone.peer.port());
    listen(kRoleInfoReq + 1);
    listen(kBagInfoReq + 1);

    // Two requests go out; the server goes away before it answers.
    zone.answering = false;
    global().sendPkg(kRoleInfoReq, "say hello", 9, 0);
    global().sendPkg(kBagInfoReq, "poll", 4, 0);
    ASSERT_TRUE(pumpUntil([&] { return zone.peer.frames().size() == 3; }));
    const auto first = zone.peer.frames();
    zone.peer.dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return sawSocketError(); }));
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.rfind("ERR_SOCKET:", 0) == 0; }),
              1);

    // "Retry" resends the last packet: both go again, in the order sent, each once and under its own number.
    zone.answering = true;
    global().sendPkg(kBagInfoReq, "poll", 4, 1);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 2; }));
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(packets, (std::vector<std::string>{"answer to say hello", "answer to poll"}));
    std::vector<Frame> resent;
    for (const Frame& frame : zone.peer.frames())
        if (frame.resend) resent.push_back(frame);
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(resent[0].body, "say hello");
    EXPECT_EQ(resent[0].request, first[1].request);
    EXPECT_EQ(resent[1].body, "poll");
    EXPECT_EQ(resent[1].request, first[2].request);

    // Once sent again they are no longer kept: the next "Retry" resends only its own packet.
    global().sendPkg(kBagInfoReq, "poll", 4, 1);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 3; }));
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(packets.size(), 3u);
}

TEST_F(Reconnect, AZoneThatCameBackElsewhereIsFoundThroughTheZoneCentre) {
    // The old address still takes connections, but what listens there now answers nothing (another program on
    // the port): each try is given up once its greeting goes unanswered.
    Zone moved;
    std::atomic<int> asked{0};
    TestPeer centre([&](PeerConnection& c, const Frame& f) {
        if (f.command != kZoneListReq) return;
        ++asked;
        pb::zc_zone_list_rsp list;
        list.set_ret(pb::msg_ret::success);
        auto& zone = *list.add_zones();
        zone.set_zone_id(kZone);
        zone.set_ip("127.0.0.1");
        zone.set_port(moved.peer.port());
        zone.set_show_status(pb::st_new);
        zone.set_real_status(pb::st_normal);
        zone.set_zone_name("Brightwater");
        c.reply(f, list.SerializeAsString());
    });
    start(centre.port());
    Zone old;
    enterZone(old.peer.port());
    old.answering = false;
    old.peer.dropConnections();

    ASSERT_TRUE(pumpQuickly([&] { return !moved.peer.frames().empty(); }));
    EXPECT_EQ(old.peer.connections(), 1 + bridge::ZoneReconnect::kTriesBeforeAsking);
    EXPECT_TRUE(isGreeting(moved.peer.frames().front()));
    EXPECT_EQ(moved.peer.frames().front().session, kZoneSession);
    EXPECT_EQ(asked, 1) << "asked once, after the tries that failed";
    EXPECT_EQ(global().serverEndpoint().port, moved.peer.port());
    EXPECT_FALSE(sawSocketError());

    // The game's requests go there now.
    listen(kRoleInfoReq + 1);
    global().sendPkg(kRoleInfoReq, "snapshot", 8, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));
    EXPECT_EQ(packets[0], "answer to snapshot");
}

}  // namespace zone_reconnect_test
