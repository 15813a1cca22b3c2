/*
 * Keeps a node's layout and content size in step with its text, style and box: each setter stores
 * its value and calls `relayout`, and drawing only reads the stored layout.
 */
#include "engine/text/TextNode.h"

#include "engine/text/Typesetter.h"

namespace engine::text {

std::shared_ptr<TextNode> TextNode::create(std::string_view text, TextStyle style, TextBox box) {
    auto node = Node::create<TextNode>();
    node->_text = std::string(text);
    node->_style = std::move(style);
    node->_box = box;
    node->relayout();
    return node;
}

void TextNode::setText(std::string_view text) {
    // An unchanged text is still laid out again if the fonts were unavailable last time.
    if (text == _text && !_stale) return;
    _text = std::string(text);
    relayout();
}

void TextNode::setStyle(const TextStyle& style) {
    _style = style;
    relayout();
}

void TextNode::setBox(const TextBox& box) {
    _box = box;
    relayout();
}

void TextNode::setOutlineColor(Color4 color) {
    // Colour does not affect the layout, so a redraw is enough.
    _outline = color;
    markDirty();
}

void TextNode::relayout() {
    Typesetter& type = Typesetter::getInstance();
    _stale = !type.hasFonts();
    // Without fonts the layout is empty and the node's size zero.
    _layout = _stale ? TextLayout{} : type.layout(_text, _style, _box);
    setContentSize({_layout.width, _layout.height});
    markDirty();
}

void TextNode::draw(Renderer& renderer, const DrawState& state) {
    drawText(renderer, state, _layout, {.color = Color4(), .outline = _outline});
}

}  // namespace engine::text
