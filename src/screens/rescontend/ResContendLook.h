#pragma once
// What the resource dungeons' windows make alike in code: a button of their look, and a guard's attribute read
// from its map.

#include "engine/ui/Button.h"
#include "model/core/AttrHelper.h"

namespace screens {

// The picture of a button made in code: its sprite frames, normal and held.
struct ResButtonPictures {
    const char* normal = "btn_main.png";
    const char* pressed = "btn_main_pressed.png";
};

// Gives the button its pictures as a nine-slice of that size and its title in white, outlined.
void dressResButton(engine::ui::Button& button, const char* title, engine::Size size, float titleSize,
                    ResButtonPictures pictures = {});

// The attribute's value, 0 when the map lacks it.
[[nodiscard]] double resGuardAttr(const model::AttrMap& attrs, int flag);

}  // namespace screens
