// A server that comes back where its zone's old port is taken: the game in the town, told nothing while it was
// away, finds the zone through the zone centre by itself and plays on there, with no "Retry" box at any time.
// (Two players meeting a restart on the same port are a step of Journey.TwoPlayers, in ServerRestart.h.)

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <memory>

#include "app/Client.h"
#include "bridge/Global.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

bool zoneMovedBoxOpen(test::Player& player) {
    const auto here = player.visit();
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Comm_MsgBox.name);
}

TEST(Journey, ZoneMoved) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(2);
    const std::uint16_t oldPort = player.server().zonePort(test::kNewestZone);

    // The server goes away; another program takes the zone's port before it comes back.
    player.client().stopServer();
    player.advance(3);
    asio::io_context io;
    auto holder = std::make_unique<asio::ip::tcp::acceptor>(
        io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), oldPort));
    const auto error = player.client().startServer();
    ASSERT_FALSE(error) << *error;
    const std::uint16_t newPort = player.server().zonePort(test::kNewestZone);
    ASSERT_NE(newPort, oldPort);

    // The game's tries at the old port fail; it asks the zone centre and speaks to the zone where it is now.
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto here = player.visit();
            return bridge::Global::getInstance().serverEndpoint().port == newPort;
        },
        "the zone found at its new port", 30));
    ASSERT_TRUE(test::developerCommand(player, "notice The ferry moored at the new quay"));
    ASSERT_TRUE(player.waitFor("The ferry moored at the new quay", 5));
    EXPECT_FALSE(zoneMovedBoxOpen(player)) << "nothing was pending: the player was never told";
    player.advance(2);
    player.screenshot("journey_zone_moved");
}

}  // namespace
