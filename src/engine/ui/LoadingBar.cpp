/*
 * Shows part of a picture by hanging it in a clipping child node whose box is the filled share of
 * the bar. Changes to the picture, the percentage, the direction or the size end in refit, which
 * moves and sizes that box.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

LoadingBar::LoadingBar() : _clip(Node::create()) {
    setAnchorPoint({0.5F, 0.5F});
    _clip->setClipsChildren(true);
    addChild(_clip, Picture::kZ);
}

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& picture, float percent) {
    auto bar = std::make_shared<LoadingBar>();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(const std::string& picture, std::optional<Insets> nine) {
    _nine = nine;
    _picture.set(*_clip, picture, nine);
    // Going through Node leaves _sized false, so the next picture can set the size again; a size
    // given by a caller stays.
    if (!_sized) Node::setContentSize(_picture.naturalSize());
    refit();
}

void LoadingBar::setPercent(float percent) {
    // NaN needs its own test because clamp would let it through.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0F, 100.0F);
    refit();
}

void LoadingBar::setMirrored(bool on) {
    _mirrored = on;
    refit();
}

void LoadingBar::setContentSize(Size size) {
    _sized = true;
    Widget::setContentSize(size);
    refit();
}

Rect LoadingBar::filledRect() const {
    const Size size = contentSize();
    const float width = size.width * _percent / 100;
    return {_mirrored ? size.width - width : 0, 0, width, size.height};
}

void LoadingBar::refit() {
    const Rect filled = filledRect();
    _clip->setPosition(filled.origin);
    _clip->setContentSize(filled.size);
    _picture.fit(contentSize());
    // Undoes the clip's offset so the picture stays put: a mirrored bar 200 wide at 25 per cent
    // has its clip at 150 and the picture at -150 inside it.
    if (_picture.node()) _picture.node()->setPosition({-filled.origin.x, 0});
    markDirty();
}

void LoadingBar::copyStateTo(Widget& copy) const {
    auto& bar = static_cast<LoadingBar&>(copy);
    bar._sized = _sized;
    bar.loadTexture(_picture.name(), _nine);
    bar._mirrored = _mirrored;
    bar.setPercent(_percent);
    Widget::copyStateTo(copy);
}

}  // namespace engine::ui
