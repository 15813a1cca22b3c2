#pragma once
// Text set in a box: where each glyph and inline picture goes, and how large the result is. Laying out is
// independent of the output's density, so a label wraps the same way in every window size; the glyphs that it
// places are rasterised at the density when they are drawn.

#include <string>
#include <variant>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine::text {

// A piece of text in one style.
struct TextRun {
    std::string text;  // UTF-8; "\n" breaks the line
    TextStyle style;
};

// Room for a picture or animation inside the text, in design units.
struct InlineBox {
    float width = 0;
    float height = 0;
};

using TextItem = std::variant<TextRun, InlineBox>;

// A glyph's pen origin on its baseline, in the box's space (origin at the bottom left, y up).
struct PlacedGlyph {
    int item = 0;  // index of the TextRun that it came from
    FontFace face = FontFace::Body;
    float fontSize = 0;
    float outline = 0;
    char32_t codepoint = 0;
    float x = 0;
    float baseline = 0;
};

// An inline box's bottom-left corner, in the box's space.
struct PlacedBox {
    int item = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs only: no spaces or line breaks
    std::vector<PlacedBox> boxes;
    int lineCount = 0;
    float width = 0;         // the box's width, or the widest line where the box sets none
    float height = 0;        // the box's height, or the lines' height where the box sets none
    float textWidth = 0;     // the widest line
    float textHeight = 0;    // all lines together
    bool overflows = false;  // the text does not fit the box's width or height
};

}  // namespace engine::text
