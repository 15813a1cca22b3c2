// talsun-server: the stand-in game server on its own, on 127.0.0.1, until SIGINT or SIGTERM.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "base/Log.h"
#include "standin/ProgramMain.h"
#include "standin/server/RoleTemplates.h"
#include "standin/server/Server.h"
#include "standin/server/Store.h"

namespace {

// The settings are complete before the server is constructed from them, and the log level is set
// before that, so it already holds for the server's start.
int run(int argc, char** argv) {
    standin::ServerSettings settings;
    std::string stateDir = "talsun-server-state";
    // The packed assets stand beside the program, as they do beside the game.
    std::error_code noProgramPath;
    // The error_code overload reports a failure instead of throwing; the fallback "assets" is then
    // relative to the working directory.
    const auto program = std::filesystem::canonical("/proc/self/exe", noProgramPath);
    std::string assetDir = noProgramPath ? std::string("assets") : (program.parent_path() / "assets").string();
    std::uint64_t seed = 0;
    bool noDeveloperCommands = false;
    std::string logLevel = "info";

    CLI::App cli{"The stand-in game server of Talsun, on 127.0.0.1.", "talsun-server"};
    // capture_default_str() takes the variable's present value for the help text, so each default
    // has to be assigned before its option is added.
    cli.add_option("--port", settings.port, "Port of the zone centre (0: a free one)")->capture_default_str();
    cli.add_option("--state", stateDir, "Folder of the server's state")->capture_default_str();
    cli.add_option("--assets", assetDir, "Folder of the packed assets, whose tables the server reads")
        ->capture_default_str();
    cli.add_option("--role", settings.role, "Template of new roles")
        ->check(CLI::IsMember(standin::roleTemplateNames()))
        ->capture_default_str();
    // The option is kept because the value alone cannot tell "--seed 0" from no seed; count()
    // below can.
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the server's chance (default: a random one)");
    cli.add_flag("--no-developer-commands", noDeveloperCommands, "Refuse the developer console's commands");
    cli.add_option("--log", logLevel, "Log level: debug, info, warn, error, off")->capture_default_str();
    // The macro returns from run() on a bad argument and also on --help, so no server is started
    // then.
    CLI11_PARSE(cli, argc, argv);

    base::log::setLevel(logLevel);
    settings.stateDir = stateDir;
    settings.assetDir = assetDir;
    if (seedOption->count() > 0) settings.seed = seed;
    settings.developerCommands = !noDeveloperCommands;

    // Stands outside the try block: what the constructor throws goes on to runGuarded(), which
    // also prints it and returns 1.
    standin::Server server(settings);
    try {
        server.start();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "talsun-server: %s\n", error.what());
        return 1;
    }
    // The first line of the output says where to connect; tests read it.
    std::cout << "talsun-server listening on 127.0.0.1:" << server.port() << std::endl;

    // Holds this thread here, and so keeps the local server alive, until the signal; stop() then
    // runs before its destructor.
    standin::waitForStopSignal();
    server.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return standin::runGuarded("talsun-server", run, argc, argv);
}
