#include "support/ScreenText.h"

#include <algorithm>

#include "engine/text/TextNode.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextField.h"

namespace test {

namespace {

using engine::Node;
using engine::Rect;

bool screenTextDrawsItself(const Node& node) {
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node)) return widget->isDrawn();
    return node.isVisible();
}

// The text a node draws, if it is one of the nodes that draw text.
std::string screenTextOf(const Node& node) {
    using namespace engine::ui;
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->shownText();
    if (const auto* digits = dynamic_cast<const DigitLabel*>(&node)) return digits->string();
    if (const auto* plain = dynamic_cast<const engine::text::TextNode*>(&node)) return plain->text();
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) {
        std::string joined;
        for (const auto& element : rich->elements())
            if (const auto* run = std::get_if<RichText::Text>(&element)) joined += run->text;
        return joined;
    }
    return {};
}

// A text field draws its text through a label of its own: read the field, not that label too.
bool isPartOfTextField(const Node& node) {
    return node.parent() != nullptr && dynamic_cast<const engine::ui::TextField*>(node.parent()) != nullptr;
}

void collect(const Node& node, std::vector<ShownText>& out) {
    if (!screenTextDrawsItself(node)) return;
    if (!isPartOfTextField(node)) {
        std::string text = screenTextOf(node);
        if (!text.empty()) {
            const Rect box = node.worldBoundingBox();
            if (box.intersects(Rect({0, 0}, engine::kDesignSize))) out.push_back({std::move(text), box});
        }
    }
    for (const auto& child : node.children())
        collect(*child, out);
}

}  // namespace

bool isDrawnInTree(const engine::Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->parent())
        if (!screenTextDrawsItself(*n)) return false;
    return true;
}

std::vector<ShownText> shownTexts(const engine::Node& root) {
    std::vector<ShownText> texts;
    collect(root, texts);
    // Rows from the top: a text starts a new row when its middle lies below the bottom of the row's first text.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ShownText& a, const ShownText& b) { return a.box.maxY() > b.box.maxY(); });
    std::size_t rowStart = 0;
    float rowBottom = 0;
    for (std::size_t i = 0; i <= texts.size(); ++i) {
        const bool newRow = i == texts.size() || i == 0 || texts[i].box.center().y < rowBottom;
        if (newRow && i > 0) {
            std::stable_sort(texts.begin() + static_cast<std::ptrdiff_t>(rowStart),
                             texts.begin() + static_cast<std::ptrdiff_t>(i),
                             [](const ShownText& a, const ShownText& b) { return a.box.minX() < b.box.minX(); });
            rowStart = i;
        }
        if (i == texts.size()) break;
        if (newRow) rowBottom = texts[i].box.minY();
    }
    return texts;
}

}  // namespace test
