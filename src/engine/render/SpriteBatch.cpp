/*
 * Builds sprites that show parts of one shared texture, each with a frame of its own that no cache
 * knows by name.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<SpriteBatch> SpriteBatch::create(std::string_view texturePath) {
    return std::make_shared<SpriteBatch>(Director::getInstance().textures().get(texturePath));
}

std::shared_ptr<Sprite> SpriteBatch::addSprite(const Rect& texturePixels, int z) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = _texture;
    frame->rect = texturePixels;
    // Texture pixels become design units: 64 pixels at scale 2 make a sprite 32 units wide.
    const Size size{texturePixels.size.width / _texture->scale(), texturePixels.size.height / _texture->scale()};
    frame->originalSize = size;
    frame->trimmed = {{0, 0}, size};
    auto sprite = Sprite::create(std::move(frame));
    addChild(sprite, z);
    return sprite;
}

}  // namespace engine
