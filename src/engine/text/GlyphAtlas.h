#pragma once
// The glyph cache: every glyph that has been drawn, at the pixel size it was drawn at, packed into a few large
// pages of white-on-clear pixels. A page is uploaded to its texture only when a new glyph has been added to it,
// so a label whose text changes every frame among glyphs already seen costs no upload.

#include <map>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Rect.h"
#include "engine/text/FontLibrary.h"

namespace engine::text {

struct GlyphKey {
    FontFace face = FontFace::Body;
    int pixelSize = 0;
    int outlinePixels = 0;
    char32_t codepoint = 0;

    // The checker takes the 0 that the defaulted comparison compares with for a null pointer.
    auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Where a glyph lies in the atlas, in pixels of its page. An empty glyph (a space) has zero size.
struct AtlasGlyph {
    int page = 0;
    int x = 0;
    int y = 0;  // from the top of the page
    int width = 0;
    int height = 0;
    int left = 0;  // offset of the top-left corner from the pen origin, y up
    int top = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(FontLibrary& fonts) : _fonts(fonts) {}

    // The glyph, rasterised and packed on first use.
    const AtlasGlyph& glyph(const GlyphKey& key);

    [[nodiscard]] int pageCount() const { return static_cast<int>(_pages.size()); }
    // The page's pixels: white, with the glyphs' coverage in alpha; kPageSize squared.
    [[nodiscard]] const Image& pixels(int page) const { return _pages[static_cast<std::size_t>(page)].pixels; }
    // The part of the page (pixels, from the top-left) that changed since it was last taken; nothing when
    // the page's texture is up to date. Taking it counts as an upload.
    std::optional<Rect> takeChanges(int page);
    [[nodiscard]] int uploadCount() const { return _uploads; }
    [[nodiscard]] int glyphCount() const { return static_cast<int>(_glyphs.size()); }

    // Drops every glyph (when the output's density changes); the first page is kept and refilled.
    void clear();
    // Counts the clears, so that holders of AtlasGlyph references know when theirs went stale.
    [[nodiscard]] int generation() const { return _generation; }

private:
    struct Page {
        Image pixels;
        int shelfY = 0;       // top of the current shelf
        int shelfHeight = 0;  // tallest glyph on it
        int cursorX = 0;
        std::optional<Rect> changed;  // pixels from the top-left
    };
    // Room of w by h pixels on some page; adds a page when none has room.
    AtlasGlyph place(int width, int height);

    FontLibrary& _fonts;
    std::vector<Page> _pages;
    std::map<GlyphKey, AtlasGlyph> _glyphs;
    int _uploads = 0;
    int _generation = 0;
};

}  // namespace engine::text
