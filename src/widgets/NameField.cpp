/*
 * Builds the text box for typing a name, with size, font size and placeholder from the caller and
 * the rest fixed here.
 */
#include "widgets/NameField.h"

#include "engine/render/NineSlice.h"
#include "engine/ui/EditBox.h"

namespace widgets {

namespace {
// The outer 8 units on each side keep their shape when the picture is stretched.
constexpr engine::Insets kFieldInsets{8, 8, 8, 8};
}  // namespace

std::shared_ptr<engine::ui::EditBox> makeNameField(const NameFieldLook& look) {
    auto field = engine::ui::EditBox::create();
    field->setName("inputName");
    field->setContentSize(look.size);
    field->setBackgroundImage(kNameFieldImage, kFieldInsets);
    field->setMaxLength(kNameFieldCharacters);
    field->setPlaceholder(look.placeholder);
    engine::ui::TextLook text;
    text.size = look.fontSize;
    text.color = {255, 255, 255, 255};
    field->setLook(text);
    return field;
}

}  // namespace widgets
