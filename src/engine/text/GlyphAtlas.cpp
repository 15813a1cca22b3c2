#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <stdexcept>

namespace engine::text {

namespace {
// Clear pixels between neighbours, so that linear filtering never bleeds one glyph into the next.
constexpr int kGap = 1;
}  // namespace

const AtlasGlyph& GlyphAtlas::glyph(const GlyphKey& key) {
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    const GlyphBitmap bitmap = _fonts.rasterize(key.face, key.pixelSize, key.outlinePixels, key.codepoint);
    AtlasGlyph placed;
    if (bitmap.width > 0 && bitmap.height > 0) {
        placed = place(bitmap.width, bitmap.height);
        Page& page = _pages[placed.page];
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(placed.y + y) * kPageSize + static_cast<std::size_t>(placed.x + x)) * 4;
                page.pixels[at + 3] =
                    bitmap.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                                 static_cast<std::size_t>(x)];
            }
        }
        page.dirty = true;
    }
    placed.left = bitmap.left;
    placed.top = bitmap.top;
    return _glyphs.emplace(key, placed).first->second;
}

AtlasGlyph GlyphAtlas::place(int width, int height) {
    if (width + 2 * kGap > kPageSize || height + 2 * kGap > kPageSize)
        throw std::runtime_error("a glyph is larger than a glyph atlas page");
    auto fits = [&](Page& page) {
        if (page.cursorX + width + kGap > kPageSize) {  // next shelf
            page.shelfY += page.shelfHeight + kGap;
            page.shelfHeight = 0;
            page.cursorX = kGap;
        }
        return page.shelfY + height + kGap <= kPageSize;
    };
    int index = static_cast<int>(_pages.size()) - 1;
    if (index < 0 || !fits(_pages[index])) {
        Page page;
        page.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        // White everywhere, so that filtering at a glyph's edge blends towards white, not black.
        for (std::size_t i = 0; i < page.pixels.size(); i += 4)
            page.pixels[i] = page.pixels[i + 1] = page.pixels[i + 2] = 255;
        page.shelfY = kGap;
        page.cursorX = kGap;
        _pages.push_back(std::move(page));
        index = static_cast<int>(_pages.size()) - 1;
    }
    Page& page = _pages[index];
    AtlasGlyph placed;
    placed.page = index;
    placed.x = page.cursorX;
    placed.y = page.shelfY;
    placed.width = width;
    placed.height = height;
    page.cursorX += width + kGap;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return placed;
}

void GlyphAtlas::markUploaded(int page) {
    _pages[page].dirty = false;
    ++_uploads;
}

void GlyphAtlas::clear() {
    _glyphs.clear();
    if (_pages.size() > 1) _pages.resize(1);
    for (Page& page : _pages) {
        for (std::size_t i = 3; i < page.pixels.size(); i += 4)
            page.pixels[i] = 0;
        page.shelfY = kGap;
        page.shelfHeight = 0;
        page.cursorX = kGap;
        page.dirty = true;
    }
}

}  // namespace engine::text
