// The transport over real sockets on loopback, driven through Global as the game drives it.

#include <gtest/gtest.h>

#include <atomic>

#include "Fixture.h"
#include "TestPeer.h"
#include "bridge/net/Endpoint.h"
#include "framework/LogCapture.h"

namespace {

using common::net::encodeFrame;
using common::net::Frame;
using test::PeerConnection;
using test::TestPeer;

// A reply carries the request's number plus one: 1025 is answered by 1026, which is what most
// tests here listen to.
constexpr std::uint32_t kRoleInfoReq = 1025;
constexpr std::uint32_t kTransformPush = 1040;
constexpr std::uint64_t kAccount = 70001;
constexpr std::uint64_t kZoneSession = 0x5e5510aULL;

class Transport : public test::BridgeTest {
protected:
    // Records every packet that reaches the handler of command.
    void listen(std::uint32_t command) {
        // Packets of all listened commands go into one list in the order of delivery, so a test
        // that listens to two commands can check how pushes and replies follow each other.
        global().RegisterNetworkCmd(command, {*this, "packet" + std::to_string(command),
                                              [this](const std::string& b) { packets.push_back(b); }});
    }
    std::vector<std::string> packets;
};

// Answers every request with its number + 1 and a body naming the request.
void echo(PeerConnection& c, const Frame& f) {
    // No session is passed, so reply() returns the session the request came with; the account is
    // set explicitly for the client to pick up.
    c.reply(f, "answer to " + f.body, kAccount);
}

TEST_F(Transport, RequestAndReplyWithBusyStatusAndAccount) {
    TestPeer peer(echo);
    start(peer.port());
    listen(kRoleInfoReq + 1);
    EXPECT_EQ(global().getAcctId(), 0);

    global().sendPkg(kRoleInfoReq, "snapshot", 8, 0);
    // Waits for the packet and the idle command together, since the exact list of commands is
    // compared right after.
    ASSERT_TRUE(pumpUntil([&] { return !packets.empty() && sawCommand("ShowLoadingStatus:0"); }));
    EXPECT_EQ(packets, std::vector<std::string>{"answer to snapshot"});
    EXPECT_EQ(commands, (std::vector<std::string>{"ShowLoadingStatus:1", "ShowLoadingStatus:0"}));
    EXPECT_EQ(global().getAcctId(), static_cast<std::int64_t>(kAccount));

    // The length says how many of the bytes belong to the packet.
    global().sendPkg(kRoleInfoReq, "partly", 4, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 2; }));
    EXPECT_EQ(packets[1], "answer to part");
}

