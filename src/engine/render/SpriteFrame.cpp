/*
 * Makes a frame that covers a whole texture, untrimmed; the texture must not be null.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

std::shared_ptr<SpriteFrame> SpriteFrame::whole(TexturePtr texture, std::string name) {
    auto frame = std::make_shared<SpriteFrame>();
    // Measured before the texture pointer is moved into the frame below.
    const Size size = texture->size();
    frame->rect = {0, 0, float(texture->width()), float(texture->height())};
    frame->originalSize = size;
    frame->trimmed = {{0, 0}, size};
    frame->name = std::move(name);
    frame->texture = std::move(texture);
    return frame;
}

}  // namespace engine
