/*
 * Fits one picture to the widget, whose size is the picture's own until setContentSize pins it.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

void ImageView::loadTexture(const std::string& picture, std::optional<Insets> nine) {
    _nine = nine;
    _picture.set(*this, picture, nine);
    // Node's version leaves _sized alone, so the next picture may bring its own size.
    if (!_sized) Node::setContentSize(_picture.naturalSize());
    _picture.fit(contentSize());
    updateLook();
}

void ImageView::setContentSize(Size size) {
    _sized = true;
    Widget::setContentSize(size);
    _picture.fit(size);
}

void ImageView::copyStateTo(Widget& copy) const {
    auto& view = static_cast<ImageView&>(copy);
    // Has to precede loadTexture, which decides by it whether to take the picture's size.
    view._sized = _sized;
    view.loadTexture(_picture.name(), _nine);
    Widget::copyStateTo(copy);
}

void ImageView::updateLook() {
    _picture.setColor(isBright() ? Color3::white() : Color3{128, 128, 128});
}

}  // namespace engine::ui
