/*
 * Lays out the frames of a sprite sheet as a grid of wells, each with the picture above its name.
 * The sheet's JSON is read twice for different ends: first here, for names and sizes that fix the
 * grid and the canvas, then by the sprite frame cache, which supplies the sprites by the same
 * names.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "viewer/Canvas.h"
#include "viewer/Views.h"

namespace viewer {

namespace {

constexpr engine::Color4 kBehindSheet{23, 18, 32};
constexpr engine::Color4 kCellColor{45, 36, 56};
constexpr engine::Color3 kNameColor{0xFB, 0xF1, 0xA0};
constexpr float kNameSize = 13;
constexpr float kNameHeight = 22;
constexpr float kGap = 8;
constexpr float kMinCell = 96;
constexpr float kMaxCell = 320;
// The sheet's grid is about as wide as a screen is, for frames of the size of its largest one.
constexpr float kAspect = 1.5f;

}  // namespace

bool drawSheet(const std::string& plist, const std::string& output) {
    const auto text = engine::Assets::getInstance().read(plist);
    if (!text) {
        std::fprintf(stderr, "talsun-view: no sheet %s\n", plist.c_str());
        return false;
    }
    // Parsing with exceptions turned off gives a discarded value on bad JSON, which the next check
    // turns into a message.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.contains("frames") || !document["frames"].is_object()) {
        std::fprintf(stderr, "talsun-view: %s is not a sheet\n", plist.c_str());
        return false;
    }
    // Frame sizes from the sheet's own description (pixels at its scale), before the canvas is made; the
    // sheet's texture after it.
    const double scale = document.value("scale", 1.0);
    std::vector<std::string> names;
    // Starting from kMinCell keeps cells at least 96 wide, leaving room for names under tiny
    // frames.
    float largest = kMinCell;
    for (const auto& [name, entry] : document["frames"].items()) {
        names.push_back(name);
        largest = std::max({largest, static_cast<float>(entry.value("sourceW", 0.0) / scale),
                            static_cast<float>(entry.value("sourceH", 0.0) / scale)});
    }
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        std::fprintf(stderr, "talsun-view: %s has no frames\n", plist.c_str());
        return false;
    }
    // Cells are square and between 96 and 320 units; larger frames are scaled down to fit.
    const float cell = std::min(largest, kMaxCell);
    const float pitchX = cell + kGap, pitchY = cell + kNameHeight + kGap;
    const int count = static_cast<int>(names.size());
    // Solves columns * pitchX = kAspect * rows * pitchY with rows = count / columns. For 20 frames
    // in cells of 96 the pitches are 104 and 126, the root is about 6.03, and that gives 7 columns
    // and 3 rows. The clamp matters for a single frame, where the ceiling would give 2.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * kAspect * pitchY / pitchX))), 1, count);
    const int rows = (count + columns - 1) / columns;
    const engine::Size area{columns * pitchX + kGap, rows * pitchY + kGap};

    Canvas canvas(area, kBehindSheet);
    engine::Director::getInstance().spriteFrames().addSheet(plist);
    for (int i = 0; i < count; ++i) {
        const float left = kGap + static_cast<float>(i % columns) * pitchX;
        // The origin is at the lower left, so rows are counted down from the top. With 3 rows of
        // pitch 126 the area is 386 high: the first row sits at 260 and the last at 8, leaving
        // kGap at both edges.
        const float bottom = area.height - static_cast<float>(i / columns + 1) * pitchY;
        auto well = engine::ColorLayer::create(kCellColor, {cell, cell + kNameHeight});
        well->setPosition({left, bottom});
        canvas.content().addChild(well);

        auto sprite = engine::Sprite::createWithFrame(names[i]);
        const engine::Size size = sprite->contentSize();
        // Capped at 1 so that small frames are never enlarged. The inner maximum keeps a frame of
        // zero size from dividing by zero.
        const float fit = std::min({1.0f, cell / std::max(size.width, 1.0f), cell / std::max(size.height, 1.0f)});
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setScale(fit);
        sprite->setPosition({left + cell / 2, bottom + kNameHeight + cell / 2});
        canvas.content().addChild(sprite);

        auto name = engine::text::TextNode::create(names[i], {engine::text::kBodyFontName, kNameSize, 1});
        name->setColor(kNameColor);
        name->setAnchorPoint({0.5f, 0.5f});
        const float wide = name->contentSize().width;
        // Long names are shrunk to the cell's width so that they do not run into their neighbours.
        if (wide > cell) name->setScale(cell / wide);
        name->setPosition({left + cell / 2, bottom + kNameHeight / 2});
        canvas.content().addChild(name);
    }
    canvas.run(0);
    return canvas.save(output);
}

}  // namespace viewer
