/*
 * Reads the command line with CLI11 and checks the forms of --size and --server by hand. The
 * result holds options only when everything was accepted; otherwise it holds a message and an exit
 * code, and the caller is to stop. Options::seed has no flag and stays unset here.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <regex>

#include "standin/server/RoleTemplates.h"

namespace app {

namespace {

// A variable that is set but empty counts as unset. With HOME=/home/player and no XDG_DATA_HOME
// the result is /home/player/.local/share/talsun; with neither, it is a folder relative to the
// working directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/talsun";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/talsun";
    return ".talsun";
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv, const std::string& programDir) {
    Options options;
    // The defaults are filled in before the flags are declared, because capture_default_str copies
    // the current values into the help text.
    options.dataDir = defaultDataDir();
    options.assetDir = programDir + "/assets";
    std::string size;

    CLI::App cli{"Talsun: collect heroes, build a team and fight with chains of coloured stones.", "talsun"};
    cli.set_version_flag("--version", std::string("talsun ") + TALSUN_VERSION);
    cli.add_option("--data-dir", options.dataDir, "Folder for settings and saved state")->capture_default_str();
    cli.add_option("--assets", options.assetDir, "Folder of the packed assets")->capture_default_str();
    cli.add_option("--size", size, "Window size as WIDTHxHEIGHT (default 960x640)");
    cli.add_flag("--develop", options.develop, "Developer build: console and diagnostics");
    cli.add_option("--server", options.server, "Zone-centre server as HOST:PORT (default: a local stand-in server)");
    cli.add_option("--channel", options.channel, "Distribution channel number")->capture_default_str();
    cli.add_option("--update-url", options.updateUrl, "Update host address (default: a local stand-in update host)");
    cli.add_option("--update-key", options.updateKey,
                   "Public key that update packages must be signed with (default: the local update host's)");
    cli.add_option("--network", options.network, "Network kind reported to the game: auto, wifi, mobile or offline")
        ->check(CLI::IsMember({"auto", "wifi", "mobile", "offline"}))
        ->capture_default_str();
    cli.add_option("--role", options.role, "New players on the local server start as: fresh, veteran or a sample state")
        ->check(CLI::IsMember(standin::roleTemplateNames()))
        ->capture_default_str();

    ParsedOptions parsed;
    // CLI11 reports help and version by throwing types derived from ParseError, so their handlers
    // must stand before the general one, or both would exit with 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        parsed.message = cli.help();
        return parsed;
    } catch (const CLI::CallForVersion&) {
        parsed.message = std::string("talsun ") + TALSUN_VERSION + "\n";
        return parsed;
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = 2;
        parsed.message = std::string("talsun: ") + e.what() + " (see --help)\n";
        return parsed;
    }
    if (!size.empty()) {
        std::smatch m;
        // The whole text must match, and five digits at most keep stoi within an int: "1920x1080"
        // gives 1920 and 1080, while "1920x" is refused.
        static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
        if (!std::regex_match(size, m, pattern)) {
            parsed.exitCode = 2;
            parsed.message = "talsun: --size takes WIDTHxHEIGHT, such as 1920x1080, not \"" + size + "\"\n";
            return parsed;
        }
        options.width = std::stoi(m[1]);
        options.height = std::stoi(m[2]);
    }
    if (!options.server.empty()) {
        // The host is either in brackets, as an IPv6 address has to be, or free of colons, so the
        // port is unambiguous: "[::1]:7100" gives 7100. The pattern lets through ports such as 0
        // or 70000, which the range check then refuses.
        static const std::regex pattern(R"((\[[0-9A-Fa-f:.]+\]|[^\s:\[\]]+):(\d{1,5}))");
        std::smatch m;
        if (!std::regex_match(options.server, m, pattern) || std::stoi(m[2]) < 1 || std::stoi(m[2]) > 65535) {
            parsed.exitCode = 2;
            parsed.message =
                "talsun: --server takes HOST:PORT, such as 127.0.0.1:7100, not \"" + options.server + "\"\n";
            return parsed;
        }
    }
    parsed.options = options;
    return parsed;
}

}  // namespace app
