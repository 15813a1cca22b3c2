/*
 * Turns a text, a look and an area into a stored layout and draws that. Setters that affect the
 * shape go through relayout, which replaces the layout, sets the widget's size and checks the fit
 * in the box; draw checks again, this time against the screen as well. Colour is applied only
 * while drawing, so changing it just marks the label dirty.
 */
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include "base/Diagnostics.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/Typesetter.h"

namespace engine::ui {

namespace {

// A little slack for rounding, so that a text that just fits is not reported.
constexpr float kFitSlack = 0.5F;

}  // namespace

Label::Label() {
    setAnchorPoint({0.5F, 0.5F});
}

std::shared_ptr<Label> Label::create(std::string text, TextLook look) {
    auto label = std::make_shared<Label>();
    // Stored directly, so that setText does the only layout. Even an empty text is laid out there,
    // because a layout without glyphs does not pass its shortcut.
    label->_look = std::move(look);
    label->setText(std::move(text));
    return label;
}

text::TextStyle Label::styleOf(const TextLook& look) {
    std::string font = look.font;
    if (font == "title") font = text::kTitleFontName;
    if (font == "body") font.clear();
    // The width counts only while an outline colour is set; without one the style gets 0.
    return {font, look.size, look.outline ? look.outlineWidth : 0};
}

void Label::setText(std::string text) {
    // The same text is laid out again when there are no glyphs, as it may have been set while the
    // fonts could not be opened.
    if (text == _text && !_layout.glyphs.empty()) return;
    _text = std::move(text);
    relayout();
}

void Label::setLook(const TextLook& look) {
    _look = look;
    relayout();
}

void Label::setFontName(std::string font) {
    _look.font = std::move(font);
    relayout();
}

void Label::setFontSize(float size) {
    _look.size = size;
    relayout();
}

void Label::setTextColor(Color4 color) {
    _look.color = color;
    markDirty();
}

void Label::enableOutline(Color4 color, float width) {
    _look.outline = color;
    _look.outlineWidth = width;
    relayout();
}

void Label::disableOutline() {
    _look.outline.reset();
    relayout();
}

void Label::setTextHorizontalAlignment(HAlign align) {
    _look.hAlign = align;
    relayout();
}

void Label::setTextVerticalAlignment(VAlign align) {
    _look.vAlign = align;
    relayout();
}

void Label::setTextAreaSize(Size size) {
    _area = size;
    relayout();
}

void Label::relayout() {
    auto& type = text::Typesetter::getInstance();
    if (!type.hasFonts()) {
        // Without fonts the old glyphs are dropped, so a former text is not drawn; the size stays
        // as it was.
        _layout = {};
        return;
    }
    // One positive side is enough to make a box. With {0, 0} wrapping is off whatever the look
    // says, and the label takes its measured size.
    const bool boxed = _area.width > 0 || _area.height > 0;
    text::TextBox box{_area.width, _area.height, _look.hAlign, _look.vAlign, boxed && _look.wrap};
    _layout = type.layout(_text, styleOf(_look), box);
    // Must be Widget's version: the label's own leads to setTextAreaSize and back here without
    // end.
    Widget::setContentSize(boxed ? _area : Size{_layout.width, _layout.height});
    markDirty();
    checkFit();
}

bool Label::runsOffScreen() const {
    // A label that a scroll view or a clipping panel holds may stand partly outside for a while; one that is
    // wholly off screen is merely not shown yet. Only a text that is cut by the screen's edge counts.
    for (const Node* n = parent(); n != nullptr; n = n->parent())
        if (n->clipsChildren()) return false;
    const Rect box = worldBoundingBox();
    const Rect screen{{-kFitSlack, -kFitSlack},
                      {kDesignSize.width + 2 * kFitSlack, kDesignSize.height + 2 * kFitSlack}};
    const bool inside = box.minX() >= screen.minX() && box.maxX() <= screen.maxX() && box.minY() >= screen.minY() &&
                        box.maxY() <= screen.maxY();
    // With the height on screen, a box from x = -0.3 is within the slack, one from -5 to 60 is cut
    // and counts, and one from -80 to -10 does not meet the screen and is passed over.
    return !inside && box.intersects(screen);
}

void Label::checkFit(bool onScreen) {
    // Only the last reported text is remembered: a label drawn again and again reports once, but a
    // text that comes back after another was reported is told again.
    if (_text.empty() || _text == _reported) return;
    std::string where;
    if (_layout.overflows) {
        where = "its box";
    } else if (onScreen && runsOffScreen()) {
        where = "the screen";
    }
    if (where.empty()) return;
    _reported = _text;
    // A label that is part of another widget (a button's title) goes by its owner's name.
    std::string who = name();
    if (who.empty() && isPartOfOwner() && parent() != nullptr) who = parent()->name() + " title";
    base::reportProblem(base::Problem::TextOverflow,
                        fmt::format("label \"{}\" overflows {}: \"{}\"", who, where, _text));
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    Widget::draw(renderer, state);
    if (!_layout.glyphs.empty())
        text::drawText(renderer, state, _layout, {.color = _look.color, .outline = _look.outline, .itemColors = {}});
    checkFit(true);
}

void Label::copyStateTo(Widget& copy) const {
    // The base state goes first: a size set on a label lands in _area, so the real area has to be
    // copied after it. The fields are then written directly, for a single layout at the end.
    Widget::copyStateTo(copy);
    auto& label = static_cast<Label&>(copy);
    label._look = _look;
    label._area = _area;
    label._text = _text;
    label.relayout();
}

}  // namespace engine::ui
