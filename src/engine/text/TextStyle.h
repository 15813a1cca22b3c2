#pragma once
// How a piece of text is set: which font, how large, and how thick its outline is. Sizes are in design units; the
// glyphs are rasterised at the output's density.

#include <string>

namespace engine::text {

// The typefaces that ship with the game. A font name that is not installed maps to one of them.
enum class FontFace {
    Body,   // Lato Bold: labels, buttons, values
    Title,  // Vollkorn Bold: window and item titles
    Cjk,    // WenQuanYi Micro Hei: Chinese, full-width punctuation and symbols the others lack
};

// Font names that pick a face explicitly; every other name (an empty one too) means the body face.
inline constexpr const char* kBodyFontName = "Lato Bold";
inline constexpr const char* kTitleFontName = "Vollkorn";

struct TextStyle {
    std::string fontName;  // "" is the default (body) font
    float fontSize = 20;   // design units
    float outline = 0;     // outline width in design units; 0 draws none

    bool operator==(const TextStyle&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The area that text is set in. A width of 0 sets each line at its natural width; a height of 0 grows with the
// lines. With `wrap`, lines break at spaces and between CJK characters to fit the width.
struct TextBox {
    float width = 0;
    float height = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

}  // namespace engine::text
