#pragma once
// The text look of the icons' labels: yellow, outlined in the game's outline colour.

#include "engine/ui/LayoutSpec.h"
#include "model/item/ItemHelper.h"

namespace widgets {

inline constexpr engine::Color3 kOutline{0x1b, 0x12, 0x20};

inline engine::ui::TextLook iconText(float size) {
    engine::ui::TextLook look;
    look.size = size;
    look.color = engine::Color4(model::ItemHelper::colors::yellow);
    look.outline = engine::Color4(kOutline);
    look.outlineWidth = 1.5F;
    return look;
}

}  // namespace widgets
