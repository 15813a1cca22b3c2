/*
 * Turns a requested name into a real file by trying the roots in order, so an updated file hides
 * the packaged one of the same name. The lookup checks the name as text first, then where the file
 * it found really lies. Reading and the existence test both go through that lookup, so the same
 * checks apply to them.
 */
#include "bridge/AssetFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/Log.h"

namespace bridge {

namespace fs = std::filesystem;

namespace {

// The name as it can be logged: control characters (a NUL among them) written as escapes.
std::string printable(std::string_view name) {
    std::string out;
    // Unsigned, so that UTF-8 bytes from 0x80 up pass unchanged instead of comparing as below
    // 0x20; a newline comes out as \x0a.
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

AssetFiles::AssetFiles(fs::path updatedDir, fs::path packagedDir) {
    // An empty root is left out, since a name joined to it would be looked up in the working
    // directory.
    if (!updatedDir.empty()) _roots.push_back(std::move(updatedDir));
    if (!packagedDir.empty()) _roots.push_back(std::move(packagedDir));
}

bool AssetFiles::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : fs::path(name)) {
        // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it
        // would stay inside.
        if (part == "..") return false;
    }
    return true;
}

std::optional<fs::path> AssetFiles::locate(std::string_view name) const {
    if (!isSafeName(name)) {
        base::log::warn("Assets >> refused the file name \"{}\": it leaves the asset folders", printable(name));
        return std::nullopt;
    }
    const fs::path relative = fs::path(name).lexically_normal();
    for (const fs::path& root : _roots) {
        std::error_code ec;
        const fs::path candidate = root / relative;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A link inside the folder may still point elsewhere: compare the real places.
        const fs::path realRoot = fs::canonical(root, ec);
        if (ec) continue;
        const fs::path realFile = fs::canonical(candidate, ec);
        if (ec) continue;
        // Compared component by component: root /data/up does not match /data/upper/x, as a plain
        // text prefix would.
        const auto rootEnd = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end()).first;
        if (rootEnd != realRoot.end()) {
            base::log::warn("Assets >> refused \"{}\": it links out of {}", name, root.string());
            // Only this root is given up; a later one may still supply the file.
            continue;
        }
        return candidate;
    }
    return std::nullopt;
}

bool AssetFiles::exists(std::string_view name) const {
    return locate(name).has_value();
}

std::optional<std::string> AssetFiles::read(std::string_view name) const {
    const auto path = locate(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace bridge
