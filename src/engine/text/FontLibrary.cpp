/*
 * Loads three font faces into memory and measures and rasterises their glyphs through SDL_ttf. The
 * constructor starts the library, reads the files and opens each face once, so a missing file
 * throws there. Later queries go through Impl::font(), which opens a font on first use and keeps
 * it until the FontLibrary is destroyed. faceFor() turns a font name into a face and
 * faceForGlyph() settles the face for one character; the measuring methods and rasterize() then
 * use the face they are given as it is. The font cache has no lock, so calls must not overlap
 * between threads.
 */
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>

namespace engine::text {

namespace {

constexpr int kFaceCount = 3;

int faceIndex(FontFace face) {
    return static_cast<int>(face);
}

std::vector<char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot open the font " + path.string());
    // The file was opened at its end, so tellg() is its size; the seek below goes back to the
    // start for reading.
    std::vector<char> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read the font " + path.string());
    return bytes;
}

}  // namespace

// Rounds to the nearest whole pixel, but never below 1: 15 units at scale 1.5 are 22.5 and give
// 23, while 0.2 pixels or a result that isn't finite gives 1.
int pixelSizeFor(float designUnits, float scale) {
    const float px = designUnits * scale;
    return std::isfinite(px) ? std::max(1, static_cast<int>(std::lround(px))) : 1;
}

bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF)     // radicals
           || (cp >= 0x3000 && cp <= 0x30FF)  // CJK punctuation, hiragana, katakana
           || (cp >= 0x3100 && cp <= 0x31FF)  // bopomofo, katakana extensions
           || (cp >= 0x3400 && cp <= 0x4DBF)  // extension A
           || (cp >= 0x4E00 && cp <= 0x9FFF)  // unified ideographs
           || (cp >= 0xAC00 && cp <= 0xD7AF)  // hangul
           || (cp >= 0xF900 && cp <= 0xFAFF)  // compatibility ideographs
           || (cp >= 0xFE30 && cp <= 0xFE4F)  // compatibility forms
           || (cp >= 0xFF00 && cp <= 0xFFEF)  // full-width and half-width forms
           || (cp >= 0x20000 && cp <= 0x2FFFF);
}

struct FontLibrary::Impl {
    // The open fonts read from these buffers without copying them, so a buffer must not change or
    // move once a font of its face is open.
    std::array<std::vector<char>, kFaceCount> bytes;
    // Fonts by face, pixel size and outline width; opened on first use and kept.
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts;

