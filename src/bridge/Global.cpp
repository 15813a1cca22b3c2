// The bridge's set-up and its frame: the settings and the data folder, the pump that delivers what arrived, the
// device and build facts, the hot update's folders, and the channel's extras. The other areas have files of their
// own: GlobalTransport.cpp, GlobalStorage.cpp, GlobalPasswords.cpp, GlobalNotices.cpp and GlobalMasking.cpp.

#include "bridge/Global.h"

#include <sodium.h>

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "bridge/NativeCommands.h"
#include "bridge/Platform.h"
#include "bridge/UserDefault.h"
#include "bridge/net/Transport.h"
#include "bridge/net/ZoneReconnect.h"
#include "bridge/notice/DesktopNotifier.h"
#include "bridge/store/DataFolderLock.h"
#include "bridge/store/KeyValueStore.h"
#include "bridge/store/RememberedPasswords.h"
#include "engine/Assets.h"

namespace bridge {

namespace {

// The updates folder: a link to the installed update, in front of the packaged files.
constexpr std::string_view kDownloadFolder = "update";
// The user default that names the version the game runs.
constexpr std::string_view kVersionKey = "current-version-code";

}  // namespace

Global::Global() : _store(std::make_unique<KeyValueStore>(std::filesystem::path())) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    _session = freshSession();
    _registry.setErrorSink([this](const std::string& text) {
        base::reportProblem(base::Problem::ScriptError, text);
        postNativeCommand(NativeCmd::SCRIPT_ERROR_EVENT, text);
    });
    startTransport();
}

Global::~Global() = default;

std::uint64_t Global::freshSession() {
    std::uint64_t session = 0;
    while (session == 0)
        randombytes_buf(&session, sizeof session);
    return session;
}

void Global::configure(BridgeSettings settings) {
    _settings = std::move(settings);
    _store.reset();
    _passwords.reset();
    _folderLock.reset();
    try {
        if (!_settings.dataDir.empty()) {
            _folderLock = std::make_unique<DataFolderLock>(_settings.dataDir);
            _store = std::make_unique<KeyValueStore>(_settings.dataDir / "device.db");
            _passwords = std::make_unique<RememberedPasswords>(_settings.dataDir, _settings.passwords);
        } else {
            _store = std::make_unique<KeyValueStore>(std::filesystem::path());
        }
    } catch (...) {
        // The bridge stays usable (in memory) for whatever reports the failure.
        _folderLock.reset();
        _passwords.reset();
        _store = std::make_unique<KeyValueStore>(std::filesystem::path());
        throw;
    }
    auto& assets = engine::Assets::getInstance();
    assets.setRoots(_settings.assetDir.empty() ? assets.packagedRoot() : _settings.assetDir,
                    _settings.dataDir.empty()
                        ? std::nullopt
                        : std::optional<std::filesystem::path>(_settings.dataDir / kDownloadFolder));
    _assetsMgr.configure(_settings.dataDir.empty() ? std::filesystem::path() : _settings.dataDir / kDownloadFolder,
                         _settings.buildVersion, _settings.updateKey);
    UserDefault::setStringForKey(kVersionKey, _assetsMgr.installedVersion());
    _notifier = std::make_unique<DesktopNotifier>();
    startTransport();
    base::log::info("Bridge >> server {}:{}, channel {}, {}", _settings.server.host, _settings.server.port,
                    _settings.channel, isNeedUpdate() ? "updates from " + _settings.updateUrl : "no update host");
}

void Global::startTransport() {
    _transport = std::make_unique<Transport>(_settings.transport);
    _transport->setEndpoint(_settings.server);
    _endpoint = _settings.server;
    _zoneReconnect = std::make_unique<ZoneReconnect>(_settings.transport);
    _unanswered.clear();
    _lost.clear();
}

