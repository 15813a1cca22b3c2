#pragma once
// A text as a widget: one line at its measured size, or a text area of a set size that it wraps in, aligned
// within it, optionally outlined. A text that overflows its box, or the screen, is reported once (a test fails
// on it), so no window ships with cut-off words.

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Label : public Widget {
public:
    Label();
    static std::shared_ptr<Label> create(std::string text = {}, TextLook look = {});
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::Label; }

    void setText(std::string text);
    [[nodiscard]] const std::string& text() const { return _text; }
    void setLook(const TextLook& look);
    [[nodiscard]] const TextLook& look() const { return _look; }
    void setFontName(std::string font);
    void setFontSize(float size);
    void setTextColor(Color4 color);
    void enableOutline(Color4 color, float width);
    void disableOutline();
    void setTextHorizontalAlignment(HAlign align);
    void setTextVerticalAlignment(VAlign align);
    // A box the text is set in (wrapping when the look wraps); {0, 0} returns to one line at its own size.
    void setTextAreaSize(Size size);
    [[nodiscard]] Size textAreaSize() const { return _area; }
    // A label's size is its text area.
    void setContentSize(Size size) override { setTextAreaSize(size); }
    // The size the text takes, whatever the box.
    [[nodiscard]] Size measuredSize() const { return {_layout.textWidth, _layout.textHeight}; }
    [[nodiscard]] bool overflows() const { return _layout.overflows; }
    [[nodiscard]] const text::TextLayout& textLayout() const { return _layout; }

    void draw(Renderer& renderer, const DrawState& state) override;

    // The text style and box that a look stands for; a button's title and a text field use them too.
    static text::TextStyle styleOf(const TextLook& look);

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return std::make_shared<Label>(); }
    void copyStateTo(Widget& copy) const override;
    // Not bright: the text greys, as in a dimmed row.
    void updateLook() override { setColor(isBright() ? Color3::white() : Color3{128, 128, 128}); }

private:
    void relayout();
    // Reports an overflow of the box, and when drawn (so placed for good) one past the screen's edge.
    void checkFit(bool onScreen = false);
    [[nodiscard]] bool runsOffScreen() const;

    std::string _text;
    TextLook _look;
    Size _area;
    text::TextLayout _layout;
    std::string _reported;  // the text last reported, so each overflow is told once
};

}  // namespace engine::ui
