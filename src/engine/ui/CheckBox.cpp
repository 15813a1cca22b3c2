/*
 * Draws a mark over a box picture and turns a tap into a toggle followed by a listener call. Until
 * a size is set, the box picture gives it and the mark is fitted to the same size.
 */
#include "engine/ui/CheckBox.h"

namespace engine::ui {

CheckBox::CheckBox() {
    setTouchEnabled(true);
    setAnchorPoint({0.5F, 0.5F});
}

std::shared_ptr<CheckBox> CheckBox::create(const std::string& box, const std::string& mark) {
    auto check = std::make_shared<CheckBox>();
    check->loadTextures(box, mark);
    return check;
}

void CheckBox::loadTextures(const std::string& box, const std::string& mark) {
    _box.set(*this, box, std::nullopt);
    _mark.set(*this, mark, std::nullopt);
    if (!_sized) Node::setContentSize(_box.naturalSize());
    _box.fit(contentSize());
    _mark.fit(contentSize());
    updateLook();
}

void CheckBox::setContentSize(Size size) {
    _sized = true;
    Widget::setContentSize(size);
    _box.fit(size);
    _mark.fit(size);
}

void CheckBox::setSelected(bool checked) {
    _checked = checked;
    updateLook();
}

void CheckBox::touchEnded(const Touch& touch) {
    const bool tapped = isTap(touch);
    // Keeps the check box alive to the end of the call, as a handler may drop its last other owner
    // while _listener and _checked are still to be read.
    auto self = std::static_pointer_cast<CheckBox>(shared_from_this());
    // Toggled before the base class handles the touch, so whatever runs from there already sees
    // the new value.
    if (tapped) setSelected(!_checked);
    Widget::touchEnded(touch);
    if (tapped && _listener) _listener(*this, _checked);
}

void CheckBox::updateLook() {
    _mark.setVisible(_checked);
    const Color3 tint = isBright() ? Color3::white() : Color3{128, 128, 128};
    _box.setColor(tint);
    _mark.setColor(tint);
    markDirty();
}

void CheckBox::copyStateTo(Widget& copy) const {
    auto& check = static_cast<CheckBox&>(copy);
    // Copied before loading, so that a size set by hand is not replaced by the picture's.
    check._sized = _sized;
    check.loadTextures(_box.name(), _mark.name());
    check._checked = _checked;
    Widget::copyStateTo(copy);
}

}  // namespace engine::ui
