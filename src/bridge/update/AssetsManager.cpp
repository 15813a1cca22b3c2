/*
 * Runs a hot update in two halves: a version check on the caller's thread, then a download and
 * install on one worker thread. checkUpdate() stores the announcement that update() later copies,
 * so a check has to come first. The worker shares its progress through atomics, and the
 * announcement and the queued reports through _mutex. configure() and the destructor stop the
 * worker by setting _cancel and joining, which is what lets the other fields go without a lock.
 */
#include "bridge/update/AssetsManager.h"

#include "base/Log.h"
#include "bridge/NativeCommands.h"
#include "bridge/update/HttpFetch.h"
#include "bridge/update/PackageInstaller.h"

namespace bridge {

namespace {

// The announcement is a few lines; anything longer is not one.
constexpr std::int64_t kLargestAnnouncement = 1 << 16;
constexpr int kWholePercent = 100;

// The package's address: beside the announcement, under the update host's address.
std::string packageUrl(const std::string& versionFileUrl, const std::string& package) {
    // Swaps the last path segment for the package name: "a/b/version.htm" with "p.zip" gives
    // "a/b/p.zip". Text without a slash is kept whole and the name is added after it.
    const std::size_t slash = versionFileUrl.rfind('/');
    return (slash == std::string::npos ? versionFileUrl : versionFileUrl.substr(0, slash)) + "/" + package;
}

}  // namespace

// The worker uses this object, and destroying a joinable std::thread ends the process, so both
// steps are needed. The wait lasts until the download or the unpacking next looks at the flag.
AssetsManager::~AssetsManager() {
    _cancel = true;
    join();
}

void AssetsManager::join() {
    if (_worker.joinable()) _worker.join();
}

void AssetsManager::configure(std::filesystem::path updates, std::string buildVersion,
                              const std::string& updateKeyHex) {
    // The worker reads _publicKey without a lock and may be unpacking into the folders that the
    // clean-up below empties, so it must have ended before anything changes. The flag is cleared
    // only after the join, or the worker could miss it.
    _cancel = true;
    join();
    _cancel = false;
    _updates = std::move(updates);
    _buildVersion = std::move(buildVersion);
    _publicKey = parseUpdateKey(updateKeyHex);
    // An empty key is not logged here, but installPackage() refuses every package without a key
    // just the same.
    if (!updateKeyHex.empty() && _publicKey.empty())
        base::log::error("Update >> the update key is not 64 hexadecimal digits: every package will be refused");
    if (!_updates.empty()) cleanUpUpdates(_updates, _buildVersion);
}

std::string AssetsManager::installedVersion() const {
    // Read from disk at each call, so a switch made by the worker shows at once without any shared
    // state.
    const std::string installed = _updates.empty() ? std::string() : installedUpdateVersion(_updates);
    return installed.empty() ? _buildVersion : installed;
}

std::string AssetsManager::srvVersion() const {
    std::lock_guard lock(_mutex);
    return _announcement.version;
}

std::int64_t AssetsManager::zipSize() const {
    std::lock_guard lock(_mutex);
    return _announcement.size;
}

bool AssetsManager::checkUpdate() {
    base::log::info("Update >> version check at {}", _versionFileUrl);
    FetchOptions options;
    options.timeout = std::chrono::seconds(_timeoutSeconds);
    options.maxBytes = kLargestAnnouncement;
    const FetchResult fetched = httpFetch(_versionFileUrl, options);
    if (!fetched.ok) {
        base::log::warn("Update >> the update host cannot be reached: {}", fetched.error);
        report(NativeCmd::hero_update_error, std::string(UpdateError::net_work_err));
        return false;
    }
    const auto announcement = common::update::readAnnouncement(fetched.body);
    // Only the return value tells of this case: no report is queued, and the announcement of an
    // earlier check stays in place.
    if (!announcement) {
        base::log::warn("Update >> the update host's announcement is not readable");
        return false;
    }
    {
        std::lock_guard lock(_mutex);
        _announcement = *announcement;
    }
    const std::string installed = installedVersion();
    const bool newer = !announcement->package.empty() && common::update::isNewer(announcement->version, installed);
    base::log::info("Update >> installed {}, offered {}{}", installed, announcement->version,
                    newer ? ": an update is due" : "");
    return newer;
}

void AssetsManager::update() {
    if (_working) {
        base::log::warn("Update >> an update is already under way");
        return;
    }
    common::update::Announcement announcement;
    {
        std::lock_guard lock(_mutex);
        announcement = _announcement;
    }
    // Checked again because no check may have run yet, or the offered version may have been
    // installed since. The empty report still gives the game an end to wait for.
    if (announcement.package.empty() || !common::update::isNewer(announcement.version, installedVersion())) {
        base::log::warn("Update >> an update was started although no newer version was announced");
        report(NativeCmd::update_comp, "");
        return;
    }
    // A worker that has finished stays joinable, and assigning a new thread over it would end the
    // process. The figures are reset before the new thread starts, so that the game never sees the
    // last run's progress for this one.
    join();
    _downPerc = 0;
    _curUnzip = 0;
    _totalUnzip = 0;
    _cancel = false;
    _working = true;
    std::filesystem::path updates = _storagePath.empty() ? _updates : std::filesystem::path(_storagePath);
    std::string url = packageUrl(_versionFileUrl, announcement.package);
    // The thread gets copies, so a later check or a changed address does not touch the running
    // download.
    _worker = std::thread([this, announcement, url, updates] { work(announcement, url, updates); });
}

void AssetsManager::work(common::update::Announcement announcement, std::string url, std::filesystem::path updates) {
    FetchOptions options;
    options.timeout = std::chrono::seconds(_timeoutSeconds);
    options.maxBytes = common::update::kLargestPackage;
    options.cancel = &_cancel;
    const std::int64_t size = announcement.size;
    options.progress = [this, size](std::int64_t now, std::int64_t total) {
        // The announced size stands in while the host's length is unknown: 500 bytes of an
        // announced 2000 give 25. The figure stops at 99, since 100 is set only once the size of
        // the whole body has been checked.
        const std::int64_t whole = total > 0 ? total : size;
        if (whole > 0)
            _downPerc = static_cast<int>(std::min<std::int64_t>(now * kWholePercent / whole, kWholePercent - 1));
    };
    base::log::info("Update >> downloading version {} from {}", announcement.version, url);
    FetchResult fetched = httpFetch(url, options);
    // Comes before the test of the result, because an abandoned transfer also fails and would be
    // reported as a network error.
    if (_cancel) {
        _working = false;
        return;
    }
    if (!fetched.ok || static_cast<std::int64_t>(fetched.body.size()) != announcement.size) {
        base::log::warn("Update >> the download broke off: {}",
                        fetched.ok ? "the package is not the announced size" : fetched.error);
        _working = false;
        report(NativeCmd::hero_update_error, std::string(UpdateError::net_work_err));
        return;
    }
    _downPerc = kWholePercent;

    InstallRequest request;
    request.updates = std::move(updates);
    request.package = std::move(fetched.body);
    request.signature = announcement.signature;
    request.version = announcement.version;
    request.publicKey = _publicKey;
    request.cancel = &_cancel;
    request.progress = [this](int done, int total) {
        // The total is stored first, so a reader that sees a first entry done also finds a total
        // that is not zero.
        _totalUnzip = total;
        _curUnzip = done;
    };
    const InstallResult installed = installPackage(request);
    _working = false;
    switch (installed.outcome) {
        case InstallOutcome::Installed:
            base::log::info("Update >> {}", installed.detail);
            report(NativeCmd::update_comp, announcement.version);
            break;
        case InstallOutcome::Refused:
            // The installed version stays, so the game sees that the update did not take.
            base::log::error("Update >> the package of version {} was refused: {}", announcement.version,
                             installed.detail);
            report(NativeCmd::update_comp, "");
            break;
        case InstallOutcome::UnsafeEntry:
        case InstallOutcome::DiskError:
            base::log::error("Update >> the package of version {} was not installed: {}", announcement.version,
                             installed.detail);
            report(NativeCmd::hero_update_error, std::string(UpdateError::can_not_create_file));
            break;
        // Nothing is reported: the flag is set only when the manager is reconfigured or destroyed.
        case InstallOutcome::Cancelled:
            break;
    }
}

// Called from the game's side and from the worker. It takes _mutex itself, and the mutex is not
// recursive, so a caller must not hold it.
void AssetsManager::report(std::string_view command, std::string text) {
    std::lock_guard lock(_mutex);
    _reports.emplace_back(std::string(command), std::move(text));
}

std::vector<std::pair<std::string, std::string>> AssetsManager::poll() {
    std::lock_guard lock(_mutex);
    return std::exchange(_reports, {});
}

}  // namespace bridge
