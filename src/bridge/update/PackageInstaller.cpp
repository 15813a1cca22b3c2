/*
 * Turns the bytes of a package into an installed version that a symbolic link names, and clears
 * away what no link names. installPackage() goes from checks in memory to a staging folder, then
 * to a version folder, and last to the link, and each stage starts only when the one before it has
 * succeeded. cleanUpUpdates() relies on the same folder names and must not run during an install,
 * since it would delete the staging folder. Failures come back as an outcome with a text for the
 * log.
 */
#include "bridge/update/PackageInstaller.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "common/update/UpdateFormat.h"

namespace bridge {

namespace fs = std::filesystem;
using common::update::kVersionEntry;

namespace {

constexpr std::string_view kStagingPrefix = ".staging-";
constexpr std::string_view kLinkPrefix = ".update-link-";
constexpr std::size_t kChunk = 1 << 16;

// "game/updates" gives "game/updates.versions". Being a sibling of the link, it can be named by a
// short relative target.
fs::path versionsFolder(const fs::path& updates) {
    return updates.parent_path() / (updates.filename().string() + ".versions");
}

// Eight random bytes become 16 hexadecimal digits; the extra place in the array is for the closing
// zero that sodium writes.
std::string randomSuffix() {
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

// Trailing line ends and spaces are dropped, so "1.4.0\r\n" reads as "1.4.0". A file that cannot
// be opened reads as empty.
std::string readSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string value = std::move(text).str();
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' '))
        value.pop_back();
    return value;
}

// Flushes a file or a folder to disk; false when it cannot be opened or flushed.
bool syncPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// What the checking pass keeps for the unpacking pass: only entries that passed are unpacked, and
// the size recorded here is the most that may be written for each.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
};

InstallResult result(InstallOutcome outcome, std::string detail) {
    return {outcome, std::move(detail)};
}

// Archives made on Unix keep the file mode in the upper 16 bits of the attributes: 0xA1FF0000
// gives 0xA1FF, octal 120777, which is a link. Other systems' attributes have no such mode and
// answer false.
bool isLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    if (system != ZIP_OPSYS_UNIX) return false;
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode);
}

}  // namespace

std::string installedUpdateVersion(const fs::path& updates) {
    std::error_code ec;
    const fs::path file = updates / std::string(kVersionEntry);
    if (!fs::is_regular_file(file, ec)) return {};
    return readSmallFile(file);
}

void cleanUpUpdates(const fs::path& updates, std::string_view buildVersion) {
    std::error_code ec;
    const fs::path versions = versionsFolder(updates);
    const std::string installed = installedUpdateVersion(updates);
    // Removes the link itself, not the folder behind it. This must come before the current version
    // is looked up: with the link gone, current stays empty and the loop below removes the
    // outdated folder as well.
    if (fs::is_symlink(updates, ec) && !common::update::isNewer(installed, buildVersion)) fs::remove(updates, ec);
    fs::path current;
    if (fs::is_symlink(updates, ec)) current = fs::canonical(updates, ec);
    for (const auto& item : fs::directory_iterator(updates.parent_path(), ec)) {
        if (item.path().filename().string().rfind(kLinkPrefix, 0) == 0) fs::remove(item.path(), ec);
    }
    if (!fs::is_directory(versions, ec)) return;
    for (const auto& item : fs::directory_iterator(versions, ec)) {
        std::error_code same;
        // Compares the folders themselves rather than their paths, so a different spelling of the
        // same path still protects the version in use.
        if (!current.empty() && fs::equivalent(item.path(), current, same)) continue;
        fs::remove_all(item.path(), ec);
    }
}

std::string parseUpdateKey(std::string_view hex) {
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    std::size_t length = 0;
    // Exactly 64 digits for a 32-byte key. The decoder is given no characters to skip, so
    // separators or spaces make the text invalid.
    if (hex.size() != crypto_sign_PUBLICKEYBYTES * 2) return {};
    if (sodium_hex2bin(key, sizeof key, hex.data(), hex.size(), nullptr, &length, nullptr) != 0 || length != sizeof key)
        return {};
    return std::string(reinterpret_cast<const char*>(key), sizeof key);
}

