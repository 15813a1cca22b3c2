/*
 * Turns the parsed options into the bridge's settings. Where an option is empty, the address of
 * the matching service in the client's process takes its place.
 */
#include "app/BridgeSetup.h"

namespace app {

namespace {

// "auto" gives no value, as does a name not listed here, and the setting then stays unset.
std::optional<bridge::NetWorkState> networkOf(const std::string& name) {
    if (name == "wifi") return bridge::NetWorkState::WIFI;
    if (name == "mobile") return bridge::NetWorkState::GPRS;
    if (name == "offline") return bridge::NetWorkState::disconnect;
    return std::nullopt;
}

}  // namespace

bridge::BridgeSettings bridgeSettings(const Options& options, const LocalServices& local) {
    const bridge::Endpoint& localServer = local.server;
    bridge::BridgeSettings settings;
    settings.dataDir = options.dataDir;
    settings.assetDir = options.assetDir;
    // parseOptions has refused a --server that is not HOST:PORT.
    settings.server =
        options.server.empty() ? localServer : bridge::parseEndpoint(options.server).value_or(localServer);
    settings.channel = options.channel;
    settings.updateUrl = options.updateUrl.empty() ? local.updateUrl : options.updateUrl;
    // The local key goes only with the local host: --update-url without --update-key leaves the
    // key empty.
    settings.updateKey = options.updateKey.empty() && options.updateUrl.empty() ? local.updateKey : options.updateKey;
    settings.buildVersion = TALSUN_VERSION;
    settings.network = networkOf(options.network);
    settings.develop = options.develop;
    return settings;
}

}  // namespace app
