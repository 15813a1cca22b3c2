#include <cstdio>

#include "engine/Assets.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "viewer/Canvas.h"
#include "viewer/Views.h"

namespace viewer {

namespace {

// Behind a layout: the dusk of the game's backdrops, so that panels and light text read as they will.
constexpr engine::Color4 kBehindLayouts{33, 28, 46};

}  // namespace

bool drawLayout(const std::string& path, const std::string& output) {
    if (!engine::Assets::getInstance().exists(engine::ui::LayoutCache::assetPath(path))) {
        std::fprintf(stderr, "talsun-view: no layout %s\n", path.c_str());
        return false;
    }
    // The size from the parsed file, before the canvas is made; the widgets and their sheets after it.
    const auto spec = engine::ui::LayoutCache::getInstance().spec(path);
    const engine::Size size = spec->root.size.value_or(engine::kDesignSize);
    Canvas canvas(size.width > 0 && size.height > 0 ? size : engine::kDesignSize, kBehindLayouts);
    auto root = engine::ui::loadLayout(path);
    auto group = engine::ui::TouchGroup::create();
    group->addWidget(root);
    canvas.content().addChild(group);
    canvas.run(0);
    return canvas.save(output);
}

}  // namespace viewer
