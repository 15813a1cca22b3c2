// talsun-view: draws one piece of content to a PNG without starting the game, so that a layout, a sheet or a
// figure's movement can be looked at in a second.
//
//   talsun-view --assets build/check/assets --out bag.png layout backpack/backpack_base/backpack_base.json
//   talsun-view --assets build/check/assets --out kit.png sheet ui/common/common.plist
//   talsun-view --assets build/check/assets --out hit.png armature ui/effects/knight/knight.ExportJson knight attack01
//   --frame 12

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/Assets.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"

namespace {

using engine::Vec2;

// The inside of a panel: what most windows stand on.
constexpr engine::Color4 kBackdrop{0x17, 0x12, 0x20, 255};

// Every frame of a sheet in a grid, each with its name under it.
void showSheet(engine::Scene& scene, const std::string& path, engine::Size screen) {
    auto& director = engine::Director::getInstance();
    director.spriteFrames().addSheet(path);
    auto text = engine::Assets::getInstance().read(path);
    if (!text) return;
    const auto sheet = nlohmann::json::parse(*text, nullptr, false);
    if (!sheet.is_object() || !sheet.contains("frames")) return;
    // Six columns leave room for long frame names; the rows share the height.
    constexpr int kColumns = 6;
    constexpr float kLabel = 16;
    const int rows = std::max(1, static_cast<int>((sheet["frames"].size() + kColumns - 1) / kColumns));
    const float cellW = screen.width / kColumns;
    const float cellH = std::min(120.0F, screen.height / static_cast<float>(rows));
    int i = 0;
    for (auto it = sheet["frames"].begin(); it != sheet["frames"].end(); ++it, ++i) {
        const Vec2 centre{cellW * (static_cast<float>(i % kColumns) + 0.5F),
                          screen.height - cellH * (static_cast<float>(i / kColumns) + 0.5F)};
        auto sprite = engine::Sprite::createWithFrame(it.key());
        const engine::Size size = sprite->contentSize();
        const float fit = std::min(
            {1.0F, (cellH - kLabel - 6) / std::max(size.height, 1.0F), (cellW - 8) / std::max(size.width, 1.0F)});
        sprite->setAnchorPoint({0.5F, 0.5F});
        sprite->setScale(fit);
        sprite->setPosition({centre.x, centre.y + kLabel / 2});
        scene.addChild(sprite);
        engine::ui::TextLook look;
        look.size = 11;
        auto name = engine::ui::Label::create(it.key(), look);
        name->setPosition({centre.x, centre.y - cellH / 2 + kLabel / 2});
        scene.addChild(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws a layout, a sheet or an armature's movement to a PNG", "talsun-view"};
    std::string assets, out = "view.png", size = "960x640";
    cli.add_option("--assets", assets, "the packed asset folder (default: $TALSUN_ASSETS)");
    cli.add_option("--out", out, "the PNG to write");
    cli.add_option("--size", size, "the picture's size in pixels, WxH");
    std::string layout, sheet, armatureFile, figure, movement;
    int frame = 0;
    auto* layoutCmd = cli.add_subcommand("layout", "a layout, by any of its names");
    layoutCmd->add_option("path", layout)->required();
    auto* sheetCmd = cli.add_subcommand("sheet", "every frame of a sprite sheet");
    sheetCmd->add_option("path", sheet)->required();
    auto* armatureCmd = cli.add_subcommand("armature", "a figure in a movement, at a frame");
    armatureCmd->add_option("file", armatureFile)->required();
    armatureCmd->add_option("figure", figure)->required();
    armatureCmd->add_option("movement", movement)->required();
    armatureCmd->add_option("--frame", frame, "the movement's frame");
    cli.require_subcommand(1);
    CLI11_PARSE(cli, argc, argv);

    if (assets.empty() && std::getenv("TALSUN_ASSETS") != nullptr) assets = std::getenv("TALSUN_ASSETS");
    int width = 0, height = 0;
    if (assets.empty() || std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "talsun-view: give --assets (or TALSUN_ASSETS) and --size WxH\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a window: the picture is drawn off screen
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    base::Run run;
    int problems = 0;
    base::Diagnostics::getInstance().setHandler([&problems](base::Problem, std::string_view) { ++problems; });
    engine::Assets::getInstance().setRoots(assets);
    auto& director = engine::Director::getInstance();
    try {
        director.open({.title = "talsun-view", .width = width, .height = height});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talsun-view: %s\n", e.what());
        return 1;
    }
    director.spriteFrames().addSheet("ui/common/common.plist");
    director.spriteFrames().addSheet("ui/common/item_icon.plist");
    auto scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(kBackdrop));
    if (*layoutCmd) {
        auto group = engine::ui::TouchGroup::create();
        group->addWidget(engine::ui::loadLayout(layout));
        scene->addChild(group);
    } else if (*sheetCmd) {
        showSheet(*scene, sheet, engine::kDesignSize);
    } else {
        engine::ArmatureDataCache::getInstance().addFile(armatureFile);
        auto figureNode = engine::Armature::create(figure);
        figureNode->setPosition({engine::kDesignSize.width / 2, engine::kDesignSize.height / 4});
        figureNode->getAnimation().play(movement);
        figureNode->getAnimation().gotoAndPause(frame);
        scene->addChild(figureNode);
    }
    director.runWithScene(scene);
    director.step(1.0 / 60);
    if (!director.capture().savePng(out)) {
        std::fprintf(stderr, "talsun-view: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s%s\n", out.c_str(), problems > 0 ? " (with problems: see the log above)" : "");
    return problems > 0 ? 3 : 0;
}
