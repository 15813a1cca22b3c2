#pragma once
// A picture stretched to any size without stretching its border: the corners stay as they are, the edges
// stretch along, the middle both ways. The cap insets are the border's widths in design units.
//
//   auto panel = engine::NineSlice::createWithFrame("panel_wood.png", {24, 24, 24, 24});
//   panel->setContentSize({400, 300});

#include <memory>
#include <string_view>

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend constexpr bool operator==(Insets, Insets) = default;
};

class NineSlice : public Node {
public:
    NineSlice() = default;
    static std::shared_ptr<NineSlice> create(std::string_view path, Insets insets);
    static std::shared_ptr<NineSlice> createWithFrame(std::string_view frameName, Insets insets);
    static std::shared_ptr<NineSlice> create(SpriteFramePtr frame, Insets insets);

    // Takes the frame; keeps the content size unless it is still zero.
    void setFrame(SpriteFramePtr frame);
    [[nodiscard]] const SpriteFramePtr& frame() const { return _frame; }
    void setInsets(Insets insets);
    [[nodiscard]] Insets insets() const { return _insets; }
    void setBlendMode(BlendMode mode);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFramePtr _frame;
    Insets _insets;
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
