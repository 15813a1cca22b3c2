/*
 * Draws a string by mapping each character to a cell of the strip and placing one quad for it. The
 * text is kept as UTF-8 for callers and as code points for measuring and drawing. Changing the
 * strip or the text ends in resize.
 */
#include "engine/ui/DigitLabel.h"

#include "base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine::ui {

DigitLabel::DigitLabel() {
    setAnchorPoint({0.5F, 0.5F});
}

std::shared_ptr<DigitLabel> DigitLabel::create(std::string text, std::string strip, Size cell, char32_t first,
                                               float advance) {
    auto label = std::make_shared<DigitLabel>();
    label->setStrip(std::move(strip), cell, first, advance);
    label->setString(std::move(text));
    return label;
}

void DigitLabel::setStrip(std::string strip, Size cell, char32_t first, float advance) {
    _strip = std::move(strip);
    _texture = _strip.empty() ? nullptr : Director::getInstance().textures().get(_strip);
    _cell = cell;
    _first = first;
    _advance = advance;
    resize();
}

void DigitLabel::setString(std::string text) {
    _text = std::move(text);
    _chars = base::utf8::toUtf32(_text);
    resize();
}

void DigitLabel::resize() {
    // Five characters at advance 18 in cells of 20 by 30 give 90 by 30; the last cell then reaches
    // 2 past the right edge.
    Widget::setContentSize({advance() * static_cast<float>(_chars.size()), _cell.height});
    markDirty();
}

int DigitLabel::cellOf(char32_t c) const {
    // Characters below the first are refused before the subtraction, which is unsigned and would
    // wrap.
    if (!_texture || _cell.width <= 0 || c < _first) return -1;
    // The small addition keeps a quotient such as 9.9999 from losing the tenth cell. With '+'
    // first, '0' lands in cell 5.
    const int cells = static_cast<int>(_texture->size().width / _cell.width + 0.01F);
    const auto index = static_cast<int>(c - _first);
    return index < cells ? index : -1;
}

void DigitLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!_texture) return;
    const float px = _texture->scale();
    for (std::size_t i = 0; i < _chars.size(); ++i) {
        const int cell = cellOf(_chars[i]);
        // A character without a cell still takes up its advance, since places come from the index.
        if (cell < 0) continue;
        const Rect local{advance() * static_cast<float>(i), 0, _cell.width, _cell.height};
        // The source is in texture pixels: at scale 2, cell 3 of width 20 starts at 120.
        const Rect pixels{static_cast<float>(cell) * _cell.width * px, 0, _cell.width * px, _cell.height * px};
        renderer.drawQuad(state, _texture.get(), BlendMode::Normal, local, pixels);
    }
}

void DigitLabel::copyStateTo(Widget& copy) const {
    auto& label = static_cast<DigitLabel&>(copy);
    // Passes the raw _advance, so that 0 goes on meaning the cell's width.
    label.setStrip(_strip, _cell, _first, _advance);
    label.setString(_text);
    Widget::copyStateTo(copy);
}

}  // namespace engine::ui
