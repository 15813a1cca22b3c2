#pragma once
// A node that shows a text: one line at its natural size, or set in a box of its content size. Its colour is
// the node's colour; an outline, when the style gives it a width, has a colour of its own. Changing the text
// lays it out again; drawing the same glyphs again costs no upload.
//
//   auto gold = engine::text::TextNode::create("128,400", {.fontSize = 22, .outline = 1.5f});
//   gold->setColor(Color3::hex(0xFBF1A0));

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

class TextNode : public Node {
public:
    TextNode() = default;
    static std::shared_ptr<TextNode> create(std::string_view text = {}, TextStyle style = {}, TextBox box = {});

    void setText(std::string_view text);
    [[nodiscard]] const std::string& text() const { return _text; }
    void setStyle(const TextStyle& style);
    [[nodiscard]] const TextStyle& style() const { return _style; }
    // A box of width 0 (the default) sizes the node to its text; otherwise the node takes the box's size.
    void setBox(const TextBox& box);
    [[nodiscard]] const TextBox& box() const { return _box; }
    void setOutlineColor(Color4 color);
    [[nodiscard]] Color4 outlineColor() const { return _outline; }

    [[nodiscard]] const TextLayout& layout() const { return _layout; }
    // The text does not fit its box.
    [[nodiscard]] bool overflows() const { return _layout.overflows; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void relayout();

    std::string _text;
    TextStyle _style;
    TextBox _box;
    Color4 _outline = kOutlineColor;
    TextLayout _layout;
    bool _stale = true;  // laid out before the fonts could be opened
};

}  // namespace engine::text
