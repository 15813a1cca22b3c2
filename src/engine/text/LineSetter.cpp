/*
 * Sets a text in five passes, each reading what the one before left in the members: items become
 * atoms, atoms get break marks, marked atoms are cut into lines, lines get heights and tops, and
 * `place` turns them into positions. Lines are index ranges into the atom list, and atoms and
 * metrics refer back to items by index, so the same items must reach the first and last pass.
 * Atoms and lines are appended and not cleared, which is why an instance serves a single text.
 */
#include "engine/text/LineSetter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/Utf8.h"

namespace engine::text {

namespace {

constexpr float kFit = 0.01f;  // design units of slack when comparing widths, against rounding

bool isSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// Full-width and CJK punctuation that may not begin a line, and openers that may not end one.
bool closesCjk(char32_t cp) {
    constexpr std::u32string_view closers = U"，。、：；！？）」』】》〉〕…～％·";
    // The range runs from the full-width exclamation mark to the full-width slash, leaving out
    // 0xFF08, the opening parenthesis.
    return closers.find(cp) != std::u32string_view::npos || (cp >= 0xFF01 && cp <= 0xFF0F && cp != 0xFF08) ||
           cp == 0xFF09 || cp == 0xFF3D || cp == 0xFF5D;
}
bool opensCjk(char32_t cp) {
    constexpr std::u32string_view openers = U"（「『【《〈〔";
    return openers.find(cp) != std::u32string_view::npos || cp == 0xFF08 || cp == 0xFF3B || cp == 0xFF5B;
}

}  // namespace

TextLayout LineSetter::set(std::span<const TextItem> items, const TextBox& box) {
    atomize(items);
    markBreaks();
    breakLines(box);
    const float textHeight = stackLines();
    return place(items, box, textHeight);
}

void LineSetter::atomize(std::span<const TextItem> items) {
    // Metrics are taken in whole pixels and turned back into design units: at a scale of 4, an
    // advance of 50 pixels becomes 12.5 units.
    const float unit = 1.0f / _scale;
    // Inline boxes keep zero metrics, which `stackLines` relies on to skip them when it looks for
    // a run's height.
    _metrics.assign(items.size(), {});
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (const auto* inline_ = std::get_if<InlineBox>(&items[i])) {
            Atom a{Kind::Box, index};
            a.advance = std::max(0.0f, inline_->width);
            a.boxHeight = std::max(0.0f, inline_->height);
            _atoms.push_back(a);
            continue;
        }
        const auto& run = std::get<TextRun>(items[i]);
        const FontFace face = FontLibrary::faceFor(run.style.fontName);
        const int px = pixelSizeFor(run.style.fontSize, _scale);
        const LineMetrics lm = _fonts.lineMetrics(face, px);
        _metrics[i] = {float(lm.ascent) * unit, float(lm.descent) * unit, float(lm.lineSkip) * unit};
        // Zero means that there is no glyph to kern with. Starting afresh for each run and after
        // each newline keeps kerning from reaching across either.
        char32_t previous = 0;
        FontFace previousFace = face;
        for (char32_t cp : base::utf8::toUtf32(run.text)) {
            // Skipping the carriage return makes "\r\n" a single line break.
            if (cp == U'\r') continue;
            Atom a{Kind::Glyph, index, cp};
            if (cp == U'\n') {
                a.kind = Kind::Newline;
                _atoms.push_back(a);
                previous = 0;
                continue;
            }
            if (cp == U'\t') cp = U' ';
            a.cp = cp;
            a.face = _fonts.faceForGlyph(face, cp);
            // An ideographic space keeps its own code point and advance, but as a Space it is
            // trimmed at line ends and not drawn.
            if (isSpace(cp)) a.kind = Kind::Space;
            a.advance = static_cast<float>(_fonts.advance(a.face, px, cp)) * unit;
            if (previous != 0 && previousFace == a.face)
                a.kern = static_cast<float>(_fonts.kerning(a.face, px, previous, cp)) * unit;
            _atoms.push_back(a);
            previous = cp;
            previousFace = a.face;
        }
    }
}

void LineSetter::markBreaks() {
    for (std::size_t i = 1; i < _atoms.size(); ++i) {
        const Atom& before = _atoms[i - 1];
        Atom& a = _atoms[i];
        // A line may break on either side of a box, after a space, and between two glyphs where one is CJK,
        // unless the second closes or the first opens.
        const bool nextToBox = a.kind == Kind::Box || before.kind == Kind::Box;
        // Only the first atom after a row of spaces gets the mark, so the whole row stays on the
        // earlier line, where it can be trimmed.
        const bool afterSpace = before.kind == Kind::Space && a.kind != Kind::Space;
        const bool betweenCjk = a.kind == Kind::Glyph && before.kind == Kind::Glyph &&
                                (isCjk(a.cp) || isCjk(before.cp)) && !closesCjk(a.cp) && !opensCjk(before.cp);
        if (nextToBox || afterSpace || betweenCjk) a.breakBefore = true;
    }
}

// The first atom's kerning is left out, because its partner is not on this line. `breakLines` and
// `place` count the same way, so the three agree on widths.
float LineSetter::measure(std::size_t first, std::size_t end) const {
    float w = 0;
    for (std::size_t k = first; k < end; ++k)
        w += _atoms[k].advance + (k > first ? _atoms[k].kern : 0);
    return w;
}

void LineSetter::closeLine(std::size_t first, std::size_t end) {
    // Trailing spaces would push centred and right-aligned lines off their place. A line of
    // nothing but spaces ends up empty, with `first` equal to `end`.
    std::size_t trimmed = end;
    while (trimmed > first && _atoms[trimmed - 1].kind == Kind::Space)
        --trimmed;
    _lines.push_back(Line{first, trimmed, measure(first, trimmed)});
}

