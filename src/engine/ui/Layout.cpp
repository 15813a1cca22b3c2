/*
 * Keeps a container's background picture fitted to its box and dims it when the container is not
 * bright.
 */
#include "engine/ui/Layout.h"

namespace engine::ui {

void Layout::setBackgroundImage(const std::string& picture, std::optional<Insets> nine) {
    _nine = nine;
    _background.set(*this, picture, nine);
    // Tests the size itself, not a flag: once a first picture has given its size, a later one is
    // stretched to it.
    if (contentSize() == Size{}) Node::setContentSize(_background.naturalSize());
    _background.fit(contentSize());
    updateLook();
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    _background.fit(size);
}

void Layout::updateLook() {
    _background.setColor(isBright() ? Color3::white() : Color3{128, 128, 128});
}

void Layout::copyStateTo(Widget& copy) const {
    static_cast<Layout&>(copy).setBackgroundImage(_background.name(), _nine);
    Widget::copyStateTo(copy);
}

}  // namespace engine::ui
