/*
 * Owns one child node of a widget, either a sprite or a nine-slice, and rebuilds it when the name
 * or insets change. The natural size noted while building is what fit later scales from.
 */
#include "engine/ui/Picture.h"

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace engine::ui {

namespace {

// A name with a folder is a picture's path, unless a loaded sheet holds a frame of that name ("face/0011.png").
bool isPath(const std::string& name) {
    return name.find('/') != std::string::npos && !Director::getInstance().spriteFrames().has(name);
}

}  // namespace

void Picture::set(Node& owner, const std::string& name, std::optional<Insets> nine) {
    // Repeated calls with the same picture keep the node, which lets callers set it on every
    // refresh.
    if (name == _name && nine == _nine && _node) return;
    if (_node) _node->removeFromParent();
    _node.reset();
    _name = name;
    _nine = nine;
    if (name.empty()) return;
    if (nine) {
        const Insets caps = *nine;
        auto slice = isPath(name) ? NineSlice::create(name, caps) : NineSlice::createWithFrame(name, caps);
        _natural = slice->frame() ? slice->frame()->originalSize : Size{};
        _node = slice;
    } else {
        auto sprite = isPath(name) ? Sprite::create(name) : Sprite::createWithFrame(name);
        _natural = sprite->contentSize();
        _node = sprite;
    }
    _node->setAnchorPoint({0, 0});
    owner.addChild(_node, kZ);
}

void Picture::fit(Size size) {
    if (!_node) return;
    if (_nine) {
        // A nine-slice is resized, not scaled, so its caps keep their size.
        _node->setContentSize(size);
        return;
    }
    // A plain sprite is scaled: 200 wide shown in a box of 50 gives 0.25. A natural size of zero
    // keeps scale 1 to avoid dividing by it.
    const float sx = _natural.width > 0 ? size.width / _natural.width : 1;
    const float sy = _natural.height > 0 ? size.height / _natural.height : 1;
    _node->setScale(sx, sy);
}

void Picture::setVisible(bool on) {
    // Acts on the present node and is not remembered, so it has to be called again after set
    // builds another one.
    if (_node) _node->setVisible(on);
}

void Picture::setColor(Color3 color) {
    if (_node) _node->setColor(color);
}

}  // namespace engine::ui