TEST_F(Transport, RequestsInFlightCountUntilTheirAnswerArrives) {
    // Atomic because the test thread sets it while the peer's serving thread reads it.
    std::atomic<bool> answer{false};
    TestPeer peer([&](PeerConnection& c, const Frame& f) {
        // Without an answer the request is still read and recorded; the client just hears nothing
        // back until its own timeout.
        if (answer) echo(c, f);
    });
    start(peer.port());
    listen(kRoleInfoReq + 1);
    EXPECT_EQ(global().requestsInFlight(), 0);

    global().sendPkg(kRoleInfoReq, "held", 4, 0);
    EXPECT_EQ(global().requestsInFlight(), 1) << "counted from the moment it is handed over";
    ASSERT_TRUE(pumpUntil([&] { return sawSocketError(); })) << "the silent peer times out";
    EXPECT_EQ(global().requestsInFlight(), 0);

    answer = true;
    global().sendPkg(kRoleInfoReq, "one", 3, 0);
    // This one is answered with 1028, for which no handler is registered. It still counts as in
    // flight and must leave the count, yet adds nothing to packets.
    global().sendPkg(kRoleInfoReq + 2, "two", 3, 0);
    EXPECT_EQ(global().requestsInFlight(), 2);
    // An answer counts as arrived before the frame delivers it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits without pumping on purpose: the count has to fall on its own, outside the frame. The
    // deadline of five seconds turns a stuck count into a failed check instead of a hang.
    while (global().requestsInFlight() > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(global().requestsInFlight(), 0);
    // Both answers are in, but no pump has run since they came, so the handler has not been
    // called. The single pump below must deliver the queued one.
    EXPECT_TRUE(packets.empty());
    global().pump(test::wallMs());
    EXPECT_EQ(packets, std::vector<std::string>{"answer to one"});

    global().sendPkg(kRoleInfoReq, "three", 5, 0);
    // The request was sent a moment ago and its answer may or may not be back; the count must end
    // at zero either way.
    global().reLogin();
    const auto end2 = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (global().requestsInFlight() > 0 && std::chrono::steady_clock::now() < end2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(global().requestsInFlight(), 0) << "reLogin forgets what was in flight";
}

// Whoever waits until nothing is in flight (the test player, before each frame) must find the answer and the idle
// news at the very next poll; were the count to drop before they are queued, a frame would run with the busy
// overlay still swallowing taps. The window between the two is short, so it is tried many times.
TEST_F(Transport, OnceNothingIsInFlightTheAnswerAndTheIdleNewsAreThereAtTheNextPoll) {
    TestPeer peer(echo);
    start(peer.port());
    listen(kRoleInfoReq + 1);
    for (int round = 0; round < 300; ++round) {
        // Cleared in each round, so that the one packet and the idle command checked below can
        // only come from this round.
        packets.clear();
        commands.clear();
        global().sendPkg(kRoleInfoReq, "round", 5, 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Yields instead of sleeping, so the loop notices the drop as soon as possible; a sleep
        // would mostly step over the short window this test is after.
        while (global().requestsInFlight() > 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        ASSERT_EQ(global().requestsInFlight(), 0);
        global().pump(test::wallMs());
        ASSERT_EQ(packets.size(), 1u) << "round " << round;
        ASSERT_TRUE(sawCommand("ShowLoadingStatus:0")) << "round " << round;
    }
}

TEST_F(Transport, FramesSplitAtEveryByteOrRunTogetherArriveWhole) {
    // The peer answers one request with three pushes written a byte at a time, then three written in one piece.
    TestPeer peer([](PeerConnection& c, const Frame& f) {
        std::string together;
        for (int i = 0; i < 3; ++i) {
            Frame push;
            push.command = kTransformPush;
            // The bodies have 0, 50 and 100 bytes: nothing, then a run of 'b', then a run of 'c'.
            // The first push thus checks a frame that is complete with its header and has no body
            // to wait for.
            push.body = std::string(static_cast<std::size_t>(50 * i), static_cast<char>('a' + i));
            const std::string bytes = encodeFrame(push);
            if (f.body == "bytewise") {
                // A write per byte, on a socket with no_delay set, lets the client's reads end at
                // places inside the header as well as inside the body.
                for (char b : bytes)
                    c.write(std::string(1, b));
            } else {
                together += bytes;
            }
        }
        if (!together.empty()) c.write(together);
        // Written after the pushes on the same connection, so "done" has to be the last of the
        // four packets.
        c.reply(f, "done");
    });
    start(peer.port());
    listen(kTransformPush);
    listen(kRoleInfoReq + 1);

    global().sendPkg(kRoleInfoReq, "bytewise", 8, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 4; }));
    global().sendPkg(kRoleInfoReq + 2, "together", 8, 0);
    // Registering after the send is early enough, because handlers are called from the pump and
    // none has run in between. The request was 1027, so its reply comes as 1028.
    listen(kRoleInfoReq + 3);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 8; }));
    const std::vector<std::string> expected = {"", std::string(50, 'b'), std::string(100, 'c'), "done"};
    // The first four packets came byte by byte, the last four from one piece; both halves must be
    // equal to the same list, in the same order.
    EXPECT_EQ(std::vector<std::string>(packets.begin(), packets.begin() + 4), expected);
    EXPECT_EQ(std::vector<std::string>(packets.begin() + 4, packets.end()), expected);
    EXPECT_FALSE(sawSocketError());
}

