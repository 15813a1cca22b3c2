#pragma once
// Draws a laid-out text through the renderer: the outlines first, then the glyphs, each from the glyph atlas at
// the output's density. Labels, rich texts and text nodes all draw this way.
//
//   engine::text::drawText(renderer, state, layout, {.color = Color4(0xFB, 0xF1, 0xA0), .outline = kOutlineColor});

#include <optional>
#include <span>

#include "engine/render/DrawState.h"
#include "engine/scene/Color.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Renderer;
}

namespace engine::text {

// The game's outline colour, for light text on dark panels.
inline constexpr Color4 kOutlineColor{0x1b, 0x12, 0x20, 255};

struct TextPaint {
    Color4 color;                        // multiplies the node's displayed colour
    std::optional<Color4> outline;       // drawn for runs whose style has an outline width
    std::span<const Color4> itemColors;  // per TextItem, multiplying `color`; empty for none
};

void drawText(Renderer& renderer, const DrawState& state, const TextLayout& layout, const TextPaint& paint);

}  // namespace engine::text
