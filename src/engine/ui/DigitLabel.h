#pragma once
// A number drawn from a strip of equal cells, one glyph a cell in character order from any first character
// ("+,-./0123456789" starts at '+'). Glyphs stand `advance` apart, which may be a fraction and less than a cell,
// so digits can overlap a little as the art wants. Its size is advance × characters by the cell's height.

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class DigitLabel : public Widget {
public:
    DigitLabel();
    static std::shared_ptr<DigitLabel> create(std::string text = {}, std::string strip = {}, Size cell = {},
                                              char32_t first = U'0', float advance = 0);
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::DigitLabel; }

    void setStrip(std::string strip, Size cell, char32_t first, float advance = 0);
    void setString(std::string text);
    [[nodiscard]] const std::string& string() const { return _text; }
    [[nodiscard]] const std::string& strip() const { return _strip; }
    [[nodiscard]] float advance() const { return _advance > 0 ? _advance : _cell.width; }
    // The cell of the strip that a character shows, or -1 when the strip has none for it.
    [[nodiscard]] int cellOf(char32_t c) const;

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return std::make_shared<DigitLabel>(); }
    void copyStateTo(Widget& copy) const override;

private:
    void resize();

    std::string _text;
    std::u32string _chars;
    std::string _strip;
    TexturePtr _texture;
    Size _cell;
    char32_t _first = U'0';
    float _advance = 0;
};

}  // namespace engine::ui
