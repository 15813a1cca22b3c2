#pragma once
// Text of several runs (each its own colour, font and size) with pictures and animations inline: wrapped within
// a set width, or on one line that takes the size of its content. The game's rich-text builder turns its element
// lists and JSON into these elements.
//
//   auto rich = ui::RichText::create();
//   rich->pushBackElement(ui::RichText::Text{1, {255, 255, 255}, 255, "Costs ", "", 20});
//   rich->pushBackElement(ui::RichText::Image{2, {255, 255, 255}, 255, "icon_diamond.png"});
//   rich->ignoreContentAdaptWithSize(false);
//   rich->setContentSize({300, 60});   // wraps within 300

#include <string>
#include <variant>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class RichText : public Widget {
public:
    struct Text {
        int tag = 0;
        Color3 color;
        std::uint8_t opacity = 255;
        std::string text;
        std::string font;  // as a label's look names it: "body", "title" or a font name
        float size = 20;
    };
    // A sprite frame, or a picture file when the name holds a slash.
    struct Image {
        int tag = 0;
        Color3 color;
        std::uint8_t opacity = 255;
        std::string picture;
    };
    // Any node shown inline at its size, such as a looping frame animation.
    struct Custom {
        int tag = 0;
        Color3 color;
        std::uint8_t opacity = 255;
        std::shared_ptr<Node> node;
    };
    using Element = std::variant<Text, Image, Custom>;

    RichText();
    static std::shared_ptr<RichText> create() { return std::make_shared<RichText>(); }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::RichText; }

    void pushBackElement(Element element);
    void insertElement(Element element, int index);
    void removeElement(int index);
    void removeAllElements();
    [[nodiscard]] const std::vector<Element>& elements() const { return _elements; }

    // True (the default): one line, sized to its content. False: the set size, wrapping within its width.
    void ignoreContentAdaptWithSize(bool adapt);
    [[nodiscard]] bool adaptsToContent() const { return _adapt; }
    // Where the lines stand within a set size.
    void setAlignment(HAlign h, VAlign v);
    // Plain text in the default look, as a layout file gives it.
    void setDefaultLook(const TextLook& look) { _look = look; }
    void setMarkup(const std::string& text);

    // Lays the elements out now (also done before drawing).
    void formatText();
    [[nodiscard]] const text::TextLayout& textLayout() const { return _layout; }
    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }
    void copyStateTo(Widget& copy) const override;

private:
    std::vector<Element> _elements;
    std::vector<std::shared_ptr<Node>> _inline;  // one per element: its picture or node, or nothing for text
    TextLook _look;
    bool _adapt = true;
    bool _formatted = false;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Top;
    Size _fixed;
    text::TextLayout _layout;
    std::vector<Color4> _colors;
};

}  // namespace engine::ui
