#pragma once
// The layout algorithm behind Typesetter::layout: it turns text runs and inline boxes into atoms with their
// advances, marks where lines may break, fills lines greedily to the box's width, gives each line the height of
// what it holds and places the lines in the box. Used through the typesetter; one instance sets one text.

#include <span>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

class LineSetter {
public:
    // `scale`: the pixels per design unit at which glyph metrics are taken.
    LineSetter(FontLibrary& fonts, float scale) : _fonts(fonts), _scale(scale) {}

    TextLayout set(std::span<const TextItem> items, const TextBox& box);

private:
    enum class Kind { Glyph, Space, Newline, Box };
    struct Atom {
        Kind kind = Kind::Glyph;
        int item = 0;
        char32_t cp = 0;
        FontFace face = FontFace::Body;
        float advance = 0;
        float kern = 0;  // with the atom before it, when both are in one run and face
        float boxHeight = 0;
        bool breakBefore = false;  // a line may start here
    };
    struct RunMetrics {
        float ascent = 0, descent = 0, lineSkip = 0;
    };
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;  // one past the last atom, trailing spaces excluded
        float width = 0;
        float ascent = 0;
        float descent = 0;
        float height = 0;
        float top = 0;  // from the top of the text, y down
    };

    void atomize(std::span<const TextItem> items);
    void markBreaks();
    void breakLines(const TextBox& box);
    void closeLine(std::size_t first, std::size_t end);
    [[nodiscard]] float measure(std::size_t first, std::size_t end) const;
    // The line's height, ascent and descent from the atoms in [from, to).
    void takeHeights(Line& line, std::size_t from, std::size_t to) const;
    float stackLines();
    TextLayout place(std::span<const TextItem> items, const TextBox& box, float textHeight) const;

    FontLibrary& _fonts;
    float _scale;
    std::vector<Atom> _atoms;
    std::vector<RunMetrics> _metrics;  // by item
    std::vector<Line> _lines;
};

}  // namespace engine::text
