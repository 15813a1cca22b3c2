#include "bridge/Global.h"

#include <sodium.h>

#include <algorithm>
#include <ctime>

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
#include "common/BattleChecksum.h"
#include "common/Masking.h"
#include "engine/Assets.h"

namespace bridge {

namespace {

// How many of the latest packets a resend is matched against: enough for a battle request sent before a few
// heartbeats.
constexpr std::size_t kRecentPackets = 16;
// The updates folder: a link to the installed update, in front of the packaged files.
constexpr std::string_view kDownloadFolder = "update";
// The user default that names the version the game runs.
constexpr std::string_view kVersionKey = "current-version-code";

// A file name as it can be logged: control characters (a NUL among them) written as escapes.
std::string printable(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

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

// --- network ----------------------------------------------------------------------------------------------------

std::uint32_t Global::requestNumberFor(std::uint32_t command, const std::string& body, bool resend) {
    if (resend) {
        for (auto it = _recent.rbegin(); it != _recent.rend(); ++it) {
            if (it->command == command && it->body == body) return it->request;
        }
    }
    const std::uint32_t request = _nextRequest;
    _nextRequest = _nextRequest == UINT32_MAX ? 1 : _nextRequest + 1;  // 0 marks a push
    _recent.push_back({command, body, request});
    if (_recent.size() > kRecentPackets) _recent.pop_front();
    return request;
}

void Global::sendPkg(std::uint32_t command, const std::string& bytes, std::size_t length, int flag) {
    if (length > bytes.size()) {
        base::log::warn("Bridge >> packet {} claims {} bytes but has {}; sending what it has", command, length,
                        bytes.size());
        length = bytes.size();
    }
    const bool resend = flag == 1;
    std::string body = bytes.substr(0, length);
    if (resend && resendLost(command, body)) return;
    SentPacket packet{command, std::move(body), 0};
    packet.request = requestNumberFor(command, packet.body, resend);
    transmit(packet, resend);
}

void Global::transmit(const SentPacket& packet, bool resend) {
    common::net::Frame frame;
    frame.command = packet.command;
    frame.body = packet.body;
    frame.resend = resend;
    frame.request = packet.request;
    frame.account = static_cast<std::uint64_t>(_acctId);
    frame.session = _session;
    _transport->send(std::move(frame));
    const bool waiting = std::any_of(_unanswered.begin(), _unanswered.end(),
                                     [&](const SentPacket& sent) { return sent.request == packet.request; });
    if (!waiting) _unanswered.push_back(packet);
}

void Global::keepLost(const std::vector<std::uint32_t>& lost) {
    for (const std::uint32_t request : lost) {
        const auto found = std::find_if(_unanswered.begin(), _unanswered.end(),
                                        [&](const SentPacket& sent) { return sent.request == request; });
        if (found == _unanswered.end()) continue;
        _lost.push_back(std::move(*found));
        _unanswered.erase(found);
    }
    while (_lost.size() > kRecentPackets) {
        base::log::warn("Bridge >> request {} ({}) lost with the connection is too old to be sent again",
                        _lost.front().request, _lost.front().command);
        _lost.pop_front();
    }
}

bool Global::resendLost(std::uint32_t command, const std::string& body) {
    if (_lost.empty()) return false;
    auto lost = std::move(_lost);
    _lost.clear();
    bool among = false;
    for (const SentPacket& packet : lost) {
        base::log::info("Bridge >> sending request {} ({}) again: the connection took it unanswered", packet.request,
                        packet.command);
        transmit(packet, true);
        among = among || (packet.command == command && packet.body == body);
    }
    return among;
}

void Global::reconnectZone(std::int64_t nowMs) {
    const ZoneReconnect::Step step = _zoneReconnect->pump(nowMs, _endpoint);
    if (step.giveUp) _transport->abandon("The zone's server did not answer the greeting");
    if (step.moveTo) {
        // What is still on its way to the old address will find nobody there: it waits for "Retry" with the rest.
        std::vector<std::uint32_t> outstanding;
        for (const SentPacket& sent : _unanswered)
            outstanding.push_back(sent.request);
        keepLost(outstanding);
        _transport->setEndpoint(*step.moveTo);
        _endpoint = *step.moveTo;
        if (!outstanding.empty()) _registry.deliverCommand(NativeCmd::ERR_SOCKET, "The zone's server has moved");
    }
    if (step.tryNow) {
        common::net::Frame greeting;
        greeting.command = common::net::kGreetingCommand;
        greeting.account = static_cast<std::uint64_t>(_acctId);
        greeting.session = _session;
        _transport->reconnect(std::move(greeting));
    }
}

int Global::requestsInFlight() const {
    return _transport->requestsInFlight() + _zoneReconnect->requestsInFlight() + (_assetsMgr.busy() ? 1 : 0);
}

void Global::RegisterNetworkCmd(std::uint32_t command, NetworkHandler handler) {
    _registry.registerNetwork(command, std::move(handler));
}

void Global::UnregisterNetworkCmd(std::uint32_t command, const NetworkHandler& handler) {
    _registry.unregisterNetwork(command, handler);
}

void Global::RegisterCmdWithParas(std::string_view nativeCommand, CommandHandler handler) {
    _registry.registerCommand(nativeCommand, std::move(handler));
}

void Global::UnregisterCmdWithParas(std::string_view nativeCommand, const CommandHandler& handler) {
    _registry.unregisterCommand(nativeCommand, handler);
}

void Global::RegisterCmd(std::string_view nativeCommand, CommandHandler handler) {
    _registry.registerCommand(nativeCommand, std::move(handler));
}

void Global::UnregistCmd(std::string_view nativeCommand, const CommandHandler& handler) {
    _registry.unregisterCommand(nativeCommand, handler);
}

void Global::requireLoad(const std::vector<std::string>& moduleNames, std::string_view nativeCommand) {
    std::string loaded;
    for (const std::string& name : moduleNames) {
        if (!loaded.empty()) loaded += ',';
        loaded += '"' + name + '"';
    }
    postNativeCommand(nativeCommand, std::move(loaded));
}

void Global::CleanAllCmd() {
    _registry.clear();
    _nativeQueue.clear();
}

void Global::postNativeCommand(std::string_view nativeCommand, std::string text) {
    _nativeQueue.emplace_back(std::string(nativeCommand), std::move(text));
}

// --- login state ------------------------------------------------------------------------------------------------

void Global::reLogin() {
    _transport->disconnect();
    _transport->setEndpoint(_settings.server);
    _endpoint = _settings.server;
    _zoneReconnect->leave();
    _unanswered.clear();
    _lost.clear();
    _acctId = 0;
    _zoneId = 0;
    _session = freshSession();
    _offeredSession = 0;
    _recent.clear();
}

void Global::setServerInfo(std::string_view address, int port) {
    if (port <= 0 || port > 65535) {
        base::log::error("Bridge >> refused the server {}:{}: not a port", address, port);
        return;
    }
    Endpoint endpoint{std::string(address), static_cast<std::uint16_t>(port)};
    if (endpoint == _endpoint) return;
    // The transport forgets what the old endpoint had not answered; nothing of it goes to the new one.
    _unanswered.clear();
    _lost.clear();
    _transport->setEndpoint(endpoint);
    _endpoint = std::move(endpoint);
}

void Global::setSessionID() {
    if (_offeredSession == 0) {
        base::log::warn("Bridge >> a zone login was recorded but the server offered no session");
        return;
    }
    _session = _offeredSession;
    _offeredSession = 0;
    _zoneReconnect->enterZone(_settings.server, _zoneId);
}

std::string Global::getLoadedModuleNames() const {
    std::string text;
    if (!base::Run::exists()) return text;
    for (const std::string& name : base::Run::current().typeNames()) {
        if (!text.empty()) text += ',';
        text += '"' + name + '"';
    }
    return text;
}

// --- storage and files ------------------------------------------------------------------------------------------

std::optional<std::string> Global::getStringForKey(std::string_view key) const {
    return _store->get(KeyValueStore::Scope::Device, key);
}

void Global::setStringForKey(std::string_view key, std::string_view value) {
    _store->set(KeyValueStore::Scope::Device, key, value);
}

void Global::removeStringForKey(std::string_view key) {
    _store->remove(KeyValueStore::Scope::Device, key);
}

bool Global::setRememberedPassword(std::string_view account, std::string_view password) {
    if (!_passwords) return false;
    return _passwords->put(account, password);
}

std::optional<std::string> Global::getRememberedPassword(std::string_view account) {
    if (!_passwords) return std::nullopt;
    return _passwords->get(account);
}

void Global::removeRememberedPassword(std::string_view account) {
    if (_passwords) _passwords->remove(account);
}

std::optional<std::string> Global::getAssetFileData(std::string_view name, std::string_view /*mode*/) const {
    if (!engine::Assets::isSafePath(name)) {
        base::log::warn("Bridge >> refused the file name \"{}\": it leaves the asset folders", printable(name));
        return std::nullopt;
    }
    auto data = engine::Assets::getInstance().read(name);
    if (!data) base::log::warn("Bridge >> no packaged file \"{}\"", name);
    return data;
}

bool Global::isFileExist(std::string_view name) const {
    return engine::Assets::getInstance().exists(name);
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

// --- local notices ----------------------------------------------------------------------------------------------

namespace {
std::int64_t nowOr(std::int64_t lastWallSeconds) {
    return lastWallSeconds > 0 ? lastWallSeconds : static_cast<std::int64_t>(std::time(nullptr));
}
}  // namespace

void Global::addOneNotice(std::string_view name, int hour, int minute, int second) {
    _notices.addDaily(name, hour, minute, second, nowOr(_lastWallSeconds));
    base::log::info("Notice >> {} every day at {:02}:{:02}:{:02}", name, hour, minute, second);
}

void Global::addOneNoticeByUnixTime(std::string_view name, std::int64_t unixTime) {
    _notices.addOnce(name, unixTime, nowOr(_lastWallSeconds));
    base::log::info("Notice >> {} once at {}", name, unixTime);
}

void Global::cancelOneNotice(std::string_view name) {
    _notices.cancel(name);
}

void Global::setNoticeTimeDiff(std::int64_t seconds) {
    base::log::debug("Notice >> the next daily notice is {} s away", seconds);
}

// --- battle data ------------------------------------------------------------------------------------------------

std::string Global::simpleEncrypt(double number, std::int64_t mask) const {
    return common::maskValue(number, mask);
}

double Global::simpleDecrypt(std::string_view text, std::int64_t mask) const {
    if (text.empty()) return 0;  // a value that was never set
    if (const auto value = common::unmaskValue(text, mask)) return *value;
    base::log::error("Bridge >> \"{}\" is not a masked value; it reads as 0", text);
    return 0;
}

std::string Global::encryptBattleResult(std::string_view text) const {
    return common::battleResultChecksum(text);
}

bool Global::compressStr(std::string_view text, common::SCompressStrData& record) const {
    auto packed = common::compressRecord(text);
    if (!packed) {
        base::log::error("Bridge >> a battle record of {} bytes is too long to pack", text.size());
        return false;
    }
    record = std::move(*packed);
    return true;
}

std::optional<std::string> Global::uncompressStr(const common::SCompressStrData& record) const {
    auto text = common::uncompressRecord(record);
    if (!text) {
        base::log::error("Bridge >> a battle record (stated {} bytes from {}) could not be unpacked", record.sourceLen,
                         record.compressLen);
    }
    return text;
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
