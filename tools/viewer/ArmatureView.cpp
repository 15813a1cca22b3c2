/*
 * Draws one movement of an armature as a row of cells, each holding a figure paused at one frame
 * with a label beneath. A probe figure, never added to the canvas, supplies the movement names,
 * the duration and the blend mode; those choose the frames, the background and the placement. The
 * armature cache is filled only after the canvas exists, so a failed lookup returns before
 * anything is saved.
 */
#include <algorithm>
#include <cstdio>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/TextNode.h"
#include "viewer/Canvas.h"
#include "viewer/Views.h"

namespace viewer {

namespace {

// A meadow green behind figures, a dusk blue behind additive effects (which vanish on light ground).
constexpr engine::Color4 kGround{128, 170, 96};
constexpr engine::Color4 kNight{40, 34, 64};
constexpr engine::Color3 kLabelColor{0xFB, 0xF1, 0xA0};
constexpr engine::Size kCell{180, 220};
constexpr float kFeet = 40;  // the ground line above the cell's bottom
constexpr float kLabelSize = 14;

}  // namespace

bool drawArmature(const ArmatureShot& shot, const std::string& output) {
    // The canvas first (its size follows from the number of frames alone); the figure's sheet after it.
    const std::size_t count = shot.at ? 1 : static_cast<std::size_t>(std::max(1, shot.frames));
    // Starts on the green ground because the blend mode is not known until the armature is loaded,
    // which has to wait for the canvas.
    Canvas canvas({kCell.width * static_cast<float>(count), kCell.height}, kGround);

    auto& cache = engine::ArmatureDataCache::getInstance();
    if (!cache.addFile(shot.file)) {
        std::fprintf(stderr, "talsun-view: no armature file %s\n", shot.file.c_str());
        return false;
    }
    if (!cache.find(shot.armature)) {
        std::fprintf(stderr, "talsun-view: %s has no armature %s\n", shot.file.c_str(), shot.armature.c_str());
        return false;
    }
    auto probe = engine::Armature::create(shot.armature);
    const auto movements = probe->getAnimation().movementNames();
    if (std::find(movements.begin(), movements.end(), shot.movement) == movements.end()) {
        std::string known;
        for (const auto& m : movements)
            known += (known.empty() ? "" : " ") + m;
        std::fprintf(stderr, "talsun-view: %s has no movement %s (it has: %s)\n", shot.armature.c_str(),
                     shot.movement.c_str(), known.c_str());
        return false;
    }
    // Started before the duration is read, so that the duration is that of the requested movement.
    probe->getAnimation().play(shot.movement, 0);
    const int duration = std::max(1, probe->getAnimation().durationFrames());

    std::vector<int> frames;
    if (shot.at) {
        frames.push_back(std::clamp(*shot.at, 0, duration));
    } else {
        // Spreads the strip from frame 0 to the last, multiplying before dividing: 8 cells over a
        // duration of 30 give 0, 4, 8, 12, 17, 21, 25, 30. A movement shorter than the strip
        // repeats frames. A single cell takes frame 0, which avoids dividing by zero.
        for (std::size_t i = 0; i < count; ++i)
            frames.push_back(count == 1 ? 0 : duration * static_cast<int>(i) / static_cast<int>(count - 1));
    }

    const bool additive = probe->blendMode() == engine::BlendMode::Additive;
    if (additive) canvas.setBackground(kNight);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const float middle = kCell.width * (static_cast<float>(i) + 0.5f);
        // All cells are drawn in the same picture, so each needs its own figure to hold its own
        // pose.
        auto figure = engine::Armature::create(shot.armature);
        figure->getAnimation().play(shot.movement, 0);
        figure->getAnimation().gotoAndPause(frames[i]);
        // Additive effects are centred in the cell, at height 110; other figures stand on the
        // ground line at 40.
        figure->setPosition({middle, additive ? kCell.height / 2 : kFeet});
        canvas.content().addChild(figure);

        auto label = engine::text::TextNode::create(
            shot.movement + " " + std::to_string(frames[i]) + "/" + std::to_string(duration),
            {engine::text::kBodyFontName, kLabelSize, 1});
        label->setColor(kLabelColor);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition({middle, kFeet / 2 - 4});
        canvas.content().addChild(label);
    }
    // Zero seconds takes no steps, so the figures stay on their frames.
    canvas.run(0);
    return canvas.save(output);
}

}  // namespace viewer