void LineSetter::breakLines(const TextBox& box) {
    const bool wrap = box.wrap && box.width > 0;
    std::size_t lineStart = 0;
    float width = 0;
    std::size_t i = 0;
    while (i < _atoms.size()) {
        const Atom& a = _atoms[i];
        if (a.kind == Kind::Newline) {
            closeLine(lineStart, i);
            lineStart = ++i;
            width = 0;
            continue;
        }
        const float step = a.advance + (i > lineStart ? a.kern : 0);
        // Spaces may run past the edge, since they are trimmed if the line ends there; the next
        // word then goes over and wraps.
        const bool overfull = wrap && a.kind != Kind::Space && width + step > box.width + kFit;
        // An atom wider than the box still gets a line to itself; without the index test the loop
        // would not advance.
        if (overfull && i > lineStart) {
            // The search starts at the atom that went over, as a break may lie right before it. In
            // a box 100 wide with atoms of 30, the fourth reaches 120; if the last mark is on the
            // third, the line keeps two atoms and the third is measured again on the next.
            std::size_t at = i;
            while (at > lineStart && !_atoms[at].breakBefore)
                --at;
            if (at == lineStart) at = i;  // one word longer than the line: break inside it
            closeLine(lineStart, at);
            // A mark beside a box can fall on a space, which must not indent the new line.
            while (at < _atoms.size() && _atoms[at].kind == Kind::Space)
                ++at;
            lineStart = at;
            i = at;
            width = 0;
            continue;
        }
        width += step;
        ++i;
    }
    // An empty text still gives one line, and "a\n" gives two. Testing `_lines` before
    // `_atoms.back()` matters: with no atoms there is no last one to read.
    if (lineStart < _atoms.size() || _lines.empty() || _atoms.back().kind == Kind::Newline)
        closeLine(lineStart, _atoms.size());
}

void LineSetter::takeHeights(Line& line, std::size_t from, std::size_t to) const {
    for (std::size_t k = from; k < to; ++k) {
        const Atom& a = _atoms[k];
        if (a.kind == Kind::Box) {
            // A box adds height but no ascent or descent, so a tall box leaves the text centred in
            // its line.
            line.height = std::max(line.height, a.boxHeight);
            continue;
        }
        const RunMetrics& m = _metrics[static_cast<std::size_t>(a.item)];
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
        line.height = std::max(line.height, m.lineSkip);
    }
}

float LineSetter::stackLines() {
    float top = 0;
    for (Line& line : _lines) {
        takeHeights(line, line.first, line.end);
        // A line after a final newline starts one past the last atom, so the index is clamped: for
        // "a\n" it goes from 2 to 1, the newline itself.
        if (line.height == 0 && !_atoms.empty()) {
            // An empty line takes the height of the run that its line break belongs to.
            const std::size_t k = std::min(line.first, _atoms.size() - 1);
            takeHeights(line, k, k + 1);
        }
        if (line.height == 0) {
            // An empty text is one line of its first run's height.
            for (const RunMetrics& m : _metrics)
                if (m.lineSkip > 0) {
                    line.ascent = m.ascent, line.descent = m.descent, line.height = m.lineSkip;
                    break;
                }
        }
        line.top = top;
        top += line.height;
    }
    return top;
}

TextLayout LineSetter::place(std::span<const TextItem> items, const TextBox& box, float textHeight) const {
    TextLayout out;
    out.lineCount = static_cast<int>(_lines.size());
    for (const Line& line : _lines)
        out.textWidth = std::max(out.textWidth, line.width);
    out.textHeight = textHeight;
    out.width = box.width > 0 ? box.width : out.textWidth;
    out.height = box.height > 0 ? box.height : out.textHeight;
    out.overflows =
        (box.width > 0 && out.textWidth > box.width + kFit) || (box.height > 0 && out.textHeight > box.height + kFit);

    // The shift is negative when the text is taller than the box: 80 in 60 gives -10 centred, so
    // it spills equally at both ends.
    float shiftY = 0;  // from the box's top down to the text's top
    if (box.vAlign == VAlign::Center) shiftY = (out.height - out.textHeight) / 2;
    if (box.vAlign == VAlign::Bottom) shiftY = out.height - out.textHeight;

    for (const Line& line : _lines) {
        float x = 0;
        if (box.hAlign == HAlign::Center) x = (out.width - line.width) / 2;
        if (box.hAlign == HAlign::Right) x = out.width - line.width;
        // The glyphs' ascent and descent sit in the middle of the line's height.
        const float baselineDown = shiftY + line.top + (line.height - line.ascent - line.descent) / 2 + line.ascent;
        const float baseline = out.height - baselineDown;
        // Boxes stand on the bottom of the line, not on the baseline.
        const float bottom = out.height - (shiftY + line.top + line.height);
        for (std::size_t k = line.first; k < line.end; ++k) {
            const Atom& a = _atoms[k];
            if (k > line.first) x += a.kern;
            if (a.kind == Kind::Box) {
                out.boxes.push_back(PlacedBox{a.item, x, bottom, a.advance, a.boxHeight});
            } else if (a.kind == Kind::Glyph) {
                const auto& style = std::get<TextRun>(items[static_cast<std::size_t>(a.item)]).style;
                out.glyphs.push_back(PlacedGlyph{a.item, a.face, style.fontSize, style.outline, a.cp, x, baseline});
            }
            x += a.advance;
        }
    }
    return out;
}

}  // namespace engine::text
