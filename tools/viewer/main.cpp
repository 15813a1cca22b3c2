// talsun-view: draws a packed layout, sprite sheet or armature movement to a PNG, off-screen, without starting
// the game.
//
//   talsun-view layout ui/sample/item_window.ExportJson -o window.png
//   talsun-view sheet ui/common/common.plist -o kit.png
//   talsun-view armature ui/effects/knight/knight.ExportJson knight attack01 --frames 8 -o attack.png

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "base/Run.h"
#include "engine/Assets.h"
#include "engine/scene/Director.h"
#include "viewer/Views.h"

namespace {

constexpr int kExitProblems = 1;
constexpr int kExitNothingDrawn = 2;  // and bad arguments

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws a packed layout, sheet or armature movement to a PNG without starting the game."};
    cli.require_subcommand(1);
    std::string assets;
    cli.add_option("--assets", assets, "the packed assets (default: TALSUN_ASSETS, else beside this program)");
    std::string output;

    std::string layout;
    auto* layoutCommand = cli.add_subcommand("layout", "a layout as its window shows it");
    layoutCommand->add_option("path", layout, "ui/<folders>/<name>.ExportJson")->required();
    layoutCommand->add_option("-o,--out,--output", output, "the PNG to write")->required();

    std::string sheet;
    auto* sheetCommand = cli.add_subcommand("sheet", "every frame of a sprite sheet with its name");
    sheetCommand->add_option("plist", sheet, "ui/common/common.plist")->required();
    sheetCommand->add_option("-o,--out,--output", output, "the PNG to write")->required();

    viewer::ArmatureShot shot;
    int frame = -1;
    auto* armatureCommand = cli.add_subcommand("armature", "frames of an armature's movement");
    armatureCommand->add_option("file", shot.file, "ui/effects/<name>/<name>.ExportJson")->required();
    armatureCommand->add_option("armature", shot.armature, "the figure in the file")->required();
    armatureCommand->add_option("movement", shot.movement, "the movement to draw")->required();
    armatureCommand->add_option("--frames", shot.frames, "a strip of this many frames over the movement")
        ->check(CLI::Range(1, 64));
    armatureCommand->add_option("--frame", frame, "just this frame")->check(CLI::NonNegativeNumber);
    armatureCommand->add_option("-o,--out,--output", output, "the PNG to write")->required();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help exits 0; a bad argument exits as a drawing that could not be made.
        return cli.exit(e) == 0 ? 0 : kExitNothingDrawn;
    }
    if (frame >= 0) shot.at = frame;

    // Off-screen, and silent: the viewer never opens a window or a sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    base::Run run;
    // Problems are told once each, by the handler below, without the log's decoration.
    base::log::setLevel("off");
    int problems = 0;
    base::Diagnostics::getInstance().setHandler([&problems](base::Problem problem, std::string_view text) {
        std::fprintf(stderr, "talsun-view: %s: %.*s\n", std::string(base::problemName(problem)).c_str(),
                     static_cast<int>(text.size()), text.data());
        ++problems;
    });
    if (assets.empty()) {
        const char* fromEnvironment = std::getenv("TALSUN_ASSETS");
        assets = fromEnvironment != nullptr ? fromEnvironment : (engine::Assets::programDir() / "assets").string();
    }
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "talsun-view: no packed assets in %s (build the assets target first)\n", assets.c_str());
        return kExitNothingDrawn;
    }
    engine::Assets::getInstance().setRoots(assets);
    engine::Director::getInstance().open({});

    bool drawn = false;
    if (*layoutCommand) drawn = viewer::drawLayout(layout, output);
    if (*sheetCommand) drawn = viewer::drawSheet(sheet, output);
    if (*armatureCommand) drawn = viewer::drawArmature(shot, output);
    if (!drawn) return kExitNothingDrawn;
    std::printf("%s\n", output.c_str());
    return problems > 0 ? kExitProblems : 0;
}