// A push of a command that nothing here reads is news this client does not know: the bridge logs it and skips it,
// and what follows on the same connection is delivered as usual.
TEST_F(Transport, APushWithNoHandlerIsLoggedAndSkipped) {
    constexpr std::uint32_t kUnknownPush = 65001;
    TestPeer peer([](PeerConnection& c, const Frame& f) {
        Frame push;
        // The request number stays at its default, as the frame answers nothing; the real reply
        // follows on the same connection and shows that the stream is still in step.
        push.command = kUnknownPush;
        push.body = "whatever the server says";
        c.write(encodeFrame(push));
        c.reply(f, "answer");
    });
    start(peer.port());
    listen(kRoleInfoReq + 1);
    test::LogCapture log;
    global().sendPkg(kRoleInfoReq, "snapshot", 8, 0);
    ASSERT_TRUE(pumpUntil([&] { return !packets.empty(); }));
    EXPECT_EQ(packets, std::vector<std::string>{"answer"});
    // 24 is the length of the push's body, "whatever the server says".
    EXPECT_NE(log.text().find("push 65001 (24 bytes) has no handler; skipped"), std::string::npos) << log.text();
    EXPECT_FALSE(sawSocketError());
}

TEST_F(Transport, BrokenPeersEndInSocketErrorNeverAHang) {
    // One way for a peer to fail: what it does on receiving the request, with a name for the
    // failure message.
    struct Case {
        const char* name;
        TestPeer::OnFrame answer;
    };
    const Case cases[] = {
        {"oversized",
         [](PeerConnection& c, const Frame&) {
             // A valid header of an empty frame, changed in its length alone. The announced body
             // never follows, so a client that waited for it would hang until its timeout.
             std::string header = encodeFrame(Frame{});
             header[4] = 0x7f;  // claims a body of about 2 GiB
             c.write(header);
         }},
        {"garbled", [](PeerConnection& c, const Frame&) { c.write("HTTP/1.1 400 Bad Request\r\n\r\n"); }},
        {"damaged",
         [](PeerConnection& c, const Frame& f) {
             Frame r;
             r.command = f.command + 1;
             r.request = f.request;
             r.body = "hello";
             std::string bytes = encodeFrame(r);
             // Flips the lowest bit of the last byte. The lengths stay right and the frame arrives
             // complete, so the damage shows only in a check of the contents.
             bytes.back() ^= 1;
             c.write(bytes);
         }},
        {"silent", [](PeerConnection&, const Frame&) {}},
        {"hangs up", [](PeerConnection& c, const Frame&) { c.close(); }},
    };
    for (const Case& c : cases) {
        // Commands of the case before must not satisfy the waits of this one.
        commands.clear();
        TestPeer peer(c.answer);
        start(peer.port());
        listen(kRoleInfoReq + 1);
        global().sendPkg(kRoleInfoReq, "x", 1, 0);
        ASSERT_TRUE(pumpUntil([&] { return sawSocketError(); })) << c.name;
        EXPECT_TRUE(sawCommand("ShowLoadingStatus:0")) << c.name << ": the busy state ends too";
        // packets is not cleared between the cases, so it has to stay empty over all of them: even
        // the damaged frame, which carries the right reply number, must not reach the handler.
        EXPECT_TRUE(packets.empty()) << c.name;
    }
}

TEST_F(Transport, RefusedConnectionEndsInSocketError) {
    std::uint16_t closedPort = 0;
    {
        // Borrows a port the system had free; when the block ends the peer is destroyed and
        // nothing listens there any more, so the connection is refused.
        TestPeer gone(echo);
        closedPort = gone.port();
    }
    start(closedPort);
    global().sendPkg(kRoleInfoReq, "", 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return sawSocketError(); }));
    EXPECT_TRUE(sawCommand("ERR_SOCKET:The server refused the connection"));
}

