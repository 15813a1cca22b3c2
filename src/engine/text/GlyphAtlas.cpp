/*
 * Fills a cache of rasterised glyphs on demand: a lookup that misses rasterises the glyph, has
 * `place` reserve a spot on the last page, copies the coverage there and widens that page's
 * changed area. `takeChanges` then hands the area out once, for the upload. Glyphs are packed in
 * shelves, rows filled from left to right and stacked downwards. Space is given back only by
 * `clear`, which also ends the life of references returned earlier.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"

namespace engine::text {

namespace {
// Clear pixels between neighbours, so that linear filtering never bleeds one glyph into the next.
constexpr int kGap = 1;
// Clear white, so that filtering at a glyph's edge blends towards white, not black.
constexpr Color4 kClear{255, 255, 255, 0};
}  // namespace

const AtlasGlyph& GlyphAtlas::glyph(const GlyphKey& key) {
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    const GlyphBitmap bitmap = _fonts.rasterize(key.face, key.pixelSize, key.outlinePixels, key.codepoint);
    AtlasGlyph placed;
    // With a gap on both sides, the largest glyph that fits measures 1022 pixels.
    const bool fits = bitmap.width + 2 * kGap <= kPageSize && bitmap.height + 2 * kGap <= kPageSize;
    if (!fits) base::log::warn("A glyph of {} pixels is too large to draw", key.pixelSize);
    if (fits && bitmap.width > 0 && bitmap.height > 0) {
        placed = place(bitmap.width, bitmap.height);
        Page& page = _pages[static_cast<std::size_t>(placed.page)];
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                page.pixels.setPixel(
                    placed.x + x, placed.y + y,
                    {255, 255, 255,
                     bitmap.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                                  static_cast<std::size_t>(x)]});
        const Rect area(float(placed.x), float(placed.y), float(placed.width), float(placed.height));
        page.changed = page.changed ? page.changed->united(area) : area;
    }
    placed.left = bitmap.left;
    placed.top = bitmap.top;
    // Empty and oversized glyphs are stored too, with zero size, so asking again neither
    // rasterises nor warns. Later insertions leave the reference valid, since map nodes do not
    // move.
    return _glyphs.emplace(key, placed).first->second;
}

AtlasGlyph GlyphAtlas::place(int width, int height) {
    // Testing a page also moves it to its next shelf when the row is full. On a fresh page a glyph
    // 20 wide and 30 high lands at (1, 1) and the cursor goes to 22; if none on the shelf is
    // taller, the next starts at 1 + 30 + 1 = 32.
    auto fits = [&](Page& page) {
        if (page.cursorX + width + kGap > kPageSize) {  // next shelf
            page.shelfY += page.shelfHeight + kGap;
            page.shelfHeight = 0;
            page.cursorX = kGap;
        }
        return page.shelfY + height + kGap <= kPageSize;
    };
    if (_pages.empty() || !fits(_pages.back())) {
        Page page;
        page.pixels = Image(kPageSize, kPageSize, kClear);
        page.shelfY = kGap;
        page.cursorX = kGap;
        page.changed = Rect(0, 0, float(kPageSize), float(kPageSize));
        _pages.push_back(std::move(page));
    }
    Page& page = _pages.back();
    AtlasGlyph placed;
    placed.page = static_cast<int>(_pages.size()) - 1;
    placed.x = page.cursorX;
    placed.y = page.shelfY;
    placed.width = width;
    placed.height = height;
    page.cursorX += width + kGap;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return placed;
}

std::optional<Rect> GlyphAtlas::takeChanges(int page) {
    auto& changed = _pages[static_cast<std::size_t>(page)].changed;
    if (!changed) return std::nullopt;
    ++_uploads;
    return std::exchange(changed, std::nullopt);
}

void GlyphAtlas::clear() {
    _glyphs.clear();
    ++_generation;
    if (_pages.size() > 1) _pages.resize(1);
    for (Page& page : _pages) {
        page.pixels = Image(kPageSize, kPageSize, kClear);
        page.shelfY = kGap;
        page.shelfHeight = 0;
        page.cursorX = kGap;
        // The whole page counts as changed, so that its texture loses the old glyphs too.
        page.changed = Rect(0, 0, float(kPageSize), float(kPageSize));
    }
}

}  // namespace engine::text
