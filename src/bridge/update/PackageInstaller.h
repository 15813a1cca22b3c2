#pragma once
// Installs a downloaded update package into the game's updates folder, all or nothing.
//
// The updates folder (the one that the asset resolver puts in front of the packaged files) is a symbolic link to
// one installed version, "<updates>.versions/<version>". A package is checked whole before anything is written:
// its signature against the publisher's key, then every entry (a data file under a safe relative path, sizes in
// bounds, its version entry naming the announced version). It is then unpacked into a staging folder beside the
// versions, flushed to disk, renamed to its version, and the link is replaced by a rename, which is the one step
// at which the game moves from the old files to the new. A game stopped at any moment before that rename keeps
// the old files and version; what it left half-written is removed at the next start (cleanUp).

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bridge {

// The installed version: the version entry of the folder that the link names; empty when there is none.
std::string installedUpdateVersion(const std::filesystem::path& updates);
// Removes staging folders, stray links and versions that the link does not name; drops the link too when its
// version is not newer than the build's own (a newer build has come since), so that the packaged files win.
void cleanUpUpdates(const std::filesystem::path& updates, std::string_view buildVersion);

// The public key that packages are signed with, from its hexadecimal text; empty when the text is not a key.
std::string parseUpdateKey(std::string_view hex);

struct InstallRequest {
    std::filesystem::path updates;  // the link
    std::string package;            // the downloaded bytes
    std::string signature;          // hexadecimal, from the announcement
    std::string version;            // the announced version
    std::string publicKey;          // raw bytes (parseUpdateKey)
    // Told after each entry written: entries done, entries in all.
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

enum class InstallOutcome {
    Installed,
    Refused,      // the signature does not check out, the archive is damaged or names another version
    UnsafeEntry,  // an entry would land outside the folder, is a link, or is not a data file
    DiskError,    // a file could not be written
    Cancelled,
};

struct InstallResult {
    InstallOutcome outcome = InstallOutcome::Refused;
    std::string detail;  // for the log
};

InstallResult installPackage(const InstallRequest& request);

}  // namespace bridge
