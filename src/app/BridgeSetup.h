#pragma once
// How the command line sets the native bridge up for a run.

#include "app/Options.h"
#include "bridge/BridgeSettings.h"

namespace app {

// The bridge's settings from the options. Without --server the zone-centre service is localServer (the stand-in
// server that the game starts inside the process).
bridge::BridgeSettings bridgeSettings(const Options& options, const bridge::Endpoint& localServer);

}  // namespace app
