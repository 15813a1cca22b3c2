#pragma once
// A node that shows a picture or a sprite frame, sized to it. A missing picture or frame shows the marker (and
// was reported). Mirror it with a negative scale or with the flip flags.
//
//   auto icon = engine::Sprite::createWithFrame("icon_sword.png");
//   auto town = engine::Sprite::create("ui/scene/town.jpg");

#include <memory>
#include <string_view>

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() = default;
    // An empty sprite, showing nothing until given a frame.
    static std::shared_ptr<Sprite> create();
    // A single picture by asset path.
    static std::shared_ptr<Sprite> create(std::string_view path);
    // A frame of the sprite frame cache by name.
    static std::shared_ptr<Sprite> createWithFrame(std::string_view frameName);
    static std::shared_ptr<Sprite> create(SpriteFramePtr frame);

    // Shows another frame and takes its original size as the content size.
    void setFrame(SpriteFramePtr frame);
    void setFrame(std::string_view frameName);
    [[nodiscard]] const SpriteFramePtr& frame() const { return _frame; }
    [[nodiscard]] const Texture* texture() const { return _frame ? _frame->texture.get() : nullptr; }

    void setBlendMode(BlendMode mode);
    [[nodiscard]] BlendMode blendMode() const { return _blend; }
    void setFlippedX(bool on);
    void setFlippedY(bool on);
    [[nodiscard]] bool isFlippedX() const { return _flipX; }
    [[nodiscard]] bool isFlippedY() const { return _flipY; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFramePtr _frame;
    BlendMode _blend = BlendMode::Normal;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