    // Fonts have to be closed before TTF_Quit(). This body runs before the members are destroyed,
    // so the buffers are still there while the fonts close.
    ~Impl() {
        for (auto& [key, font] : fonts)
            TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font(FontFace face, int pixelSize, int outline) {
        if (pixelSize < 1) pixelSize = 1;
        const auto key = std::make_tuple(faceIndex(face), pixelSize, outline);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        const auto& data = bytes[faceIndex(face)];
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        // The 1 hands the stream over to SDL_ttf, which closes it with the font or when opening
        // fails. Index 0 picks the first face, which matters for a .ttc collection.
        TTF_Font* opened = TTF_OpenFontIndexRW(rw, 1, pixelSize, 0);
        if (!opened) throw std::runtime_error(std::string("cannot open a font face: ") + TTF_GetError());
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        // The outline is a setting of the font object, so each width gets its own entry in the map
        // and the plain font stays untouched.
        if (outline > 0) TTF_SetFontOutline(opened, outline);
        fonts.emplace(key, opened);
        return opened;
    }
};

FontLibrary::FontLibrary(const std::filesystem::path& folder) : _impl(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    for (int face = 0; face < kFaceCount; ++face)
        _impl->bytes[face] = readFile(folder / fileName(static_cast<FontFace>(face)));
    for (int face = 0; face < kFaceCount; ++face)
        static_cast<void>(_impl->font(static_cast<FontFace>(face), 16, 0));  // fails early on a broken file
}

FontLibrary::~FontLibrary() = default;

std::string_view FontLibrary::fileName(FontFace face) {
    switch (face) {
        case FontFace::Body:
            return "Lato-Bold.ttf";
        case FontFace::Title:
            return "Vollkorn-Bold.ttf";
        case FontFace::Cjk:
            return "wqy-microhei.ttc";
    }
    return "Lato-Bold.ttf";
}

FontFace FontLibrary::faceFor(std::string_view fontName) {
    // Layouts and tables name the fonts of other systems ("微软雅黑", "Arial"); those are not installed, so they
    // and the empty name all mean the body face.
    if (fontName.starts_with("Vollkorn")) return FontFace::Title;
    if (fontName.starts_with("WenQuanYi")) return FontFace::Cjk;
    return FontFace::Body;
}

// CJK characters go to the CJK face even if the asked face has them. ASCII stays in the asked face
// without a lookup; anything else stays only if that face provides it. The fallback isn't checked
// for the glyph.
FontFace FontLibrary::faceForGlyph(FontFace face, char32_t cp) {
    if (face == FontFace::Cjk || isCjk(cp)) return FontFace::Cjk;
    if (cp < 0x80 || provides(face, cp)) return face;
    return FontFace::Cjk;
}

// Which glyphs a face has doesn't depend on the size, so this asks the 16-pixel font that the
// constructor has already opened.
bool FontLibrary::provides(FontFace face, char32_t cp) {
    return TTF_GlyphIsProvided32(_impl->font(face, 16, 0), static_cast<Uint32>(cp)) != 0;
}

LineMetrics FontLibrary::lineMetrics(FontFace face, int pixelSize) {
    TTF_Font* font = _impl->font(face, pixelSize, 0);
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned, so -5
    // becomes 5.
    return LineMetrics{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int FontLibrary::advance(FontFace face, int pixelSize, char32_t cp) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(_impl->font(face, pixelSize, 0), static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy,
                           &adv) != 0)
        return 0;
    return adv;
}

int FontLibrary::kerning(FontFace face, int pixelSize, char32_t left, char32_t right) {
    return TTF_GetFontKerningSizeGlyphs32(_impl->font(face, pixelSize, 0), static_cast<Uint32>(left),
                                          static_cast<Uint32>(right));
}

// Renders the glyph, finds the box of its inked pixels and copies only their alpha, with the
// offsets from the pen origin. A glyph that can't be measured or rendered, or has no ink, such as
// a space, returns the bitmap as default-constructed.
GlyphBitmap FontLibrary::rasterize(FontFace face, int pixelSize, int outlinePixels, char32_t cp) {
    TTF_Font* plain = _impl->font(face, pixelSize, 0);
    TTF_Font* font = outlinePixels > 0 ? _impl->font(face, pixelSize, outlinePixels) : plain;
    GlyphBitmap out;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(plain, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) return out;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!surface) return out;
    // The renderer puts the pen origin at x = max(0, -minx) and the baseline at the ascent; an outline moves
    // both by its width.
    const int originX = (minx < 0 ? -minx : 0) + outlinePixels;
    const int originY = TTF_FontAscent(plain) + outlinePixels;

    SDL_LockSurface(surface);
    auto alphaAt = [&](int x, int y) {
        // The pitch is in bytes and may exceed the width times 4, so the row is found on a byte
        // pointer before it is read as 32-bit pixels with alpha in the top byte.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // The bounds start inside out, so the first inked pixel sets all four; with no ink, right
    // stays -1 and the copy is skipped.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left) {
        out.width = right - left + 1;
        out.height = bottom - top + 1;
        out.left = left - originX;
        // Counts upwards from the baseline to the top edge of the ink: with an ascent of 20, an
        // outline of 2 and the first inked row at 5, top is 22 - 5 = 17.
        out.top = originY - top;
        out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                          static_cast<std::size_t>(x)] = alphaAt(left + x, top + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine::text
