/*
 * Maps asset paths to files on disk and reads their bytes. A lookup is checked twice: isSafePath
 * judges the text, then inside() judges the real file once links are resolved. read() goes through
 * resolve(), so both checks cover it. The two roots are the only state, and nothing is cached, so
 * a file added later is found by the next lookup.
 */
#include "engine/Assets.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The file under root for a relative path, provided that it exists and, symbolic links followed, stays inside.
std::optional<fs::path> inside(const fs::path& root, std::string_view path) {
    // An empty root would make the candidate relative to the working directory.
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    // The root itself is resolved too, since the file's real path is compared with it below; a
    // root reached through a link would otherwise seem to hold none of its files.
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    const fs::path candidate = base / fs::path(std::string(path));
    if (!fs::is_regular_file(candidate, ec)) return std::nullopt;
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return std::nullopt;
    // A file outside the root gives a relative path that begins with "..".
    const auto rel = real.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return real;
}

}  // namespace

Assets::Assets() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("TALSUN_ASSETS"); env && *env) {
        _packaged = env;
    } else {
        _packaged = programDir() / "assets";
    }
}

// Replaces both roots: leaving out the second argument drops an updates folder set before.
void Assets::setRoots(fs::path packaged, std::optional<fs::path> updates) {
    _packaged = std::move(packaged);
    _updates = std::move(updates);
}

// Only a whole ".." part is refused, so "a..b/c" passes, as do "." and empty parts.
bool Assets::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Assets::resolve(std::string_view path) const {
    if (!isSafePath(path)) return std::nullopt;
    if (_updates) {
        // A miss here, or a file that inside() refuses, falls through to the packaged folder.
        if (auto found = inside(*_updates, path)) return found;
    }
    return inside(_packaged, path);
}

std::optional<std::string> Assets::read(std::string_view path) const {
    const auto file = resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file yields an empty string, not nothing.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

fs::path Assets::programDir() {
    char* base = SDL_GetBasePath();
    if (!base) return fs::current_path();
    fs::path dir(base);  // ends with a separator
    SDL_free(base);
    // With the trailing separator, parent_path only strips it: "/opt/game/" becomes "/opt/game".
    return dir.parent_path();
}

}  // namespace engine
