#pragma once
// The text look of the icons' labels: yellow, outlined in the game's outline colour.

#include "engine/ui/LayoutSpec.h"
#include "model/item/ItemHelper.h"
#include "widgets/OutlinedText.h"

namespace widgets {

inline engine::ui::TextLook iconText(float size) {
    return outlinedText(size, engine::Color4(model::ItemHelper::colors::yellow), "");
}

}  // namespace widgets
