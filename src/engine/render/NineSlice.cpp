/*
 * Draws a frame as a three by three grid, so its borders keep their size while the middle
 * stretches to the content size. Setters store a value and mark the node dirty; draw() works out
 * the grid lines afresh, once in design units and once in texture pixels, and pairs them cell by
 * cell.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<NineSlice> NineSlice::create(std::string_view path, Insets insets) {
    auto texture = Director::getInstance().textures().get(path);
    return create(SpriteFrame::whole(std::move(texture), std::string(path)), insets);
}

std::shared_ptr<NineSlice> NineSlice::createWithFrame(std::string_view frameName, Insets insets) {
    return create(Director::getInstance().spriteFrames().get(frameName), insets);
}

std::shared_ptr<NineSlice> NineSlice::create(SpriteFramePtr frame, Insets insets) {
    auto n = std::make_shared<NineSlice>();
    n->_insets = insets;
    n->setFrame(std::move(frame));
    return n;
}

void NineSlice::setFrame(SpriteFramePtr frame) {
    _frame = std::move(frame);
    // Only a node without a size takes the picture's; a later frame is stretched to the size
    // already set.
    if (_frame && contentSize() == Size{}) setContentSize(_frame->originalSize);
    markDirty();
}

void NineSlice::setInsets(Insets insets) {
    _insets = insets;
    markDirty();
}

void NineSlice::setBlendMode(BlendMode mode) {
    _blend = mode;
    markDirty();
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame || state.color.a == 0) return;
    const SpriteFrame& f = *_frame;
    const float k = f.texture->scale();  // texture pixels per design unit
    // The insets are measured on the trimmed picture; keep them inside it.
    const float pw = f.trimmed.size.width, ph = f.trimmed.size.height;
    Insets in = _insets;
    in.left = std::clamp(in.left, 0.0f, pw);
    // The left inset wins: on a picture 20 wide, insets 15 and 10 become 15 and 5. Clamping left
    // first also keeps this upper bound from going negative.
    in.right = std::clamp(in.right, 0.0f, pw - in.left);
    in.bottom = std::clamp(in.bottom, 0.0f, ph);
    in.top = std::clamp(in.top, 0.0f, ph - in.bottom);
    const Size size = contentSize();
    // If the box is smaller than the border, the border shrinks in proportion.
    const float sx = std::min(1.0f, (in.left + in.right) > 0 ? size.width / (in.left + in.right) : 1.0f);
    const float sy = std::min(1.0f, (in.bottom + in.top) > 0 ? size.height / (in.bottom + in.top) : 1.0f);
    // With insets 30 and 30 in a box 30 wide, sx is 0.5 and the lines fall at 0, 15, 15 and 30,
    // leaving no middle column.
    const float dx[4] = {0, in.left * sx, size.width - in.right * sx, size.width};
    const float dy[4] = {0, in.bottom * sy, size.height - in.top * sy, size.height};
    // Texture columns left to right, rows bottom to top (texture rows run down).
    const float tx[4] = {f.rect.minX(), f.rect.minX() + in.left * k, f.rect.maxX() - in.right * k, f.rect.maxX()};
    // The texture lines use the unshrunk insets, so a small box squeezes the border picture and
    // does not crop it.
    const float ty[4] = {f.rect.maxY(), f.rect.maxY() - in.bottom * k, f.rect.minY() + in.top * k, f.rect.minY()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect local{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Empty cells, from a zero inset or a box no larger than its border, are skipped.
            if (local.size.width <= 0 || local.size.height <= 0) continue;
            // Row 0 is the bottom one, so ty falls as row grows and ty[row + 1] is the cell's
            // upper edge in the texture.
            const Rect px{tx[col], ty[row + 1], tx[col + 1] - tx[col], ty[row] - ty[row + 1]};
            renderer.drawQuad(state, f.texture.get(), _blend, local, px);
        }
    }
}

}  // namespace engine
