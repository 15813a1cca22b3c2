#pragma once
// The text service that labels and rich texts use: it measures and lays out text in a box, and hands out the
// glyphs of a layout from the glyph atlas at the output's density. One per run of the client.
//
//   auto& type = engine::text::Typesetter::getInstance();
//   TextLayout set = type.layout("Emberfall Blade", {.fontName = "Vollkorn", .fontSize = 24}, {.width = 200});
//   if (set.overflows) ...

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/Run.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Texture;
}

namespace engine::text {

class Typesetter : public base::Singleton<Typesetter> {
public:
    // Layout works at this many pixels per design unit, whatever the output's density.
    static constexpr float kLayoutScale = 2;

    // Opens the fonts from a folder (tests); otherwise they are opened from the packaged assets' fonts/.
    void useFonts(const std::filesystem::path& folder);
    // Whether text can be set: the fonts are open, or could be opened now. Missing fonts are reported once.
    bool hasFonts();

    // Output pixels per design unit; glyphs are rasterised at this density. Changing it empties the atlas.
    void setDensity(float pixelsPerUnit);
    [[nodiscard]] float density() const { return _density; }

    [[nodiscard]] TextLayout layout(std::span<const TextItem> items, const TextBox& box = {});
    [[nodiscard]] TextLayout layout(std::string_view text, const TextStyle& style, const TextBox& box = {});
    // Whether every character of `text` has a glyph in the face that would draw it in `fontName` (its own face or
    // the CJK fallback), so that nothing of it comes out as an empty box. True when no fonts can be opened.
    [[nodiscard]] bool draws(std::string_view text, std::string_view fontName = {});
    // The natural width of the widest line.
    [[nodiscard]] float measureWidth(std::string_view text, const TextStyle& style);

    // The glyph's fill, or its outline, at the current density; quads are its pixel size divided by density().
    const AtlasGlyph& glyph(const PlacedGlyph& placed, bool outline);
    [[nodiscard]] GlyphAtlas& atlas();
    [[nodiscard]] FontLibrary& fonts();
    // The texture of an atlas page, brought up to date with the glyphs added since it was last asked for.
    const Texture* pageTexture(int page);

private:
    friend base::Singleton<Typesetter>;
    Typesetter() = default;

    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<GlyphAtlas> _atlas;
    std::vector<std::shared_ptr<Texture>> _pages;
    float _density = 1;
    bool _fontsMissing = false;  // reported already
};

}  // namespace engine::text