TEST_F(Transport, ReconnectsAndAResendKeepsItsRequestNumber) {
    std::atomic<int> answered{0};
    // The first request is carried out, but its reply is lost with the connection.
    TestPeer peer([&](PeerConnection& c, const Frame& f) {
        // The counter is shared by the serving threads of both connections, hence atomic. The peer
        // recorded the frame before this callback ran, so the lost request still shows up in
        // frames().
        if (answered++ == 0) {
            c.close();
            return;
        }
        echo(c, f);
    });
    start(peer.port());
    listen(kRoleInfoReq + 1);

    global().sendPkg(kRoleInfoReq, "buy", 3, 0);
    ASSERT_TRUE(pumpUntil([&] { return sawSocketError(); }));
    global().sendPkg(kRoleInfoReq, "buy", 3, 1);  // the "Retry" of the connection error box
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));

    const auto frames = peer.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(peer.connections(), 2);
    EXPECT_FALSE(frames[0].resend);
    EXPECT_TRUE(frames[1].resend);
    // An equal request number and session let a server recognise the repeat and not carry out the
    // purchase twice.
    EXPECT_EQ(frames[0].request, frames[1].request);
    EXPECT_EQ(frames[0].session, frames[1].session);

    // A new send of the same bytes is a new request.
    global().sendPkg(kRoleInfoReq, "buy", 3, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 2; }));
    // The last argument was 0 this time, so equal bytes alone do not make a resend.
    EXPECT_NE(peer.frames().back().request, frames[0].request);
}

TEST_F(Transport, QuietCloseWhileIdleReconnectsWithoutAnError) {
    TestPeer peer(echo);
    start(peer.port());
    listen(kRoleInfoReq + 1);
    global().sendPkg(kRoleInfoReq, "a", 1, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));
    peer.dropConnections();
    // The condition is never true, so this pumps for the whole 300 ms; its result is of no
    // interest.
    pumpUntil([] { return false; }, std::chrono::milliseconds(300));  // the close reaches the client
    global().sendPkg(kRoleInfoReq, "b", 1, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 2; }));
    EXPECT_FALSE(sawSocketError());
    // Two accepted connections show that the second request travelled over a new one.
    EXPECT_EQ(peer.connections(), 2);
}

TEST_F(Transport, ZoneLoginSessionIsTakenOnlyWhenRecorded) {
    // Each reply offers the zone session, so whether the client uses it depends on setSessionID()
    // alone.
    TestPeer peer([](PeerConnection& c, const Frame& f) { c.reply(f, "", kAccount, kZoneSession); });
    start(peer.port());
    listen(770);
    global().sendPkg(769, "zone login", 10, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));
    // The session the client had before any reply reached it; kept to show later that reLogin does
    // not return to it.
    const std::uint64_t before = peer.frames().back().session;
    EXPECT_NE(before, kZoneSession);

    global().setSessionID();
    global().sendPkg(kRoleInfoReq, "", 0, 0);
    listen(kRoleInfoReq + 1);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 2; }));
    // The session came with a reply received before setSessionID() was called, so the client must
    // have remembered it until then.
    EXPECT_EQ(peer.frames().back().session, kZoneSession);

    // reLogin forgets account and session, drops what the old conversation still had on its way, and goes back
    // to the zone-centre service.
    global().sendPkg(kRoleInfoReq, "late", 4, 0);
    // Waits up to 500 times 2 ms, about a second, without pumping: a pump could deliver the late
    // answer before reLogin gets to drop it.
    for (int i = 0; i < 500 && peer.frames().size() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(peer.frames().size(), 3u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // its answer is in, not yet delivered
    global().reLogin();
    EXPECT_EQ(global().getAcctId(), 0);
    global().sendPkg(257, "", 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return peer.frames().size() == 4; }));
    // Gives a late answer another 100 ms to turn up. The reply to 257 would be 258, which has no
    // handler here, so a third packet could only be the late one.
    pumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(packets.size(), 2u) << "the late answer is not delivered after reLogin";
    EXPECT_NE(peer.frames().back().session, kZoneSession);
    EXPECT_NE(peer.frames().back().session, before);
}

