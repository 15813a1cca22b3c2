#include "engine/text/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Diagnostics.h"
#include "base/Utf8.h"
#include "engine/Assets.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"

namespace engine::text {

namespace {

constexpr float kFit = 0.01f;  // design units of slack when comparing widths, against rounding

int pixelsFor(float designUnits, float scale) {
    const float px = designUnits * scale;
    return std::isfinite(px) ? std::max(1, static_cast<int>(std::lround(px))) : 1;
}

bool isSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// Full-width and CJK punctuation that may not begin a line, and openers that may not end one.
bool closesCjk(char32_t cp) {
    constexpr std::u32string_view closers = U"，。、：；！？）」』】》〉〕…～％·";
    return closers.find(cp) != std::u32string_view::npos || (cp >= 0xFF01 && cp <= 0xFF0F && cp != 0xFF08) ||
           cp == 0xFF09 || cp == 0xFF3D || cp == 0xFF5D;
}
bool opensCjk(char32_t cp) {
    constexpr std::u32string_view openers = U"（「『【《〈〔";
    return openers.find(cp) != std::u32string_view::npos || cp == 0xFF08 || cp == 0xFF3B || cp == 0xFF5B;
}

enum class AtomKind { Glyph, Space, Newline, Box };

struct Atom {
    AtomKind kind = AtomKind::Glyph;
    int item = 0;
    char32_t cp = 0;
    FontFace face = FontFace::Body;
    float advance = 0;
    float kern = 0;  // with the atom before it, when both are in one run and face
    float boxHeight = 0;
    bool breakBefore = false;  // a line may start here
};

struct LineBox {
    std::size_t first = 0;
    std::size_t end = 0;  // one past the last atom, trailing spaces excluded
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float height = 0;
    float top = 0;  // from the top of the text, y down
};

}  // namespace

void Typesetter::useFonts(const std::filesystem::path& folder) {
    _pages.clear();
    _atlas.reset();
    _fonts = std::make_unique<FontLibrary>(folder);
    _atlas = std::make_unique<GlyphAtlas>(*_fonts);
}

bool Typesetter::hasFonts() {
    if (_fonts) return true;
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
    if (_pages.size() < static_cast<std::size_t>(glyphs.pageCount())) _pages.resize(glyphs.pageCount());
    auto& texture = _pages[static_cast<std::size_t>(page)];
    if (!texture || texture->handle()->rendererAlive.expired()) {
        // A first draw, or the renderer was replaced (an off-screen resize) and took its textures with it.
        texture = Texture::createBlank(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, _density);
        static_cast<void>(glyphs.takeChanges(page));
        texture->update(0, 0, glyphs.pixels(page));
    } else if (const auto changed = glyphs.takeChanges(page)) {
        // Only the rows and columns that changed go up.
        const Image& all = glyphs.pixels(page);
        const int x0 = static_cast<int>(changed->minX()), y0 = static_cast<int>(changed->minY());
        const int w = static_cast<int>(changed->size.width), h = static_cast<int>(changed->size.height);
        Image part(w, h);
        for (int y = 0; y < h; ++y)
            std::copy_n(all.data() + (static_cast<std::size_t>(y0 + y) * GlyphAtlas::kPageSize + x0) * 4,
                        static_cast<std::size_t>(w) * 4, part.data() + static_cast<std::size_t>(y) * w * 4);
        texture->update(x0, y0, part);
    }
    return texture.get();
}

void Typesetter::setDensity(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;
    if (pixelsPerUnit == _density) return;
    _density = pixelsPerUnit;
    if (_atlas) _atlas->clear();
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
    GlyphKey key{placed.face, pixelsFor(placed.fontSize, _density), outline ? pixelsFor(placed.outline, _density) : 0,
                 placed.codepoint};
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
    FontLibrary& lib = fonts();
    const float unit = 1.0f / kLayoutScale;

    // 1. Atoms with their advances and where a line may break.
    std::vector<Atom> atoms;
    struct RunMetrics {
        float ascent = 0, descent = 0, lineSkip = 0;
    };
    std::vector<RunMetrics> metrics(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (const auto* inline_ = std::get_if<InlineBox>(&items[i])) {
            Atom a{AtomKind::Box, index};
            a.advance = std::max(0.0f, inline_->width);
            a.boxHeight = std::max(0.0f, inline_->height);
            a.breakBefore = true;
            atoms.push_back(a);
            continue;
        }
        const auto& run = std::get<TextRun>(items[i]);
        const FontFace face = FontLibrary::faceFor(run.style.fontName);
        const int px = pixelsFor(run.style.fontSize, kLayoutScale);
        const LineMetrics lm = lib.lineMetrics(face, px);
        metrics[i] = {lm.ascent * unit, lm.descent * unit, lm.lineSkip * unit};
        char32_t previous = 0;
        FontFace previousFace = face;
        for (char32_t cp : base::utf8::toUtf32(run.text)) {
            if (cp == U'\r') continue;
            Atom a{AtomKind::Glyph, index, cp};
            if (cp == U'\n') {
                a.kind = AtomKind::Newline;
                atoms.push_back(a);
                previous = 0;
                continue;
            }
            if (cp == U'\t') cp = U' ';
            a.cp = cp;
            a.face = lib.faceForGlyph(face, cp);
            if (isSpace(cp)) a.kind = AtomKind::Space;
            a.advance = static_cast<float>(lib.advance(a.face, px, cp)) * unit;
            if (previous != 0 && previousFace == a.face)
                a.kern = static_cast<float>(lib.kerning(a.face, px, previous, cp)) * unit;
            atoms.push_back(a);
            previous = cp;
            previousFace = a.face;
        }
    }
    for (std::size_t i = 1; i < atoms.size(); ++i) {
        const Atom& before = atoms[i - 1];
        Atom& a = atoms[i];
        if (a.kind == AtomKind::Box || before.kind == AtomKind::Box) {
            a.breakBefore = true;
        } else if (before.kind == AtomKind::Space && a.kind != AtomKind::Space) {
            a.breakBefore = true;
        } else if (a.kind == AtomKind::Glyph && before.kind == AtomKind::Glyph && (isCjk(a.cp) || isCjk(before.cp)) &&
                   !closesCjk(a.cp) && !opensCjk(before.cp)) {
            a.breakBefore = true;
        }
    }

    // 2. Lines, filled greedily.
    const bool wrap = box.wrap && box.width > 0;
    std::vector<LineBox> lines;
    auto measure = [&](std::size_t first, std::size_t end) {
        float w = 0;
        for (std::size_t k = first; k < end; ++k)
            w += atoms[k].advance + (k > first ? atoms[k].kern : 0);
        return w;
    };
    auto closeLine = [&](std::size_t first, std::size_t end) {
        std::size_t trimmed = end;
        while (trimmed > first && atoms[trimmed - 1].kind == AtomKind::Space)
            --trimmed;
        lines.push_back(LineBox{first, trimmed, measure(first, trimmed)});
    };
    std::size_t lineStart = 0;
    float width = 0;
    std::size_t i = 0;
    while (i < atoms.size()) {
        const Atom& a = atoms[i];
        if (a.kind == AtomKind::Newline) {
            closeLine(lineStart, i);
            lineStart = ++i;
            width = 0;
            continue;
        }
        const float step = a.advance + (i > lineStart ? a.kern : 0);
        const bool overfull = wrap && a.kind != AtomKind::Space && width + step > box.width + kFit;
        if (overfull && i > lineStart) {
            std::size_t at = i;
            while (at > lineStart && !atoms[at].breakBefore)
                --at;
            if (at == lineStart) at = i;  // one word longer than the line: break inside it
            closeLine(lineStart, at);
            while (at < atoms.size() && atoms[at].kind == AtomKind::Space)
                ++at;
            lineStart = at;
            i = at;
            width = 0;
            continue;
        }
        width += step;
        ++i;
    }
    if (lineStart < atoms.size() || lines.empty() || atoms.back().kind == AtomKind::Newline)
        closeLine(lineStart, atoms.size());

    // 3. Line heights from the runs and boxes on each line; the newline's run sets an empty line's height.
    auto lineMetricsOf = [&](LineBox& line, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            const Atom& a = atoms[k];
            if (a.kind == AtomKind::Box) {
                line.height = std::max(line.height, a.boxHeight);
                continue;
            }
            const RunMetrics& m = metrics[static_cast<std::size_t>(a.item)];
            line.ascent = std::max(line.ascent, m.ascent);
            line.descent = std::max(line.descent, m.descent);
            line.height = std::max(line.height, m.lineSkip);
        }
    };
    float top = 0;
    for (LineBox& line : lines) {
        lineMetricsOf(line, line.first, line.end);
        if (line.height == 0) {
            // An empty line takes the height of the run that its line break (or the text) belongs to.
            const std::size_t k = std::min(line.first, atoms.empty() ? 0 : atoms.size() - 1);
            if (!atoms.empty()) lineMetricsOf(line, k, k + 1);
            if (line.height == 0 && !items.empty()) {
                for (const RunMetrics& m : metrics)
                    if (m.lineSkip > 0) {
                        line.ascent = m.ascent, line.descent = m.descent, line.height = m.lineSkip;
                        break;
                    }
            }
        }
        line.top = top;
        top += line.height;
    }

