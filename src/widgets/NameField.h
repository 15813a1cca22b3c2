#pragma once
// The field in which a player types a name (the role's at its naming, the sprite's at a rename): named
// "inputName", white text on the empty field picture, at most twelve characters. Its owner places it.
//
//   auto field = widgets::makeNameField({.size = {220, 35}, .fontSize = 14, .placeholder = "Enter your name"});

#include <memory>
#include <string>

#include "engine/scene/Vec2.h"

namespace engine::ui {
class EditBox;
}

namespace widgets {

struct NameFieldLook {
    engine::Size size;
    float fontSize = 0;
    std::string placeholder;
};

inline constexpr const char* kNameFieldImage = "ui/login/resource/img/img_empty.png";
inline constexpr int kNameFieldCharacters = 12;

[[nodiscard]] std::shared_ptr<engine::ui::EditBox> makeNameField(const NameFieldLook& look);

}  // namespace widgets
