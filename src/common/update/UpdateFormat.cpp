/*
 * Reads and compares dotted version numbers, writes and reads the update announcement, and decides
 * which path names may be used. No state is kept between calls, and input that breaks a rule comes
 * back as an empty optional or false. readAnnouncement collects the fields first, then passes them
 * through Version::parse and isSafeRelativePath. isDataEntryName builds on the same path check, so
 * the path rules have one home.
 */
#include "common/update/UpdateFormat.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace common::update {

namespace {

// An Ed25519 signature is 64 bytes, written as two digits each.
constexpr std::size_t kSignatureHexDigits = 128;

// The kinds of file that the game reads as data. Anything else (a program, a library, a script) is refused.
constexpr std::array<std::string_view, 15> kDataKinds = {
    "png", "jpg", "jpeg", "plist", "json", "ExportJson", "dat", "ttf", "otf", "ogg", "mp3", "wav", "txt", "fnt", "csv"};

// True for empty text as well, so the caller must check the length separately.
bool isHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

// Reads one unsigned 32-bit number between dots per turn. "1.2." fails because the text after the
// last dot is an empty part, and 4294967296 fails because it does not fit. Leading zeros are
// dropped, so "1.02" gives the parts 1 and 2.
std::optional<Version> Version::parse(std::string_view text) {
    Version version;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        std::uint32_t value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is no digit and still reports success, so
        // the end pointer must be compared too: "3a" would otherwise pass as 3.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
        version._parts.push_back(value);
        if (end == text.size()) break;
        start = end + 1;
    }
    return version;
}

std::string Version::text() const {
    std::string out;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (i > 0) out += '.';
        out += std::to_string(_parts[i]);
    }
    return out;
}

// Stops at the first part that differs: 1.9 against 1.10.0 is decided by 9 < 10. Versions that
// compare equal can still have different text(), as 1.2 and 1.2.0 do, so compare versions and not
// their texts.
std::strong_ordering Version::operator<=>(const Version& other) const {
    const std::size_t n = std::max(_parts.size(), other._parts.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = i < _parts.size() ? _parts[i] : 0;
        const std::uint32_t b = i < other._parts.size() ? other._parts[i] : 0;
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}

// The two failures are treated differently: an unreadable announcement never counts as newer,
// while an unreadable installed version gives way to any valid one. Equal versions are not newer.
bool isNewer(std::string_view announced, std::string_view installed) {
    const auto next = Version::parse(announced);
    if (!next) return false;
    const auto now = Version::parse(installed);
    return !now || *next > *now;
}

// Values are written as they are; the checks sit in readAnnouncement.
std::string writeAnnouncement(const Announcement& a) {
    std::string out = "version=" + a.version + "\n";
    if (!a.package.empty()) {
        out += "package=" + a.package + "\n";
        out += "size=" + std::to_string(a.size) + "\n";
        out += "signature=" + a.signature + "\n";
    }
    return out;
}

// Keys may come in any order and a repeated key overwrites the earlier value, which is why the
// fields are judged together after the loop. Keys must match exactly, so "size =5" counts as an
// unknown key and is skipped.
std::optional<Announcement> readAnnouncement(std::string_view text) {
    Announcement a;
    bool sized = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Lines ending in CR LF would otherwise keep the CR as part of the value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // Only the first '=' separates, so a value may contain more of them.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        if (key == "version") {
            a.version = value;
        } else if (key == "package") {
            a.package = value;
        } else if (key == "signature") {
            a.signature = value;
        } else if (key == "size") {
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), a.size);
            if (ec != std::errc() || ptr != value.data() + value.size()) return std::nullopt;
            sized = true;
        }
        // Other keys are for other readers of the file.
    }
    if (!Version::parse(a.version)) return std::nullopt;
    // Without a package, the signature and the size's range are not examined. With one, the
    // signature is checked for its form alone, not against the package's bytes.
    if (!a.package.empty()) {
        if (!isSafeRelativePath(a.package) || !sized || a.size <= 0 || a.size > kLargestPackage) return std::nullopt;
        if (a.signature.size() != kSignatureHexDigits || !isHex(a.signature)) return std::nullopt;
    }
    return a;
}

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;  // a drive letter or a scheme
    std::size_t start = 0;
    // The "<=" matters for a trailing slash: for "a/" the second turn starts at the end of the
    // text, finds an empty part and refuses the path.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The kind is what follows the last dot of the file name, compared with case: "a.png.exe" and
// "a.PNG" are refused. A name such as ".png" has nothing before its dot and is refused too.
bool isDataEntryName(std::string_view name) {
    if (!isSafeRelativePath(name)) return false;
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view kind = file.substr(dot + 1);
    return std::find(kDataKinds.begin(), kDataKinds.end(), kind) != kDataKinds.end();
}

}  // namespace common::update
