#pragma once
// How the bridge is set up for a run: folders, the server, the channel and the update host.

#include <filesystem>
#include <optional>
#include <string>

#include "bridge/Platform.h"
#include "bridge/net/Endpoint.h"
#include "bridge/net/Transport.h"
#include "bridge/store/RememberedPasswords.h"

namespace bridge {

// The channel of the game's own accounts, which has no channel SDK.
inline constexpr int kChannelCp = 1;

struct BridgeSettings {
    // The player's folder: device store, remembered passwords, updated files. Empty keeps the store in memory
    // and passwords nowhere (tests that need neither).
    std::filesystem::path dataDir;
    // The packed assets.
    std::filesystem::path assetDir;
    // The zone-centre service, which the connection reaches at start and after reLogin().
    Endpoint server;
    // The distribution channel that the build reports.
    int channel = kChannelCp;
    // The update host; empty when the build does not update itself.
    std::string updateUrl;
    // The public key that update packages must be signed with (64 hexadecimal digits).
    std::string updateKey;
    // The version of this build, which the game runs until an update is installed.
    std::string buildVersion = "0.0.0";
    // The network kind to report; nothing asks the device (which knows no mobile network).
    std::optional<NetWorkState> network;
    bool develop = false;
    TransportSettings transport;
    RememberedPasswords::Backend passwords = RememberedPasswords::Backend::Auto;
};

}  // namespace bridge
