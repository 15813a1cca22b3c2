#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
    std::string dataDir;   // where the player's files live; the XDG data folder by default
    std::string assetDir;  // the packed assets; beside the program by default
    int width = 960;       // window size in screen pixels
    int height = 640;
    bool develop = false;  // developer build: console and diagnostics
    // The bridge's settings.
    std::string server;     // HOST:PORT of the zone-centre service; empty: the stand-in server in the process
    int channel = 1;        // the distribution channel reported to the game (1: the game's own accounts)
    std::string updateUrl;  // the update host; empty: the stand-in update host in the process
    std::string updateKey;  // the public key that update packages are signed with (64 hexadecimal digits)
    // The network kind that the game is told: "auto" asks the device; "wifi", "mobile" or "offline".
    std::string network = "auto";
    // The template of new roles on the local stand-in server: "fresh", or "veteran" with every feature open.
    std::string role = "fresh";
    // The seed of the local stand-in server's chance; none draws one at start. A seed repeats a run.
    std::optional<std::uint64_t> seed;
};

// The outcome of reading the command line: options to run with, or an exit code after a message
// (help and version exit 0, a bad flag exits 2).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

ParsedOptions parseOptions(int argc, const char* const* argv, const std::string& programDir);

}  // namespace app
