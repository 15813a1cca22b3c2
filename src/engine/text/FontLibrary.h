#pragma once
// The game's typefaces, opened from the packaged fonts at whatever pixel sizes are asked for. It answers which face
// a font name means, whether a face has a glyph, the metrics of lines and glyphs, and rasterises single glyphs.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine::text {

struct LineMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // pixels from one baseline to the next
};

// One glyph as coverage: `alpha` is width * height bytes, row by row from the top. (left, top) is the top-left
// corner relative to the pen origin on the baseline, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;
};

class FontLibrary {
public:
    // Opens the faces from `folder` (the packaged fonts). Throws std::runtime_error when one is missing or broken.
    explicit FontLibrary(const std::filesystem::path& folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file name of each face inside the fonts folder.
    static std::string_view fileName(FontFace face);
    // The face that a font name stands for: ours by name, and the body face for any other.
    static FontFace faceFor(std::string_view fontName);
    // The face that draws `cp` in text set in `face`: Chinese and full-width forms, and whatever `face` lacks, go to
    // the CJK face.
    [[nodiscard]] FontFace faceForGlyph(FontFace face, char32_t cp);

    [[nodiscard]] bool provides(FontFace face, char32_t cp);
    [[nodiscard]] LineMetrics lineMetrics(FontFace face, int pixelSize);
    [[nodiscard]] int advance(FontFace face, int pixelSize, char32_t cp);
    [[nodiscard]] int kerning(FontFace face, int pixelSize, char32_t left, char32_t right);
    // The glyph drawn white on clear; with `outlinePixels`, its outline instead (the glyph grown by that much).
    [[nodiscard]] GlyphBitmap rasterize(FontFace face, int pixelSize, int outlinePixels, char32_t cp);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// The whole pixel size of a font of `designUnits` at `scale` pixels a unit: at least 1, whatever the input.
[[nodiscard]] int pixelSizeFor(float designUnits, float scale);

// Characters that always come from the CJK face, whatever the text's own face holds: ideographs, kana, hangul,
// CJK and full-width punctuation.
[[nodiscard]] bool isCjk(char32_t cp);

}  // namespace engine::text
