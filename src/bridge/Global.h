#pragma once
// The native bridge: everything the game asks of the device and the world outside it. The transport to the game
// server, the handlers of replies and native commands, the device store, the remembered password, packaged
// files, build and device facts, the hot update, local notices, and the battle data services (masking, checksum,
// record compression).
//
// Threading: the game calls Global on its one thread. The network works beside it; what arrives (replies, pushes,
// "ShowLoadingStatus", "ERR_SOCKET") and what the bridge itself raises (channel SDK callbacks and the like) is
// delivered by pump(), which the game calls once per frame between frames. No handler ever runs inside a call
// into Global.
//
// Registrations (see CommandRegistry.h): RegisterNetworkCmd binds a reply handler to a command number; every
// packet of that number, reply or push, goes once to each bound handler, as its message bytes.
// RegisterCmdWithParas binds a handler to a native command name; RegisterCmd and UnregistCmd are the module
// preloader's form of the same. CleanAllCmd drops all of them.
//
// Configure once at boot with configure(); until then the bridge keeps its store in memory and has no server.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Run.h"
#include "bridge/BridgeSettings.h"
#include "bridge/CommandRegistry.h"
#include "bridge/notice/NoticeSchedule.h"
#include "bridge/update/AssetsManager.h"
#include "common/RecordCompression.h"

namespace bridge {

class DataFolderLock;
class DesktopNotifier;
class KeyValueStore;
class RememberedPasswords;
class Transport;
class ZoneReconnect;

class Global : public base::Singleton<Global> {
    friend base::Singleton<Global>;

public:
    ~Global();

    // Sets the bridge up for this run: takes the data folder, opens the device store in it and points the
    // transport at the zone-centre service. Throws DataFolderBusy when another game holds the folder, and
    // another exception when it cannot be used.
    void configure(BridgeSettings settings);
    [[nodiscard]] const BridgeSettings& settings() const { return _settings; }

    // Delivers, in order, everything that arrived since the last call, and shows the local notices that fell
    // due by nowWallMs. Called once per frame.
    void pump(std::int64_t nowWallMs);

    // --- network ------------------------------------------------------------------------------------------------

    // Hands one packet to the transport: the first length bytes of bytes, with flag 0 for a first send or 1 for
    // a resend. A resend of a packet sent lately carries that packet's request number, so that the server
    // carries it out once. A resend first sends again, in the order sent, every request that a broken connection
    // took with it unanswered (the player's "Retry" resends all that was pending), each under its own number.
    void sendPkg(std::uint32_t command, const std::string& bytes, std::size_t length, int flag);
    // Requests sent whose answer has not yet arrived from the network (arrived but not yet delivered counts as
    // arrived), and 1 more while an update downloads or installs, or while the connection is being opened again
    // or the zone centre asked where the zone is; a connection failure or reLogin() forgets the requests. Safe
    // from any thread: tests wait on it.
    [[nodiscard]] int requestsInFlight() const;
    void RegisterNetworkCmd(std::uint32_t command, NetworkHandler handler);
    void UnregisterNetworkCmd(std::uint32_t command, const NetworkHandler& handler);
    void RegisterCmdWithParas(std::string_view nativeCommand, CommandHandler handler);
    void UnregisterCmdWithParas(std::string_view nativeCommand, const CommandHandler& handler);
    void RegisterCmd(std::string_view nativeCommand, CommandHandler handler);
    void UnregistCmd(std::string_view nativeCommand, const CommandHandler& handler);
    // Loads the named modules and reports through nativeCommand; every module of this program is built in, so
    // the report, the loaded modules' names, comes at the next pump().
    void requireLoad(const std::vector<std::string>& moduleNames, std::string_view nativeCommand);
    void CleanAllCmd();
    // The registrations themselves, for a test that speaks for the server: it may list the reply handlers and
    // deliver packets to them between frames, as pump() does.
    [[nodiscard]] CommandRegistry& registry() { return _registry; }

    // Raises a native command; its handlers hear it at the next pump().
    void postNativeCommand(std::string_view nativeCommand, std::string text);

    // --- login state --------------------------------------------------------------------------------------------

