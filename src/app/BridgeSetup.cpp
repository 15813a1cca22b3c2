#include "app/BridgeSetup.h"

namespace app {

bridge::BridgeSettings bridgeSettings(const Options& options, const bridge::Endpoint& localServer) {
    bridge::BridgeSettings settings;
    settings.dataDir = options.dataDir;
    settings.assetDir = options.assetDir;
    // parseOptions has refused a --server that is not HOST:PORT.
    settings.server =
        options.server.empty() ? localServer : bridge::parseEndpoint(options.server).value_or(localServer);
    settings.channel = options.channel;
    settings.updateUrl = options.updateUrl;
    settings.updateKey = options.updateKey;
    settings.develop = options.develop;
    return settings;
}

}  // namespace app
