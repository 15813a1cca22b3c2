/*
 * Styles buttons created in code and reads guard attributes for the resource dungeons' windows.
 * Callers own the button and attach it themselves.
 */
#include "screens/rescontend/ResContendLook.h"

#include "widgets/OutlinedText.h"

namespace screens {

namespace {
// Nine-slice margins: the corners they cut off keep their drawn shape while the middle stretches
// to the size the caller gives.
constexpr engine::Insets kResButtonInsets{22, 20, 22, 20};
constexpr float kResTitleOutline = 2;
}  // namespace

void dressResButton(engine::ui::Button& button, const char* title, engine::Size size, float titleSize,
                    ResButtonPictures pictures) {
    button.loadTextures(pictures.normal, pictures.pressed);
    button.setCapInsets(kResButtonInsets);
    button.setContentSize(size);
    button.setTitleText(title);
    button.setTitleLook({.font = "body",
                         .size = titleSize,
                         .color = {255, 255, 255},
                         .outline = engine::Color4(widgets::kOutline),
                         .outlineWidth = kResTitleOutline});
}

double resGuardAttr(const model::AttrMap& attrs, int flag) {
    const auto found = attrs.find(flag);
    return found == attrs.end() ? 0 : found->second;
}

}  // namespace screens
