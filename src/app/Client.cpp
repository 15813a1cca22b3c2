#include "app/Client.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/TitleScene.h"
#include "base/Log.h"
#include "base/Run.h"
#include "engine/Assets.h"
#include "engine/scene/Director.h"

namespace app {

namespace {

// What every packed asset folder holds; its absence means the content was never packed.
constexpr const char* kAssetProbe = "fonts/Lato-Bold.ttf";
constexpr const char* kWindowIcon = "ui/icon.png";
constexpr int kExitFailure = 1;

}  // namespace

int runClient(const Options& options, std::string& error) {
    namespace fs = std::filesystem;
    base::log::setLevel(options.develop ? "debug" : "info");

    std::error_code ec;
    if (!fs::is_directory(options.assetDir, ec)) {
        error = "the packed assets are missing: no folder " + options.assetDir + " (./play packs them)";
        return kExitFailure;
    }
    fs::create_directories(options.dataDir, ec);
    if (ec) {
        error = "cannot use the data folder " + options.dataDir + ": " + ec.message();
        return kExitFailure;
    }

    base::Run run;
    auto& assets = engine::Assets::getInstance();
    assets.setRoots(options.assetDir);
    if (!assets.exists(kAssetProbe)) {
        error = "the packed assets in " + options.assetDir + " are incomplete (no " + kAssetProbe +
                "); ./play packs them again";
        return kExitFailure;
    }

    auto& director = engine::Director::getInstance();
    try {
        director.open({.title = "Talsun", .width = options.width, .height = options.height, .icon = kWindowIcon});
    } catch (const std::runtime_error& e) {
        error = e.what();
        return kExitFailure;
    }
    base::log::info("Talsun {} started: {}x{} window, assets in {}", TALSUN_VERSION, options.width, options.height,
                    options.assetDir);
    director.runWithScene(TitleScene::create());
    const int code = director.run();
    base::log::info("Talsun closed");
    return code;
}

}  // namespace app