    // Back to the zone-centre service, with no account, zone or session, and nothing outstanding.
    void reLogin();
    // Where the connection goes: the zone centre, or the zone's server after setServerInfo() (or after the zone
    // centre told where the zone moved).
    [[nodiscard]] const Endpoint& serverEndpoint() const { return _endpoint; }
    void setServerInfo(std::string_view address, int port);
    void setZoneID(int zoneId) { _zoneId = zoneId; }
    [[nodiscard]] int getZoneId() const { return _zoneId; }
    // Records the successful zone login: from now on the connection speaks for the session that the server
    // offered with that reply, and a broken connection is opened again by itself (net/ZoneReconnect.h), with a
    // greeting that names the session, so that the server's pushes reach this client before its next request.
    void setSessionID();
    // The account number of the last reply that named one.
    [[nodiscard]] std::int64_t getAcctId() const { return _acctId; }
    void setLoadingStatus(int status) { _loadingStatus = status; }
    [[nodiscard]] int loadingStatus() const { return _loadingStatus; }
    // The double-quoted names of the modules alive in this run, separated by commas.
    [[nodiscard]] std::string getLoadedModuleNames() const;

    // --- storage and files --------------------------------------------------------------------------------------

    // The text stored under key, or nothing when the key is absent (an empty text is a stored value).
    [[nodiscard]] std::optional<std::string> getStringForKey(std::string_view key) const;
    void setStringForKey(std::string_view key, std::string_view value);
    void removeStringForKey(std::string_view key);
    // The user-defaults store (see UserDefault.h).
    [[nodiscard]] KeyValueStore& store() { return *_store; }

    // The remembered password of an account, kept in the desktop's secret service or the encrypted file.
    bool setRememberedPassword(std::string_view account, std::string_view password);
    [[nodiscard]] std::optional<std::string> getRememberedPassword(std::string_view account);
    void removeRememberedPassword(std::string_view account);

    // A packaged file's bytes ("rb" and "r" read alike), from the updated files first (the engine's asset
    // resolver); nothing when it is absent or its name would leave the asset folders.
    [[nodiscard]] std::optional<std::string> getAssetFileData(std::string_view name,
                                                              std::string_view mode = "rb") const;
    [[nodiscard]] bool isFileExist(std::string_view name) const;

    // --- device and build ---------------------------------------------------------------------------------------

    [[nodiscard]] int getTargetPlatform() const;
    [[nodiscard]] bool isDevelop() const { return _settings.develop; }
    [[nodiscard]] bool isNeedUpdate() const { return !_settings.updateUrl.empty(); }
    [[nodiscard]] int getNetWorkState() const;
    // Asks the game to end; the application loop reads quitRequested().
    void quitGame() { _quitRequested = true; }
    [[nodiscard]] bool quitRequested() const { return _quitRequested; }
    // 1 keeps the screen awake while the game runs; the application applies screenUnlock().
    void setScreenUnlock(int flag) { _screenUnlock = flag != 0; }
    [[nodiscard]] bool screenUnlock() const { return _screenUnlock; }
    // The unix time at which the game last went to the background; 0 when it has not.
    [[nodiscard]] std::int64_t getAppEnterBgTime() const { return _appEnterBgTime; }
    // Told by the application when its window loses and regains the player.
    void onEnterBackground(std::int64_t nowWallSeconds) { _appEnterBgTime = nowWallSeconds; }
    void onEnterForeground();

    // --- hot update ---------------------------------------------------------------------------------------------

    AssetsManager& getAssetsMgr() { return _assetsMgr; }
    // The update host's address, under which the version file lies.
    [[nodiscard]] std::string getCurUpdatePath() const { return _settings.updateUrl; }
    // The version that the last check found announced, and the size of its package in bytes.
    [[nodiscard]] std::string getSrvVersion() const { return _assetsMgr.srvVersion(); }
    [[nodiscard]] std::int64_t getZipSize() const { return _assetsMgr.zipSize(); }
    // The download's progress in per cent, and the files of the package unpacked so far and in all.
    [[nodiscard]] int getDownPerc() const { return _assetsMgr.downPerc(); }
    [[nodiscard]] int getCurUnzip() const { return _assetsMgr.curUnzip(); }
    [[nodiscard]] int getTotalUnzip() const { return _assetsMgr.totalUnzip(); }
    void createDownDir();
    [[nodiscard]] std::string getDownDir() const;
    // The address of a new installation package for the channel; empty when there is none.
    [[nodiscard]] std::string getApkUrl(int channel) const;
    void downLoadApk(std::string_view url);

