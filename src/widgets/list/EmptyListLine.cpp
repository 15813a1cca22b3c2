/*
 * Makes a hidden label beside a list and shows it when the owner reports the list empty. The label
 * stays null when the list had no parent, so the later calls test it first.
 */
#include "widgets/list/EmptyListLine.h"

#include <utility>

#include "widgets/OutlinedText.h"

namespace widgets {

namespace {

// The kit's aside: the colour of a remark beside the values.
constexpr engine::Color3 kEmptyListLineColour{0xcb, 0xb8, 0x8c};
constexpr float kEmptyListLineSize = 20;

}  // namespace

EmptyListLine EmptyListLine::over(engine::ui::Widget& list, std::string text) {
    EmptyListLine line;
    auto* parent = list.parent();
    if (!parent) return line;
    line._label = engine::ui::Label::create(std::move(text),
                                            outlinedText(kEmptyListLineSize, engine::Color4(kEmptyListLineColour)));
    line._label->setAnchorPoint({0.5F, 0.5F});
    line.centreOver(list);
    line._label->setVisible(false);
    // One z-order above the list, so that the line draws over it.
    parent->addChild(line._label, list.localZOrder() + 1);
    return line;
}

void EmptyListLine::centreOver(const engine::ui::Widget& list) {
    if (!_label) return;
    // The box is in the parent's space, which the label shares: a box at (100, 50) of 300 by 200
    // puts the line at (250, 150).
    const auto box = list.boundingBox();
    _label->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

void EmptyListLine::show(bool empty) {
    if (_label) _label->setVisible(empty);
}

bool EmptyListLine::isShown() const {
    return _label && _label->isVisible();
}

}  // namespace widgets
