#pragma once
// A node that shows a texture drawn from other nodes: snapshots, blurred backgrounds, cached compositions.
//
//   auto shot = engine::RenderTexture::create({200, 120});
//   shot->clear({0, 0, 0, 0});
//   shot->render(*portrait);        // drawn as if portrait hung in a scene at its own position
//   parent->addChild(shot);

#include <memory>

#include "engine/render/BlendMode.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    // size in design units; the texture holds `scale` pixels a unit (the packed scale by default).
    explicit RenderTexture(Size size, float scale = 2);
    static std::shared_ptr<RenderTexture> create(Size size, float scale = 2) {
        return std::make_shared<RenderTexture>(size, scale);
    }

    void clear(Color4 color);
    // Draws a node and its subtree into the texture, the texture's lower-left corner at the world origin.
    void render(Node& node);
    [[nodiscard]] const TexturePtr& texture() const { return _texture; }
    [[nodiscard]] Image image() const { return _texture->read(); }
    void setBlendMode(BlendMode mode);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TexturePtr _texture;
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
