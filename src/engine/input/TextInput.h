#pragma once
// The keyboard's input method, handed to one text field at a time. While a receiver is set, typed text (any
// script, composed by the platform's input method), Backspace, and Return, Enter or Escape go to it.
//
//   director.textInput().begin(weak_from_this());   // a field that took the focus
//   director.textInput().end();                      // it lost the focus

#include <memory>
#include <string_view>

#include "engine/input/TextInputReceiver.h"
#include "engine/scene/Rect.h"

namespace engine {

class TextInput {
public:
    // Starts input for receiver, ending it for the one before (which hears finishInput). area is the field's box
    // in world coordinates, where the platform may place its candidate window.
    void begin(std::weak_ptr<TextInputReceiver> receiver, Rect area = {});
    // Ends input; the receiver hears finishInput.
    void end();
    [[nodiscard]] bool active() const { return !_receiver.expired(); }
    [[nodiscard]] std::shared_ptr<TextInputReceiver> receiver() const { return _receiver.lock(); }

    // What the keyboard delivers (the director calls these; tests may too).
    void text(std::string_view utf8);
    void backspace();
    void finish();

private:
    std::weak_ptr<TextInputReceiver> _receiver;
};

}  // namespace engine
