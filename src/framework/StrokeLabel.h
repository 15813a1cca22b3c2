#pragma once
// Outlined titles and counters. The text engine draws an outline itself, behind the glyphs, so an outlined label
// is an ordinary label with its outline on; setting its text redraws the outline with it.
//
//   Utils::createStrokeLabel(title, 2, engine::Color3::black());
//   auto count = Utils::createStrokeLab({.label = countLabel, .txt = "x5", .outlineColor = {60, 20, 0}});

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Label.h"

namespace framework::Utils {

// Puts an outline `size` units wide, in colour at opacity, round the label's text; gives the label back.
std::shared_ptr<engine::ui::Label> createStrokeLabel(std::shared_ptr<engine::ui::Label> label, float size,
                                                     engine::Color3 colour, std::uint8_t opacity = 255);

struct StrokeLabParams {
    std::shared_ptr<engine::ui::Label> label;  // a label of a layout: its colour, font size and place are kept
    std::string txt;
    engine::Color3 outlineColor = engine::Color3::black();
    float weight = 1;  // the outline's width in units
    std::optional<engine::Vec2> anc_point;
};

// The params' label with its text set and outlined; nothing (and a log line) when no label is given.
std::shared_ptr<engine::ui::Label> createStrokeLab(const StrokeLabParams& params);

}  // namespace framework::Utils
