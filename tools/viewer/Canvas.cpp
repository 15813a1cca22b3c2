/*
 * Sets up the shared director as an off-screen surface, steps it through time and captures it to a
 * PNG. The constructor resizes the surface before it runs the scene. Since the director is shared,
 * a later canvas takes over both surface and scene.
 */
#include "viewer/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace viewer {

namespace {

constexpr double kFrame = 1.0 / 60;

}  // namespace

Canvas::Canvas(engine::Size area, engine::Color4 background)
    : _scene(engine::Scene::create()), _content(engine::Node::create<engine::Node>()) {
    auto& director = engine::Director::getInstance();
    const int width = std::max(1, static_cast<int>(std::lround(area.width * kPixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(area.height * kPixelsPerUnit)));
    director.resize(width, height);
    // The design space is stretched to the surface in each direction; undo that so a unit is square.
    _content->setContentSize(area);
    // Together with the director's stretch, a unit becomes surface size over area in pixels, which
    // is kPixelsPerUnit both ways, apart from rounding.
    _content->setScale(engine::kDesignSize.width / area.width, engine::kDesignSize.height / area.height);
    _background = engine::ColorLayer::create(background, area);
    _content->addChild(_background, -1);
    _scene->addChild(_content);
    director.runWithScene(_scene);
}

void Canvas::setBackground(engine::Color4 color) {
    _background->setColor(color.rgb());
    _background->setOpacity(color.a);
}

void Canvas::run(double seconds) {
    auto& director = engine::Director::getInstance();
    // A part of a frame counts as a whole step: 0.02 seconds takes two steps, and 0 takes none.
    for (double t = 0; t < seconds; t += kFrame)
        director.step(kFrame);
}

bool Canvas::save(const std::string& path) {
    if (engine::Director::getInstance().capture().savePng(path)) return true;
    std::fprintf(stderr, "talsun-view: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace viewer