TEST_F(Transport, SetServerInfoMovesTheConnection) {
    TestPeer centre(echo);
    TestPeer zone([](PeerConnection& c, const Frame& f) { c.reply(f, "from the zone"); });
    start(centre.port());
    listen(kRoleInfoReq + 1);
    global().setServerInfo("127.0.0.1", zone.port());
    global().sendPkg(kRoleInfoReq, "", 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return packets.size() == 1; }));
    EXPECT_EQ(packets[0], "from the zone");
    // Starting alone opens no connection: the address could still be changed before the first
    // request, and the centre was never contacted.
    EXPECT_EQ(centre.connections(), 0);
}

TEST_F(Transport, TlsWithACheckedCertificate) {
    // Both certificates carry the same names and differ in their keys, so the failure in the
    // second round comes from trust and not from a host name that does not match.
    const auto good = test::makeTestCertificate(dataDir.string(), "server");
    const auto other = test::makeTestCertificate(dataDir.string(), "stranger");
    TestPeer peer(echo, good.certFile, good.keyFile);

    for (const auto& [trusted, works] : {std::pair{good.certFile, true}, std::pair{other.certFile, false}}) {
        commands.clear();
        packets.clear();
        // The copy in the capture is needed because C++17 does not let a lambda capture a
        // structured binding.
        start(peer.port(), [&, trusted = trusted](bridge::BridgeSettings& s) {
            s.server.host = "localhost";
            s.transport.tls = bridge::TransportSettings::Tls::Always;
            s.transport.caFile = trusted;
        });
        listen(kRoleInfoReq + 1);
        global().sendPkg(kRoleInfoReq, "secret", 6, 0);
        // Stops at either outcome, so a wrong one fails in the checks below without waiting for
        // the time limit.
        ASSERT_TRUE(pumpUntil([&] { return !packets.empty() || sawSocketError(); }));
        if (works) {
            EXPECT_EQ(packets, std::vector<std::string>{"answer to secret"});
        } else {
            EXPECT_TRUE(packets.empty());
            EXPECT_TRUE(sawCommand("ERR_SOCKET:The server's certificate could not be verified"));
        }
    }
    // A plain connection to a TLS peer is no frame stream either.
    commands.clear();
    // Started without the TLS settings. The peer takes the frame's bytes for the start of a
    // handshake, which fails, so no reply frame can come.
    start(peer.port());
    global().sendPkg(kRoleInfoReq, "plain", 5, 0);
    EXPECT_TRUE(pumpUntil([&] { return sawSocketError(); }));
}

TEST(Endpoint, ParsesAndTellsLoopback) {
    EXPECT_EQ(bridge::parseEndpoint("127.0.0.1:7000"), (bridge::Endpoint{"127.0.0.1", 7000}));
    EXPECT_EQ(bridge::parseEndpoint("[::1]:80"), (bridge::Endpoint{"::1", 80}));
    EXPECT_EQ(bridge::parseEndpoint("game.example:443"), (bridge::Endpoint{"game.example", 443}));
    // The port has to be a whole number from 1 to 65535, which rules out 0, 65536 and "8o".
    // "::1:80" is refused because an IPv6 address needs brackets to tell its colons from the one
    // before the port.
    for (const char* bad : {"", "host", "host:", ":80", "host:0", "host:65536", "host:8o", "::1:80"}) {
        EXPECT_FALSE(bridge::parseEndpoint(bad)) << bad;
    }
    EXPECT_TRUE(bridge::isLoopbackHost("localhost"));
    // The whole 127.x.x.x range is loopback, not just 127.0.0.1.
    EXPECT_TRUE(bridge::isLoopbackHost("127.3.4.5"));
    EXPECT_TRUE(bridge::isLoopbackHost("::1"));
    EXPECT_FALSE(bridge::isLoopbackHost("10.0.0.1"));
    // The name must match as a whole; beginning with "localhost" is not enough.
    EXPECT_FALSE(bridge::isLoopbackHost("localhost.example"));
}

}  // namespace
