/*
 * Shows a button as one of three pictures under a centred title. Loading pictures or setting a
 * size leads to refit, which fits everything to the box and ends in updateLook, where the answer
 * of shownState becomes visibility and tints. State changes that leave the box alone need only
 * updateLook.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {

// Without a picture of its own, a pressed button darkens a little and a dimmed one greys.
constexpr Color3 kPressedTint{200, 200, 200};
constexpr Color3 kDimmedTint{128, 128, 128};

}  // namespace

Button::Button() : _title(Label::create()) {
    setTouchEnabled(true);
    setAnchorPoint({0.5F, 0.5F});
    // Lets an overflow report for the nameless title go by the button's name.
    _title->setPartOfOwner(true);
    TextLook look;
    look.hAlign = HAlign::Center;
    look.vAlign = VAlign::Center;
    _title->setLook(look);
    addChild(_title, 1);
}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto button = std::make_shared<Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    _pictures.normal = normal;
    _pictures.pressed = pressed;
    _pictures.disabled = disabled;
    _normal.set(*this, normal, _pictures.nine);
    _pressed.set(*this, pressed, _pictures.nine);
    _disabled.set(*this, disabled, _pictures.nine);
    // Calls Node's version because the button's own would set _sized, and the next normal picture
    // could then no longer change the size.
    if (!_sized) Node::setContentSize(_normal.naturalSize());
    refit();
}

void Button::setCapInsets(std::optional<Insets> nine) {
    _pictures.nine = nine;
    // Insets are handed over when a picture is set, so all three are set again.
    loadTextures(_pictures.normal, _pictures.pressed, _pictures.disabled);
}

void Button::setContentSize(Size size) {
    _sized = true;
    Widget::setContentSize(size);
    refit();
}

void Button::refit() {
    Size size = contentSize();
    _normal.fit(size);
    _pressed.fit(size);
    _disabled.fit(size);
    // The title is set in the button's box, so a title too long for it is reported.
    _title->setTextAreaSize(size);
    _title->setPosition({size.width / 2, size.height / 2});
    updateLook();
}

std::string Button::shownState() const {
    // Dimmed wins over held and focused.
    if (!isBright()) return "disabled";
    if (isHighlighted() || isFocused()) return "pressed";
    return "normal";
}

void Button::updateLook() {
    const std::string state = shownState();
    const bool pressedOwn = state == "pressed" && !_pressed.empty();
    const bool dimmedOwn = state == "disabled" && !_disabled.empty();
    // The state is a single value, so at most one of the two flags holds and exactly one picture
    // shows. Held without a pressed picture, the normal one stays visible, tinted to 200, 200,
    // 200.
    _normal.setVisible(!pressedOwn && !dimmedOwn);
    _pressed.setVisible(pressedOwn);
    _disabled.setVisible(dimmedOwn);
    Color3 tint = Color3::white();
    if (state == "pressed" && !pressedOwn) tint = kPressedTint;
    if (state == "disabled" && !dimmedOwn) tint = kDimmedTint;
    _normal.setColor(tint);
    // The title greys even when the button has a disabled picture, but holding the button never
    // tints it.
    _title->setColor(state == "disabled" ? kDimmedTint : Color3::white());
    markDirty();
}

void Button::copyStateTo(Widget& copy) const {
    auto& button = static_cast<Button&>(copy);
    // The size flag and the insets go first because loadTextures reads both.
    button._sized = _sized;
    button._pictures.nine = _pictures.nine;
    button.loadTextures(_pictures.normal, _pictures.pressed, _pictures.disabled);
    button.setTitleLook(_title->look());
    button.setTitleText(_title->text());
    Widget::copyStateTo(copy);
}

}  // namespace engine::ui
