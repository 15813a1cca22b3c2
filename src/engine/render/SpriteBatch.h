#pragma once
// A parent for many sprites of one texture (a board of stones, a swarm of sparks). The renderer batches by
// texture across all nodes anyway; this node only names the texture and keeps its children together in the
// drawing order, so that nothing of another texture falls between them.

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class SpriteBatch : public Node {
public:
    explicit SpriteBatch(TexturePtr texture) : _texture(std::move(texture)) {}
    static std::shared_ptr<SpriteBatch> create(std::string_view texturePath);
    [[nodiscard]] const TexturePtr& texture() const { return _texture; }

    // A sprite showing a rectangle of the batch's texture (texture pixels, from the top-left), added as a child.
    std::shared_ptr<Sprite> addSprite(const Rect& texturePixels, int z = 0);

private:
    TexturePtr _texture;
};

}  // namespace engine
