/*
 * Opens the fonts on first need, lays text out through LineSetter, and keeps one texture per atlas
 * page in step with the rasterised glyphs. Layout works at kLayoutScale whatever the output, while
 * glyph() turns a placed glyph into an atlas key in output pixels, so a density change leaves
 * finished layouts valid. A drawer fetches its glyphs first and the page texture after, because
 * pageTexture uploads what has changed up to that moment.
 */
#include "engine/text/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Diagnostics.h"
#include "base/Utf8.h"
#include "engine/Assets.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/text/LineSetter.h"

namespace engine::text {

void Typesetter::useFonts(const std::filesystem::path& folder) {
    // The atlas is built on the library, so it goes before the library is replaced, and the
    // textures that mirror its pages go with it.
    _pages.clear();
    _atlas.reset();
    _fonts = std::make_unique<FontLibrary>(folder);
    _atlas = std::make_unique<GlyphAtlas>(*_fonts);
}

bool Typesetter::hasFonts() {
    if (_fonts) return true;
    // A failed search is remembered, so asking before every text neither searches nor reports
    // again. A later useFonts still works, as _fonts is looked at first.
    if (_fontsMissing) return false;
    const std::string body = "fonts/" + std::string(FontLibrary::fileName(FontFace::Body));
    try {
        const auto file = Assets::getInstance().resolve(body);
        if (!file) throw std::runtime_error("not in the assets");
        useFonts(file->parent_path());
        return true;
    } catch (const std::exception& e) {
        _fontsMissing = true;
        base::reportProblem(base::Problem::MissingAsset, "fonts (" + body + "): " + e.what());
        return false;
    }
}

const Texture* Typesetter::pageTexture(int page) {
    GlyphAtlas& glyphs = atlas();
    // The atlas may have gained pages; their new slots are null and take the first-draw branch
    // below.
    if (_pages.size() < static_cast<std::size_t>(glyphs.pageCount())) _pages.resize(glyphs.pageCount());
    auto& texture = _pages[static_cast<std::size_t>(page)];
    if (!texture || texture->handle()->rendererAlive.expired()) {
        // A first draw, or the renderer was replaced (an off-screen resize) and took its textures with it.
        texture = Texture::createBlank(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, _density);
        // The whole page goes up next, so the pending changes are taken and dropped; otherwise the
        // next call would upload them again.
        static_cast<void>(glyphs.takeChanges(page));
        texture->update(0, 0, glyphs.pixels(page));
    } else if (const auto changed = glyphs.takeChanges(page)) {
        // Only the rows and columns that changed go up.
        const Image& all = glyphs.pixels(page);
        const int x0 = static_cast<int>(changed->minX()), y0 = static_cast<int>(changed->minY());
        const int w = static_cast<int>(changed->size.width), h = static_cast<int>(changed->size.height);
        Image part(w, h);
        // Rows are cut out of the full page, four values a pixel: a change 5 wide at (10, 3)
        // starts at (3 × kPageSize + 10) × 4 and copies 20 values a row.
        for (int y = 0; y < h; ++y)
            std::copy_n(all.data() + (static_cast<std::size_t>(y0 + y) * GlyphAtlas::kPageSize + x0) * 4,
                        static_cast<std::size_t>(w) * 4, part.data() + static_cast<std::size_t>(y) * w * 4);
        texture->update(x0, y0, part);
    }
    return texture.get();
}

void Typesetter::setDensity(float pixelsPerUnit) {
    // Written as a negated comparison so that NaN is turned away too, along with zero and
    // negatives.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;
    if (pixelsPerUnit == _density) return;
    _density = pixelsPerUnit;
    if (_atlas) _atlas->clear();
}

bool Typesetter::draws(std::string_view text, std::string_view fontName) {
    if (!hasFonts()) return true;
    const FontFace face = FontLibrary::faceFor(fontName);
    for (const char32_t cp : base::utf8::toUtf32(text)) {
        if (cp == U'\n') continue;
        // The face is chosen per character, so the fallback is asked about exactly the characters
        // it would draw.
        if (!_fonts->provides(_fonts->faceForGlyph(face, cp), cp)) return false;
    }
    return true;
}

FontLibrary& Typesetter::fonts() {
    if (!_fonts && !hasFonts()) throw std::logic_error("text is laid out before the fonts are opened");
    return *_fonts;
}

GlyphAtlas& Typesetter::atlas() {
    if (!_atlas && !hasFonts()) throw std::logic_error("glyphs are drawn before the fonts are opened");
    return *_atlas;
}

const AtlasGlyph& Typesetter::glyph(const PlacedGlyph& placed, bool outline) {
    // An outline size of 0 stands for the fill, so a character's fill and outline are separate
    // atlas entries.
    GlyphKey key{placed.face, pixelSizeFor(placed.fontSize, _density),
                 outline ? pixelSizeFor(placed.outline, _density) : 0, placed.codepoint};
    return atlas().glyph(key);
}

TextLayout Typesetter::layout(std::string_view text, const TextStyle& style, const TextBox& box) {
    const TextItem item = TextRun{std::string(text), style};
    return layout(std::span<const TextItem>(&item, 1), box);
}

float Typesetter::measureWidth(std::string_view text, const TextStyle& style) {
    return layout(text, style).textWidth;
}

TextLayout Typesetter::layout(std::span<const TextItem> items, const TextBox& box) {
    return LineSetter(fonts(), kLayoutScale).set(items, box);
}

}  // namespace engine::text
