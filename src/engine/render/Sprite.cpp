/*
 * Shows one shared sprite frame as a scene node. The factories look up a texture or frame through
 * the director and pass it on to setFrame, which takes the content size from the frame. Drawing
 * then stretches the frame's original box over whatever the content size is at that moment.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(std::string_view path) {
    auto texture = Director::getInstance().textures().get(path);
    return create(SpriteFrame::whole(std::move(texture), std::string(path)));
}

std::shared_ptr<Sprite> Sprite::createWithFrame(std::string_view frameName) {
    return create(Director::getInstance().spriteFrames().get(frameName));
}

std::shared_ptr<Sprite> Sprite::create(SpriteFramePtr frame) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

void Sprite::setFrame(SpriteFramePtr frame) {
    // Setting the frame already shown does nothing, so a content size changed since then is kept.
    if (frame == _frame) return;
    _frame = std::move(frame);
    // A null frame leaves the old content size in place; draw then shows nothing.
    if (_frame) setContentSize(_frame->originalSize);
    markDirty();
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(Director::getInstance().spriteFrames().get(frameName));
}

void Sprite::setBlendMode(BlendMode mode) {
    _blend = mode;
    markDirty();
}

void Sprite::setFlippedX(bool on) {
    _flipX = on;
    markDirty();
}

void Sprite::setFlippedY(bool on) {
    _flipY = on;
    markDirty();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame || state.color.a == 0) return;
    renderer.drawFrame(state, *_frame, _blend, {{0, 0}, contentSize()}, _flipX, _flipY);
}

}  // namespace engine
