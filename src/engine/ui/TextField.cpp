#include "engine/ui/TextField.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

namespace engine::ui {

namespace {

// The placeholder is the text's colour at half strength.
constexpr std::uint8_t kPlaceholderAlpha = 128;
// The text keeps this far from the field's left and right edges.
constexpr float kTextInset = 8;

}  // namespace

TextField::TextField() : _shown(Label::create()) {
    setTouchEnabled(true);
    setAnchorPoint({0.5F, 0.5F});
    _shown->setPartOfOwner(true);
    _shown->setAnchorPoint({0, 0});
    addChild(_shown, 1);
    refresh();
}

void TextField::setText(std::string text) {
    text = base::utf8::sanitize(text);
    if (_maxLength > 0) text = base::utf8::head(text, static_cast<std::size_t>(_maxLength));
    _text = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    refresh();
}

void TextField::setMaxLength(int characters) {
    _maxLength = std::max(0, characters);
    setText(_text);
}

void TextField::setPasswordEnabled(bool on) {
    _password = on;
    refresh();
}

void TextField::setLook(const TextLook& look) {
    _look = look;
    refresh();
}

void TextField::setBackgroundImage(const std::string& picture, std::optional<Insets> nine) {
    _nine = nine;
    _background.set(*this, picture, nine);
    _background.fit(contentSize());
}

void TextField::setContentSize(Size size) {
    Widget::setContentSize(size);
    _background.fit(size);
    refresh();
}

std::string TextField::shownText() const {
    if (_text.empty()) return _placeholder;
    if (!_password) return _text;
    std::string marks;
    for (std::size_t i = 0, n = base::utf8::length(_text); i < n; ++i)
        marks += kPasswordMark;
    return marks;
}

void TextField::refresh() {
    TextLook look = _look;
    if (_text.empty()) look.color.a = kPlaceholderAlpha;
    const Size box = contentSize();
    const float room = std::max(0.0F, box.width - 2 * kTextInset);
    if (_look.wrap && room > 0) {
        // A field for a longer text (a look that wraps) sets it in lines of its width from its top; a text taller
        // than the field shows its last lines, where the typing is.
        look.vAlign = VAlign::Top;
        // Unboxed while the look and the text change, so that no step between two of them overflows.
        _shown->setTextAreaSize({});
        _shown->setLook(look);
        _shown->setText(shownText());
        _shown->setTextAreaSize({room, 0});
        const float tall = _shown->measuredSize().height;
        _shown->setTextAreaSize({room, tall});
        _shown->setPosition({kTextInset, std::max(0.0F, box.height - kTextInset - tall)});
        setClipsChildren(true);
        return;
    }
    look.wrap = false;
    _shown->setTextAreaSize({});
    _shown->setLook(look);
    _shown->setText(shownText());
    // The text stands in the field's box; a long text shows its end, where the typing is.
    const Size text = _shown->contentSize();
    float x = look.hAlign == HAlign::Center  ? (room - text.width) / 2
              : look.hAlign == HAlign::Right ? room - text.width
                                             : 0;
    if (text.width > room) x = room - text.width;
    x += kTextInset;
    _shown->setPosition({x, (box.height - text.height) / 2});
    setClipsChildren(box.width > 0);
}

void TextField::attachWithIme() {
    if (_attached) return;
    _attached = true;
    std::shared_ptr<TextInputReceiver> self = std::static_pointer_cast<TextField>(shared_from_this());
    Director::getInstance().textInput().begin(self, worldBoundingBox());
    fire(TextFieldEvent::AttachWithIme);
}

void TextField::detachWithIme() {
    if (!_attached) return;
    _attached = false;
    // While the run ends (the director going away with its scene) there is no keyboard left to give back.
    if (Director::hasInstance()) {
        auto& input = Director::getInstance().textInput();
        if (input.receiver().get() == static_cast<TextInputReceiver*>(this)) input.end();
    }
    fire(TextFieldEvent::DetachWithIme);
}

void TextField::insertText(std::string_view typed) {
    std::string clean = base::utf8::sanitize(typed);
    // A line break ends the typing rather than entering the text.
    if (auto cut = clean.find_first_of("\r\n"); cut != std::string::npos) {
        clean.resize(cut);
        if (!clean.empty()) insertText(clean);
        finishInput();
        return;
    }
    if (clean.empty()) return;
    if (_maxLength > 0) {
        const std::size_t room = static_cast<std::size_t>(_maxLength) -
                                 std::min<std::size_t>(static_cast<std::size_t>(_maxLength), base::utf8::length(_text));
        clean = base::utf8::head(clean, room);
        if (clean.empty()) return;
    }
    _text += clean;
    refresh();
    fire(TextFieldEvent::InsertText);
}

void TextField::deleteBackward() {
    const std::size_t n = base::utf8::length(_text);
    if (n == 0) return;
    _text = base::utf8::head(_text, n - 1);
    refresh();
    fire(TextFieldEvent::DeleteBackward);
}

void TextField::touchEnded(const Touch& touch) {
    const bool tapped = isTap(touch);
    Widget::touchEnded(touch);
    if (tapped) attachWithIme();
}

void TextField::onExit() {
    detachWithIme();
    Widget::onExit();
}

void TextField::fire(TextFieldEvent event) {
    if (_listener) _listener(*this, event);
}

void TextField::updateLook() {
    _shown->setColor(isBright() ? Color3::white() : Color3{128, 128, 128});
}

void TextField::copyStateTo(Widget& copy) const {
    auto& field = static_cast<TextField&>(copy);
    field._look = _look;
    field._placeholder = _placeholder;
    field._maxLength = _maxLength;
    field._password = _password;
    field.setBackgroundImage(_background.name(), _nine);
    Widget::copyStateTo(copy);
    field.setText(_text);
}

}  // namespace engine::ui
