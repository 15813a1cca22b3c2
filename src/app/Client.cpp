/*
 * Carries the program from its first checks to its end. boot opens the window, connects the bridge
 * to local or remote services, hooks the client into the director and starts the game; from then
 * on the director's frames drive everything. The scheduler calls tick, which feeds the bridge, and
 * the end of a frame calls onFrameEnd, which acts on a pending restart. A restart replaces only
 * the game's run, while the window, the services and the bridge's settings stay.
 */
#include "app/Client.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/BridgeSetup.h"
#include "app/StandinChannel.h"
#include "app/Wiring.h"
#include "base/Log.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "engine/Assets.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/LayoutCache.h"
#include "standin/sdk/ChannelService.h"
#include "standin/server/Server.h"
#include "standin/server/Store.h"
#include "standin/update/UpdateHost.h"

namespace app {

namespace {

// What every packed asset folder holds; its absence means the content was never packed.
constexpr const char* kAssetProbe = "fonts/Lato-Bold.ttf";
constexpr const char* kWindowIcon = "ui/icon.png";
constexpr int kExitFailure = 1;
// The stand-in server's state, inside the data folder.
constexpr const char* kServerFolder = "server";
// The stand-in channel's account of this device, inside the data folder.
constexpr const char* kChannelFolder = "channel";
// The stand-in update host's published versions and key, inside the data folder.
constexpr const char* kUpdateHostFolder = "update-host";
constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

Client::Client(Options options, base::Clock& clock) : _options(std::move(options)), _clock(clock) {}

// A client whose boot failed before startGame has no game, and the scene is then left alone. After
// this body the members go in reverse order: the client's run, then the update host, the server
// and the channel.
Client::~Client() {
    // The scene leaves the screen before the game's singletons go, as at a restart.
    if (_game && engine::Director::getInstance().runningScene())
        engine::Director::getInstance().replaceScene(engine::Scene::create());
    _game.reset();
}

std::optional<std::string> Client::boot() {
    namespace fs = std::filesystem;
    base::log::setLevel(_options.develop ? "debug" : "info");

    std::error_code ec;
    // With an error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!fs::is_directory(_options.assetDir, ec))
        return "the packed assets are missing: no folder " + _options.assetDir + " (./play packs them)";
    // Missing parent folders are made too, and a folder that already exists is no error.
    fs::create_directories(_options.dataDir, ec);
    if (ec) return "cannot use the data folder " + _options.dataDir + ": " + ec.message();

    auto& assets = engine::Assets::getInstance();
    assets.setRoots(_options.assetDir);
    if (!assets.exists(kAssetProbe))
        return "the packed assets in " + _options.assetDir + " are incomplete (no " + std::string(kAssetProbe) +
               "); ./play packs them again";

    // The window comes first: without a display the game refuses with its one line before it starts anything.
    auto& director = engine::Director::getInstance();
    try {
        director.open({.title = "Talsun",
                       .width = _options.width,
                       .height = _options.height,
                       .icon = kWindowIcon,
                       .requireDisplay = _requireDisplay});
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
    // The bridge has to be configured before startGame, because the first scene is chosen from
    // what the bridge reports.
    if (auto problem = connect()) return problem;
    // The engine's services belong to the client's run, so that they outlive each run of the game.
    engine::text::Typesetter::getInstance();
    engine::ui::LayoutCache::getInstance();
    engine::ArmatureDataCache::getInstance();
    engine::AudioPlayer::getInstance();
    director.scheduler().add({this, &Client::tick});
    director.setFrameEndListener({this, &Client::onFrameEnd});
    base::log::info("Talsun {} started: {}x{} window, assets in {}", TALSUN_VERSION, _options.width, _options.height,
                    _options.assetDir);
    startGame();
    // Set last, so that step does nothing and run returns a failure code unless the whole boot
    // went through.
    _booted = true;
    return std::nullopt;
}

// The run is opened before the wiring, so that the game's singletons are created inside it and go
// with it.
void Client::startGame() {
    _game.emplace(base::Run::Outer::Seen);
    wireGame(*this);
}

// The server gets a bare pointer to the channel, so connect must create the channel first. On
// failure _server is emptied again, and server() never hands out a server that did not start.
std::optional<std::string> Client::startLocalServer(std::uint16_t port) {
    standin::ServerSettings settings;
    settings.stateDir = std::filesystem::path(_options.dataDir) / kServerFolder;
    settings.port = port;
    settings.role = _options.role;
    settings.assetDir = _options.assetDir;
    settings.clock = &_clock;
    settings.seed = _options.seed;
    settings.channel = _channel.get();
    _server = std::make_unique<standin::Server>(settings);
    try {
        _server->start();
    } catch (const standin::StateBusy&) {
        _server.reset();
        return "another game is using the data folder " + _options.dataDir;
    } catch (const std::exception& e) {
        _server.reset();
        return std::string("the local game server cannot start: ") + e.what();
    }
    return std::nullopt;
}

// The port is noted before the server goes, as startServer needs it. A second call finds no server
// and keeps the noted port.
void Client::stopServer() {
    if (!_server) return;
    _serverPort = _server->port();
    _server.reset();
}

// A server that is still running counts as success. The old port is reused because the bridge was
// given that address once, in connect, and is not configured again. After a failed start the port
// is kept, so the call can be repeated.
std::optional<std::string> Client::startServer() {
    if (_server) return std::nullopt;
    if (_serverPort == 0) return "the local game server was never started";
    return startLocalServer(_serverPort);
}

void Client::onFrameEnd() {
    if (!_restartPending) return;
    // Cleared before the work, so that a restart requested while the new game starts is kept for
    // the end of a later frame.
    _restartPending = false;
    auto& director = engine::Director::getInstance();
    // The old scenes leave the screen while their singletons still live, so that their exit hooks find them.
    director.replaceScene(engine::Scene::create());
    _game.reset();
    // The engine's caches start empty, as on a fresh start; live nodes keep their own data.
    engine::ArmatureDataCache::getInstance().clear();
    engine::ui::LayoutCache::getInstance().clear();
    director.purgeCaches();
    director.textures().purgeUnused();
    // The bridge outlives the game's run, and gameStar registers commands on it that are bound to
    // the game's objects. They are dropped here, before startGame registers the new run's.
    bridge::Global::getInstance().CleanAllCmd();
    ++_restarts;
    base::log::info("Talsun booted again ({} restarts)", _restarts);
    startGame();
}

// The server and the update host are decided separately: with --server alone, the update host
// still runs in the process. A failure returns at once and leaves what has already started to the
// client's members.
std::optional<std::string> Client::connect() {
    LocalServices local;
    if (_options.server.empty()) {
        _channel = std::make_shared<standin::ChannelService>(std::filesystem::path(_options.dataDir) / kChannelFolder);
        // Port 0 lets the server take a free port, so the real number is read back from it
        // afterwards.
        if (auto error = startLocalServer(0)) return error;
        local.server = {kLoopback, _server->port()};
    }
    if (_options.updateUrl.empty()) {
        try {
            _updateHost = std::make_unique<standin::UpdateHost>(
                standin::UpdateHostSettings{.folder = std::filesystem::path(_options.dataDir) / kUpdateHostFolder,
                                            .currentVersion = TALSUN_VERSION});
            _updateHost->start();
        } catch (const std::exception& e) {
            _updateHost.reset();
            return std::string("the local update host cannot start: ") + e.what();
        }
        local.updateUrl = _updateHost->url();
        local.updateKey = _updateHost->publicKeyHex();
    }
    // This comes after both services, since the settings need the port, address and key that are
    // known only once they run.
    try {
        bridge::Global::getInstance().configure(bridgeSettings(_options, local));
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    if (_channel) bridge::SdkManager::getInstance().useChannel(std::make_shared<StandinChannel>(_channel));
    return std::nullopt;
}

// The elapsed time is ignored: the bridge gets the wall time of the client's own clock, so a test
// that advances a ManualClock controls it.
void Client::tick(double /*seconds*/) {
    bridge::Global::getInstance().pump(_clock.wallMs());
}

void Client::step(double seconds) {
    if (_booted) engine::Director::getInstance().step(seconds);
}

int Client::run() {
    if (!_booted) return kExitFailure;
    const int code = engine::Director::getInstance().run();
    base::log::info("Talsun closed");
    return code;
}

// The clock is declared before the client, which keeps a reference to it, and so is destroyed
// after it. setRequireDisplay must precede boot, which reads the flag when it opens the window.
int runClient(const Options& options, std::string& error) {
    base::SystemClock clock;
    Client client(options, clock);
    client.setRequireDisplay(true);
    if (auto problem = client.boot()) {
        error = *problem;
        return kExitFailure;
    }
    return client.run();
}

}  // namespace app
