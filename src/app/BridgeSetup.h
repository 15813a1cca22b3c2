#pragma once
// How the command line sets the native bridge up for a run.

#include "app/Options.h"
#include "bridge/BridgeSettings.h"

namespace app {

// The stand-ins that the game started inside its process, as the bridge is to reach them.
struct LocalServices {
    bridge::Endpoint server;  // the stand-in game server
    std::string updateUrl;    // the stand-in update host
    std::string updateKey;    // its publisher's key
};

// The bridge's settings from the options. Without --server the zone-centre service is the local stand-in server;
// without --update-url the update host is the local one, and its key is the update key unless --update-key names
// another.
bridge::BridgeSettings bridgeSettings(const Options& options, const LocalServices& local);

}  // namespace app