void Global::pump(std::int64_t nowWallMs) {
    _lastWallSeconds = nowWallMs / 1000;
    for (TransportEvent& event : _transport->poll()) {
        switch (event.kind) {
            case TransportEvent::Kind::Frame: {
                const common::net::Frame& frame = event.frame;
                _zoneReconnect->welcomed();
                if (frame.command == common::net::kGreetingCommand && frame.request == 0) break;
                if (frame.request != 0)
                    std::erase_if(_unanswered, [&](const SentPacket& sent) { return sent.request == frame.request; });
                if (frame.account != 0) _acctId = static_cast<std::int64_t>(frame.account);
                if (frame.session != 0 && frame.session != _session) _offeredSession = frame.session;
                if (_registry.deliverPacket(frame.command, frame.body) == 0) {
                    // A push that nothing reads is the server's news that this client does not know: it is
                    // skipped and play goes on. A reply that nothing reads is one whose one-shot reader left.
                    if (frame.request == 0) {
                        base::log::warn("Bridge >> push {} ({} bytes) has no handler; skipped", frame.command,
                                        frame.body.size());
                    } else {
                        base::log::debug("Bridge >> no handler for packet {}", frame.command);
                    }
                }
                break;
            }
            case TransportEvent::Kind::Busy:
                _registry.deliverCommand(NativeCmd::ShowLoadingStatus, "1");
                break;
            case TransportEvent::Kind::Idle:
                _registry.deliverCommand(NativeCmd::ShowLoadingStatus, "0");
                break;
            case TransportEvent::Kind::Failed:
                keepLost(event.lost);
                _zoneReconnect->ended(nowWallMs);
                _registry.deliverCommand(NativeCmd::ERR_SOCKET, event.reason);
                break;
            case TransportEvent::Kind::Closed:
                _zoneReconnect->ended(nowWallMs);
                break;
            case TransportEvent::Kind::Opened:
                _zoneReconnect->opened(nowWallMs);
                break;
        }
    }
    reconnectZone(nowWallMs);
    for (auto& [name, text] : _assetsMgr.poll()) {
        // The version that the game runs changes only with a successful install.
        if (name == NativeCmd::update_comp) UserDefault::setStringForKey(kVersionKey, _assetsMgr.installedVersion());
        postNativeCommand(name, std::move(text));
    }
    // Commands raised while these run wait for the next frame, so that no chain of them can hold a frame up.
    auto queued = std::move(_nativeQueue);
    _nativeQueue.clear();
    for (const auto& [name, text] : queued)
        _registry.deliverCommand(name, text);

    for (const std::string& name : _notices.tick(_lastWallSeconds)) {
        if (_notifier) _notifier->show(name);
    }
}

// --- device and build -------------------------------------------------------------------------------------------

int Global::getTargetPlatform() const {
    return static_cast<int>(kReportedPlatform);
}

int Global::getNetWorkState() const {
    if (_settings.network) return static_cast<int>(*_settings.network);
    return static_cast<int>(currentNetworkState());
}

void Global::onEnterForeground() {
    postNativeCommand(NativeCmd::AppEnterForegroundEvent, "");
}

// --- hot update -------------------------------------------------------------------------------------------------

void Global::createDownDir() {
    // The updates folder is made by the install itself, as a link to the version it installs; here only the
    // data folder that holds it must exist.
    if (_settings.dataDir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(_settings.dataDir, ec);
    if (ec) base::log::error("Update >> the data folder could not be made: {}", ec.message());
}

std::string Global::getDownDir() const {
    return _settings.dataDir.empty() ? std::string() : (_settings.dataDir / kDownloadFolder).string();
}

std::string Global::getApkUrl(int /*channel*/) const {
    // The desktop build is updated by its package manager, never by a download of its own.
    return {};
}

void Global::downLoadApk(std::string_view url) {
    base::log::warn("Update >> the desktop build does not download installation packages ({})", url);
}

// --- store and channel extras -----------------------------------------------------------------------------------

void Global::setPayProducts(std::string_view goodsId) {
    _payProducts.emplace_back(goodsId);
}

void Global::showAdvView(std::string_view query) {
    // The query carries a payment session id: keep it out of the log.
    base::log::info("Bridge >> the advert page is not offered on this build ({} bytes of query)", query.size());
}

void Global::excSdkFunc(int code) {
    base::log::info("Bridge >> channel SDK function {}: this channel has none", code);
}

void Global::comFunForScript(int code, std::string_view text) {
    base::log::info("Bridge >> native helper {}: this build has none ({} bytes)", code, text.size());
}

void Global::cclog(std::string_view text) {
    base::log::info("{}", text);
}

}  // namespace bridge
