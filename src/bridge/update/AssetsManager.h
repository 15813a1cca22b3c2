#pragma once
// The hot-update manager as the update scene drives it: it fetches the announcement ("version.htm") from the
// update host, tells whether a newer version is offered, and downloads, checks and installs the package.
//
// checkUpdate() waits for the announcement (at most the connection time-out). update() works on a thread of its
// own: the download, then the install (PackageInstaller.h), whose progress the figures below report at any time.
// Its end is handed to the game between frames through poll(): "update_comp" once the package has been dealt
// with (installed, or refused for its signature or contents, which leaves the installed version as it was), or
// "hero_update_error" with "net_work_err" (the host could not be reached or the download broke off) or
// "can_not_create_file" (an entry that would land outside its folder, or a file that could not be written).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/update/UpdateFormat.h"

namespace bridge {

// The error kinds of "hero_update_error".
namespace UpdateError {
inline constexpr std::string_view can_not_create_file = "can_not_create_file";
inline constexpr std::string_view net_work_err = "net_work_err";
}  // namespace UpdateError

class AssetsManager {
public:
    AssetsManager() = default;
    ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    // The updates folder (a link to the installed version, or nothing), the build's own version and the
    // publisher's key as hexadecimal text. Cleans up what an interrupted install left behind.
    void configure(std::filesystem::path updates, std::string buildVersion, const std::string& updateKeyHex);

    void setConnectionTimeout(int seconds) { _timeoutSeconds = seconds; }
    void setVersionFileUrl(std::string url) { _versionFileUrl = std::move(url); }
    void setStoragePath(std::string folder) { _storagePath = std::move(folder); }

    // True when the announcement offers a version newer than the installed one. A host that cannot be reached
    // answers false and raises "net_work_err".
    bool checkUpdate();
    // Starts the download and install of the version that the last check found; reports through poll().
    void update();

    // The version that the game runs: the installed update's, or the build's own.
    [[nodiscard]] std::string installedVersion() const;
    [[nodiscard]] std::string srvVersion() const;
    [[nodiscard]] std::int64_t zipSize() const;
    [[nodiscard]] int downPerc() const { return _downPerc.load(); }
    [[nodiscard]] int curUnzip() const { return _curUnzip.load(); }
    [[nodiscard]] int totalUnzip() const { return _totalUnzip.load(); }
    [[nodiscard]] bool busy() const { return _working.load(); }

    // What ended since the last call: native command name and its text, in order.
    std::vector<std::pair<std::string, std::string>> poll();

    [[nodiscard]] int connectionTimeout() const { return _timeoutSeconds; }
    [[nodiscard]] const std::string& versionFileUrl() const { return _versionFileUrl; }
    [[nodiscard]] const std::string& storagePath() const { return _storagePath; }

private:
    void work(common::update::Announcement announcement, std::string packageUrl, std::filesystem::path updates);
    void report(std::string_view command, std::string text);
    void join();

    std::filesystem::path _updates;
    std::string _buildVersion;
    std::string _publicKey;
    int _timeoutSeconds = 10;
    std::string _versionFileUrl;
    std::string _storagePath;

    mutable std::mutex _mutex;  // guards the announcement and the reports
    common::update::Announcement _announcement;
    std::vector<std::pair<std::string, std::string>> _reports;

    std::atomic<int> _downPerc{0};
    std::atomic<int> _curUnzip{0};
    std::atomic<int> _totalUnzip{0};
    std::atomic<bool> _working{false};
    std::atomic<bool> _cancel{false};
    std::thread _worker;
};

}  // namespace bridge
