/*
 * Sets a list of text runs, images and custom nodes as one flowing text. _elements and _inline run
 * in parallel, with a null node for a text run, so an index means the same element in both. Edits
 * only clear _formatted; the next draw calls formatText, which measures the elements, lays them
 * out and places the inline nodes, and then the glyphs are drawn from the stored layout.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Label.h"

namespace engine::ui {

RichText::RichText() {
    setAnchorPoint({0.5F, 0.5F});
}

void RichText::pushBackElement(Element element) {
    insertElement(std::move(element), static_cast<int>(_elements.size()));
}

void RichText::insertElement(Element element, int index) {
    index = std::clamp(index, 0, static_cast<int>(_elements.size()));
    std::shared_ptr<Node> node;
    if (auto* image = std::get_if<Image>(&element)) {
        node = image->picture.find('/') != std::string::npos ? Sprite::create(image->picture)
                                                             : Sprite::createWithFrame(image->picture);
    } else if (auto* custom = std::get_if<Custom>(&element)) {
        node = custom->node;
    }
    if (node) {
        node->setAnchorPoint({0, 0});
        // Compiles only while each kind of element has a color and an opacity, so a new kind needs
        // both.
        std::visit(
            [&](auto& e) {
                node->setColor(e.color);
                node->setOpacity(e.opacity);
            },
            element);
        addChild(node, 1);
    }
    _elements.insert(_elements.begin() + index, std::move(element));
    // Inserted even when null, to keep the two vectors the same length.
    _inline.insert(_inline.begin() + index, node);
    _formatted = false;
    markDirty();
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(_elements.size())) return;
    if (auto& node = _inline[static_cast<std::size_t>(index)]) node->removeFromParent();
    _elements.erase(_elements.begin() + index);
    _inline.erase(_inline.begin() + index);
    _formatted = false;
    markDirty();
}

void RichText::removeAllElements() {
    // Goes through removeElement so that inline nodes also leave the tree; taking from the end
    // shifts no other element.
    while (!_elements.empty())
        removeElement(static_cast<int>(_elements.size()) - 1);
}

void RichText::ignoreContentAdaptWithSize(bool adapt) {
    _adapt = adapt;
    _formatted = false;
}

void RichText::setAlignment(HAlign h, VAlign v) {
    _hAlign = h;
    _vAlign = v;
    _formatted = false;
}

void RichText::setMarkup(const std::string& text) {
    removeAllElements();
    if (text.empty()) return;
    // The whole string becomes a single text element in the widget's own look; an empty string
    // leaves no elements.
    pushBackElement(Text{0, _look.color.rgb(), _look.color.a, text, _look.font, _look.size});
}

void RichText::setContentSize(Size size) {
    // Kept apart from the content size, which formatText overwrites with the text's own size in
    // adapt mode.
    _fixed = size;
    Widget::setContentSize(size);
    _formatted = false;
}

void RichText::formatText() {
    auto& type = text::Typesetter::getInstance();
    std::vector<text::TextItem> items;
    _colors.clear();
    // Adds one item and one colour per element, in order, so the item number in a placed box also
    // indexes _inline.
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (const auto* t = std::get_if<Text>(&_elements[i])) {
            TextLook look = _look;
            look.font = t->font;
            look.size = t->size;
            items.emplace_back(text::TextRun{t->text, Label::styleOf(look)});
            _colors.emplace_back(t->color, t->opacity);
        } else {
            const Rect box = _inline[i] ? _inline [i] -> boundingBox() : Rect {};
            items.emplace_back(text::InlineBox{box.size.width, box.size.height});
            // A placeholder that keeps the colours in step; the inline node got its own colour
            // when it was inserted.
            _colors.emplace_back(Color3::white(), 255);
        }
    }
    const text::TextBox box{_adapt ? 0 : _fixed.width, _adapt ? 0 : _fixed.height, _hAlign, _vAlign, !_adapt};
    _layout = type.hasFonts() ? type.layout(items, box) : text::TextLayout{};
    // The base setter is used because this class's own would overwrite _fixed with the measured
    // size.
    if (_adapt) Widget::setContentSize({_layout.width, _layout.height});
    for (const auto& placed : _layout.boxes) {
        auto& node = _inline[static_cast<std::size_t>(placed.item)];
        if (!node) continue;
        const Vec2 a = node->anchorPoint();
        const Size s = node->boundingBox().size;
        // The layout gives the box's corner, while a node is placed by its anchor: a box at x 30,
        // 20 wide with anchor 0.5, goes to 40.
        node->setPosition({placed.x + a.x * s.width, placed.y + a.y * s.height});
    }
    _formatted = true;
}

void RichText::draw(Renderer& renderer, const DrawState& state) {
    // Comes before any drawing because it can change the widget's size and move the inline nodes.
    if (!_formatted) formatText();
    Widget::draw(renderer, state);
    if (!_layout.glyphs.empty())
        text::drawText(renderer, state, _layout, {.color = Color4{}, .outline = _look.outline, .itemColors = _colors});
}

void RichText::copyStateTo(Widget& copy) const {
    auto& rich = static_cast<RichText&>(copy);
    rich._look = _look;
    rich._adapt = _adapt;
    rich._hAlign = _hAlign;
    rich._vAlign = _vAlign;
    for (const auto& e : _elements)
        if (!std::holds_alternative<Custom>(e)) rich.pushBackElement(e);
    Widget::copyStateTo(copy);
    // Formats at once, so the copy's layout is ready before its first draw.
    rich.formatText();
}

}  // namespace engine::ui