// Up to the unpacking nothing on disk is touched. Cancel is looked at before each entry only; once
// the last one is written, the install runs to its end.
InstallResult installPackage(const InstallRequest& request) {
    // 1. The signature, before the archive is even opened.
    if (request.publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return result(InstallOutcome::Refused, "no update key is set, so no package can be trusted");
    unsigned char signature[crypto_sign_BYTES];
    std::size_t length = 0;
    if (sodium_hex2bin(signature, sizeof signature, request.signature.data(), request.signature.size(), nullptr,
                       &length, nullptr) != 0 ||
        length != sizeof signature)
        return result(InstallOutcome::Refused, "the signature is not readable");
    // The signature covers the archive's bytes, not the version in the announcement. That is why
    // the version entry inside the archive is compared with the announced one further down.
    if (crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(request.package.data()),
                                    request.package.size(),
                                    reinterpret_cast<const unsigned char*>(request.publicKey.data())) != 0)
        return result(InstallOutcome::Refused, "the signature does not match the update key");

    // 2. Every entry, before anything is written.
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the request: libzip reads from it without freeing it, so the
    // package must stay unchanged while the archive is open.
    zip_source_t* source = zip_source_buffer_create(request.package.data(), request.package.size(), 0, &error);
    if (!source) return result(InstallOutcome::Refused, "the package cannot be read");
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // An opened archive owns its source, but after a failed open the source is still ours to
        // free.
        zip_source_free(source);
        zip_error_fini(&error);
        return result(InstallOutcome::Refused, "the package is not a sound archive");
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<Entry> entries;
    zip_uint64_t unpacked = 0;
    bool versionNamed = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return result(InstallOutcome::Refused, "an entry of the package cannot be read");
        const std::string name = stat.name;
        if (!name.empty() && name.back() == '/') {
            // A folder: made on demand, but its name must be as safe as a file's.
            if (!common::update::isSafeRelativePath(name.substr(0, name.size() - 1)))
                return result(InstallOutcome::UnsafeEntry, "the entry \"" + name + "\" would leave the folder");
            continue;
        }
        if (!common::update::isSafeRelativePath(name))
            return result(InstallOutcome::UnsafeEntry, "the entry \"" + name + "\" would leave the folder");
        if (isLinkEntry(archive.get(), static_cast<zip_uint64_t>(i)))
            return result(InstallOutcome::UnsafeEntry, "the entry \"" + name + "\" is a link");
        if (name != kVersionEntry && !common::update::isDataEntryName(name))
            return result(InstallOutcome::UnsafeEntry, "the entry \"" + name + "\" is not a data file");
        // Adds up the declared sizes and stops at the first entry that crosses the limit. The
        // unpacking loop holds each entry to its declared size, so the sum also bounds what
        // reaches the disk.
        unpacked += stat.size;
        if (unpacked > static_cast<zip_uint64_t>(common::update::kLargestUnpacked))
            return result(InstallOutcome::Refused, "the package unpacks to more than allowed");
        if (name == kVersionEntry) versionNamed = true;
        entries.push_back({static_cast<zip_uint64_t>(i), name, stat.size});
    }
    if (!versionNamed) return result(InstallOutcome::Refused, "the package does not name its version");

    // 3. Unpack into a staging folder.
    std::error_code ec;
    const fs::path versions = versionsFolder(request.updates);
    fs::create_directories(versions, ec);
    if (ec) return result(InstallOutcome::DiskError, "cannot make " + versions.string() + ": " + ec.message());
    // Staged inside the versions folder, so that the later rename stays on one file system and
    // moves no data.
    const fs::path staging = versions / (std::string(kStagingPrefix) + randomSuffix());
    fs::create_directories(staging, ec);
    if (ec) return result(InstallOutcome::DiskError, "cannot make the staging folder: " + ec.message());
    // For failures while the staging folder still bears its name. After the rename a plain result
    // is returned instead, and a version folder left without a link goes at the next clean-up.
    auto abandon = [&](InstallOutcome outcome, std::string detail) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        return result(outcome, std::move(detail));
    };
    std::vector<char> buffer(kChunk);
    int done = 0;
    for (const Entry& entry : entries) {
        if (request.cancel && request.cancel->load()) return abandon(InstallOutcome::Cancelled, "cancelled");
        const fs::path target = staging / entry.name;
        // Folder entries were skipped in the checking pass, so each file makes the folders it
        // needs.
        fs::create_directories(target.parent_path(), ec);
        if (ec) return abandon(InstallOutcome::DiskError, "cannot make a folder for " + entry.name);
        std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive.get(), entry.index, 0));
        if (!in) return abandon(InstallOutcome::Refused, "the entry \"" + entry.name + "\" cannot be read");
        // O_EXCL insists on a new file: a second entry of the same name ends the install here
        // instead of overwriting the first.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
        if (fd < 0) return abandon(InstallOutcome::DiskError, "cannot create " + entry.name);
        zip_uint64_t written = 0;
        bool ok = true;
        while (true) {
            const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) break;
            written += static_cast<zip_uint64_t>(got);
            // The count is tested before the write, so bytes beyond the declared size never reach
            // the file. A write that takes only part of the piece counts as a failure too.
            if (written > entry.size || ::write(fd, buffer.data(), static_cast<std::size_t>(got)) != got) {
                ok = false;
                break;
            }
        }
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        // Also catches an entry that ended early, with fewer bytes than it declared.
        if (!ok || written != entry.size)
            return abandon(InstallOutcome::Refused, "the entry \"" + entry.name + "\" is damaged");
        if (!synced) return abandon(InstallOutcome::DiskError, "cannot flush " + entry.name);
        ++done;
        if (request.progress) request.progress(done, static_cast<int>(entries.size()));
    }
    const std::string named = readSmallFile(staging / std::string(kVersionEntry));
    const auto namedVersion = common::update::Version::parse(named);
    const auto announced = common::update::Version::parse(request.version);
    // Compared as parsed versions, and text that does not parse on either side is refused.
    if (!namedVersion || !announced || *namedVersion != *announced)
        return abandon(InstallOutcome::Refused,
                       "the package is version \"" + named + "\", not the announced " + request.version);
    // Flushing a file does not flush its name in the folder that holds it, so the folders are
    // flushed too, before the link can point at them.
    for (const auto& item : fs::recursive_directory_iterator(staging, ec)) {
        if (item.is_directory(ec)) syncPath(item.path(), true);
    }
    syncPath(staging, true);

    // 4. Name the staging folder after its version, then move the link: the switch.
    // A fresh name each time, so that the folder in use is never the one replaced.
    const fs::path installed = versions / (announced->text() + "-" + randomSuffix());
    fs::rename(staging, installed, ec);
    if (ec) return abandon(InstallOutcome::DiskError, "cannot name the new version: " + ec.message());
    syncPath(versions, true);
    const fs::path folder = request.updates.parent_path();
    // is_directory() follows links, hence the second test. A real folder has to go first, because
    // a link cannot be renamed over it.
    if (fs::is_directory(request.updates, ec) && !fs::is_symlink(request.updates, ec)) {
        // A plain folder from before the link: its files were never a whole version, so they go.
        fs::remove_all(request.updates, ec);
        if (ec) return result(InstallOutcome::DiskError, "cannot replace " + request.updates.string());
    }
    const fs::path link = folder / (std::string(kLinkPrefix) + randomSuffix());
    // The target is relative, such as "updates.versions/1.4.0-" and the suffix, so the link still
    // holds when the whole parent folder is moved.
    fs::create_directory_symlink(fs::path(versions.filename()) / installed.filename(), link, ec);
    if (ec) return result(InstallOutcome::DiskError, "cannot make the link: " + ec.message());
    // A link cannot be created over an existing name, but a rename replaces it in one step, so
    // there is no moment without a link once one exists.
    fs::rename(link, request.updates, ec);
    if (ec) {
        fs::remove(link, ec);
        return result(InstallOutcome::DiskError, "cannot switch to the new version");
    }
    // Flushes the parent folder, so that the switch itself outlasts a power cut.
    syncPath(folder, true);
    return result(InstallOutcome::Installed, "version " + announced->text() + " installed");
}

}  // namespace bridge