    // --- local notices ------------------------------------------------------------------------------------------

    void addOneNotice(std::string_view name, int hour, int minute, int second);
    void addOneNoticeByUnixTime(std::string_view name, std::int64_t unixTime);
    void cancelOneNotice(std::string_view name);
    // The seconds until the next daily notice, as the game computed them; the schedule keeps its own times.
    void setNoticeTimeDiff(std::int64_t seconds);
    [[nodiscard]] const NoticeSchedule& notices() const { return _notices; }

    // --- battle data --------------------------------------------------------------------------------------------

    [[nodiscard]] std::string simpleEncrypt(double number, std::int64_t mask) const;
    // The number again; 0 for the empty text, and 0 with a log line for a text that is not a masked value.
    [[nodiscard]] double simpleDecrypt(std::string_view text, std::int64_t mask) const;
    [[nodiscard]] std::string encryptBattleResult(std::string_view text) const;
    // Fills record with the packed text; false when the text is too long to pack.
    bool compressStr(std::string_view text, common::SCompressStrData& record) const;
    // The text again; nothing when the record is damaged or its lengths are out of bounds.
    [[nodiscard]] std::optional<std::string> uncompressStr(const common::SCompressStrData& record) const;
    [[nodiscard]] static common::SCompressStrData SCompressStrData() { return {}; }

    // --- store and channel extras -------------------------------------------------------------------------------

    void setPayProducts(std::string_view goodsId);
    void clearPayProducts() { _payProducts.clear(); }
    [[nodiscard]] const std::vector<std::string>& payProducts() const { return _payProducts; }
    // Opens the advert page; this build has no advert host, so it is logged.
    void showAdvView(std::string_view query);
    // Runs a channel SDK function by code; the channel of this build has none, so it is logged.
    void excSdkFunc(int code);
    // Runs a native helper by command code (1: deliver an install-step report); this build has none, so it is
    // logged.
    void comFunForScript(int code, std::string_view text);
    void cclog(std::string_view text);

private:
    Global();

    struct SentPacket {
        std::uint32_t command = 0;
        std::string body;
        std::uint32_t request = 0;
    };
    std::uint32_t requestNumberFor(std::uint32_t command, const std::string& body, bool resend);
    void transmit(const SentPacket& packet, bool resend);
    // The requests that a broken connection took with it: they wait for the next resend.
    void keepLost(const std::vector<std::uint32_t>& lost);
    // Sends every request kept lost again; true when the packet of (command, body) was among them.
    bool resendLost(std::uint32_t command, const std::string& body);
    void reconnectZone(std::int64_t nowMs);
    void startTransport();
    static std::uint64_t freshSession();

    BridgeSettings _settings;
    CommandRegistry _registry;
    std::unique_ptr<Transport> _transport;
    std::unique_ptr<ZoneReconnect> _zoneReconnect;
    Endpoint _endpoint;  // where the transport speaks to
    std::unique_ptr<DataFolderLock> _folderLock;
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<RememberedPasswords> _passwords;
    std::unique_ptr<DesktopNotifier> _notifier;
    NoticeSchedule _notices;
    AssetsManager _assetsMgr;

    std::int64_t _acctId = 0;
    int _zoneId = 0;
    std::uint64_t _session = 0;
    std::uint64_t _offeredSession = 0;
    std::uint32_t _nextRequest = 1;
    std::deque<SentPacket> _recent;      // the latest packets, for telling a resend
    std::deque<SentPacket> _unanswered;  // requests sent on this endpoint that have no answer yet
    std::deque<SentPacket> _lost;        // requests that a broken connection took with it, oldest first
    int _loadingStatus = 0;
    std::vector<std::pair<std::string, std::string>> _nativeQueue;

    std::vector<std::string> _payProducts;
    bool _quitRequested = false;
    bool _screenUnlock = false;
    std::int64_t _appEnterBgTime = 0;
    std::int64_t _lastWallSeconds = 0;
};

}  // namespace bridge
