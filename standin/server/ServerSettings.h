#pragma once
// How a stand-in game server is set up: where its state lives, which role new players get, its clock and chance.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace base {
class Clock;
}

namespace standin {

class ChannelService;

struct ServerSettings {
    // The folder of the server's state (state.db). Empty keeps the state in memory, for tests that need no
    // second start.
    std::filesystem::path stateDir;
    // The port of the zone-centre service on 127.0.0.1; 0 takes a free one. Each running zone listens on a port
    // of its own, which the state keeps across restarts (see Server.h).
    std::uint16_t port = 0;
    // The packed assets, whose tables the server reads; empty: no tables.
    std::filesystem::path assetDir;
    // The template that a new role starts from: a file name of standin/roles without ".json".
    std::string role = "fresh";
    // The server's clock before any move made through the controls; nullptr is the machine's clock.
    const base::Clock* clock = nullptr;
    // The seed of the server's chance (drops, draws, made-up players); none draws one at start.
    std::optional<std::uint64_t> seed;
    // Whether the developer commands of sp_client_gm_req are carried out.
    bool developerCommands = true;
    // The distribution channel whose sessions the account service accepts for SDK logins; none refuses them. It
    // must outlive the server.
    ChannelService* channel = nullptr;
};

}  // namespace standin