    // 4. Placement in the box.
    TextLayout out;
    out.lineCount = static_cast<int>(lines.size());
    for (const LineBox& line : lines)
        out.textWidth = std::max(out.textWidth, line.width);
    out.textHeight = top;
    out.width = box.width > 0 ? box.width : out.textWidth;
    out.height = box.height > 0 ? box.height : out.textHeight;
    out.overflows =
        (box.width > 0 && out.textWidth > box.width + kFit) || (box.height > 0 && out.textHeight > box.height + kFit);

    float shiftY = 0;  // from the box's top down to the text's top
    if (box.vAlign == VAlign::Center) shiftY = (out.height - out.textHeight) / 2;
    if (box.vAlign == VAlign::Bottom) shiftY = out.height - out.textHeight;

    for (const LineBox& line : lines) {
        float x = 0;
        if (box.hAlign == HAlign::Center) x = (out.width - line.width) / 2;
        if (box.hAlign == HAlign::Right) x = out.width - line.width;
        const float textBox = line.ascent + line.descent;
        const float baselineDown = shiftY + line.top + (line.height - textBox) / 2 + line.ascent;
        const float baseline = out.height - baselineDown;
        const float bottom = out.height - (shiftY + line.top + line.height);
        for (std::size_t k = line.first; k < line.end; ++k) {
            const Atom& a = atoms[k];
            if (k > line.first) x += a.kern;
            if (a.kind == AtomKind::Box) {
                out.boxes.push_back(PlacedBox{a.item, x, bottom, a.advance, a.boxHeight});
            } else if (a.kind == AtomKind::Glyph) {
                const auto& style = std::get<TextRun>(items[static_cast<std::size_t>(a.item)]).style;
                out.glyphs.push_back(PlacedGlyph{a.item, a.face, style.fontSize, style.outline, a.cp, x, baseline});
            }
            x += a.advance;
        }
    }
    return out;
}

}  // namespace engine::text
