#pragma once
// The look of a text drawn over the game's pictures: the game's outline colour around it, 1.5 units wide, in the
// body face unless another is named.
//
//   _count = widgets::outlinedLabel(20, {251, 241, 160});
//   auto look = widgets::outlinedText(24, engine::Color4(colors::yellow));  // then wrap it, align it
//   _name = widgets::outlinedLabel(22, {251, 241, 160}, "title");

#include <memory>
#include <string>

#include "engine/scene/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutSpec.h"

namespace widgets {

inline constexpr engine::Color3 kOutline{0x1b, 0x12, 0x20};

inline engine::ui::TextLook outlinedText(float size, engine::Color4 color, std::string font = "body") {
    engine::ui::TextLook look;
    look.font = std::move(font);
    look.size = size;
    look.color = color;
    look.outline = engine::Color4(kOutline);
    look.outlineWidth = 1.5F;
    return look;
}

// A label of that look, with no text yet.
inline std::shared_ptr<engine::ui::Label> outlinedLabel(float size, engine::Color4 color, std::string font = "body") {
    return engine::ui::Label::create({}, outlinedText(size, color, std::move(font)));
}

}  // namespace widgets
