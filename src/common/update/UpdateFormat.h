#pragma once
// What the update host and the game agree on: version texts, the announcement that the host serves as
// "version.htm", and which entries an update package may hold.
//
// An announcement is a few "key=value" lines:
//
//   version=0.2.0
//   package=packages/talsun-0.2.0.zip
//   size=48213
//   signature=<128 hexadecimal digits: the Ed25519 signature of the package's bytes>
//
// A host with nothing to offer announces its current version alone. A package is a zip archive of asset files
// under the paths that the game asks for, plus the entry "package-version.txt" that names its version. It carries
// assets and tables only: an entry must be a plain relative path to a file of a data kind (pictures, sheets,
// layouts, tables, fonts, sounds, texts), never a program, a library or a link.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common::update {

// The entry of a package that names its version, and the file in an installed folder that does.
inline constexpr std::string_view kVersionEntry = "package-version.txt";
// The name of the announcement under the update host's address.
inline constexpr std::string_view kAnnouncementName = "version.htm";

// A version: dot-separated whole numbers, as "1.10.0". Compared part by part as numbers; a missing part counts
// as 0, so 1.2 and 1.2.0 are one version.
class Version {
public:
    // Nothing for a text that is not one or more dot-separated runs of digits.
    static std::optional<Version> parse(std::string_view text);
    [[nodiscard]] const std::vector<std::uint32_t>& parts() const { return _parts; }
    [[nodiscard]] std::string text() const;
    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const { return std::is_eq(*this <=> other); }

private:
    std::vector<std::uint32_t> _parts;
};

// True when announced is a version and either installed is none or announced comes after it.
bool isNewer(std::string_view announced, std::string_view installed);

struct Announcement {
    std::string version;
    // The package's path under the update host's address; empty when nothing is offered.
    std::string package;
    std::int64_t size = 0;
    std::string signature;  // hexadecimal
};

std::string writeAnnouncement(const Announcement& announcement);
// Nothing when the text lacks a valid version, or names a package with an unsafe path, a size out of bounds or a
// signature that is not 128 hexadecimal digits.
std::optional<Announcement> readAnnouncement(std::string_view text);

// The largest package that a game downloads, and the most that its entries may unpack to.
inline constexpr std::int64_t kLargestPackage = 256LL << 20;
inline constexpr std::int64_t kLargestUnpacked = 1LL << 30;

// True for a relative path without "..", empty parts, a backslash, a NUL or a drive letter.
bool isSafeRelativePath(std::string_view path);
// True when a package may carry an entry of this name: a safe relative path to a file of a data kind.
bool isDataEntryName(std::string_view name);

}  // namespace common::update
