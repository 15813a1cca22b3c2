#pragma once
// A field a player types in: a tap starts the input method, typed text is inserted up to a limit counted in
// characters (not bytes, so Chinese counts one a character), a placeholder shows while it is empty, and a
// password field shows one mark a character. Typing goes through the input method of the platform; tests type
// through insertText.

#include <string>

#include "engine/input/TextInputReceiver.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class TextFieldEvent { AttachWithIme, DetachWithIme, InsertText, DeleteBackward };

class TextField : public Widget, public TextInputReceiver {
public:
    using Listener = base::Callback<void(TextField&, TextFieldEvent)>;

    TextField();
    static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::TextField; }

    // Cut to the limit between characters.
    void setText(std::string text);
    [[nodiscard]] const std::string& text() const { return _text; }
    void setPlaceholder(std::string placeholder);
    [[nodiscard]] const std::string& placeholder() const { return _placeholder; }
    // In characters; 0 for no limit.
    void setMaxLength(int characters);
    [[nodiscard]] int maxLength() const { return _maxLength; }
    void setPasswordEnabled(bool on);
    [[nodiscard]] bool isPasswordEnabled() const { return _password; }
    void setLook(const TextLook& look);
    void setBackgroundImage(const std::string& picture, std::optional<Insets> nine = std::nullopt);
    // What the field shows: the text (masked for a password), or the placeholder.
    [[nodiscard]] std::string shownText() const;

    // Starts or ends typing into this field: the keyboard's input method is handed to it, or taken back.
    void attachWithIme();
    void detachWithIme();
    [[nodiscard]] bool isAttached() const { return _attached; }
    // What the input method delivers.
    void insertText(std::string_view typed) override;
    void deleteBackward() override;
    void finishInput() override { detachWithIme(); }

    // Replaces the listener set before.
    void addEventListener(Listener listener) { _listener = std::move(listener); }
    void touchEnded(const Touch& touch) override;
    void setContentSize(Size size) override;

    // The mark a password field shows for each character.
    static constexpr const char* kPasswordMark = "*";

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }
    void copyStateTo(Widget& copy) const override;
    void updateLook() override;
    void onExit() override;
    void fire(TextFieldEvent event);

private:
    void refresh();

    std::string _text;
    std::string _placeholder;
    int _maxLength = 0;
    bool _password = false;
    bool _attached = false;
    TextLook _look;
    Picture _background;
    std::optional<Insets> _nine;
    std::shared_ptr<Label> _shown;
    Listener _listener;
};

}  // namespace engine::ui
