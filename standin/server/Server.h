#pragma once
// The stand-in game server: the game's real protocol over TCP on 127.0.0.1, served from one thread of its own.
// The zone centre listens on the settings' port; every running zone listens on a port of its own, which the
// zone list gives: a free one at the first start, kept in the state and taken again at every later start (a free
// one again when another program holds it). A client cannot tell it from a remote server.
//
//   standin::Server server({.stateDir = dataDir / "server"});
//   server.start();                       // throws StateBusy when another server holds the folder
//   bridge settings: 127.0.0.1 and server.port()

#include <cstdint>
#include <memory>

#include "standin/server/ServerSettings.h"

namespace standin {

class Core;
class Controls;

class Server {
public:
    explicit Server(ServerSettings settings);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the state and the listening sockets and starts serving. Throws on failure (StateBusy, a taken port,
    // an unknown role template).
    void start();
    // Closes every connection and stops; start() may not be called again.
    void stop();

    // The zone centre's port, once started.
    [[nodiscard]] std::uint16_t port() const;
    // The port of a running zone, 0 for another.
    [[nodiscard]] std::uint16_t zonePort(int zone) const;

    Controls& controls();
    // The state, the clock and the chance; lock-free use only from tests that have no client talking.
    Core& core();

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace standin
