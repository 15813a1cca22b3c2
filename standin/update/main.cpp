// talsun-update-host: the stand-in update host on its own, on 127.0.0.1, until SIGINT or SIGTERM; or, with
// "publish", packs a folder of asset files as a signed version and announces it.
//
//   talsun-update-host --folder hosted publish 0.2.0 my-assets/   # then
//   talsun-update-host --folder hosted                             # prints its address and key
//   ./play --update-url http://127.0.0.1:PORT --update-key KEY

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/Log.h"
#include "standin/ProgramMain.h"
#include "standin/update/UpdateHost.h"

namespace {

standin::PackageFiles readFolder(const std::filesystem::path& root) {
    standin::PackageFiles files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[std::filesystem::relative(item.path(), root).generic_string()] = std::move(bytes).str();
    }
    return files;
}

int run(int argc, char** argv) {
    std::string folder = "talsun-update-host";
    std::uint16_t port = 0;
    std::string current = "0.0.0";
    std::string version;
    std::string from;

    CLI::App cli{"The stand-in update host of Talsun, on 127.0.0.1.", "talsun-update-host"};
    cli.add_option("--folder", folder, "Folder of the published versions and the signing key")->capture_default_str();
    cli.add_option("--port", port, "Port to listen on (0: a free one)")->capture_default_str();
    cli.add_option("--current", current, "Version announced while none is published")->capture_default_str();
    auto* publish = cli.add_subcommand("publish", "Pack a folder of asset files as a signed version and announce it");
    publish->add_option("version", version, "The version, such as 0.2.0")->required();
    publish->add_option("from", from, "The folder whose files the package carries, under their asset paths")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    standin::UpdateHost host({.folder = folder, .currentVersion = current, .port = port});
    if (publish->parsed()) {
        host.publish(version, readFolder(from));
        std::cout << "published " << version << "; key " << host.publicKeyHex() << std::endl;
        return 0;
    }
    host.start();
    // This line says where to connect and which key to trust.
    std::cout << "talsun-update-host listening on " << host.url() << " key " << host.publicKeyHex() << std::endl;
    standin::waitForStopSignal();
    host.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return standin::runGuarded("talsun-update-host", run, argc, argv);
}
