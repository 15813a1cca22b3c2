#pragma once
// What a text field offers the input method: typed text, deleting the character before the caret, and the end
// of input (Return, Enter or Escape).

#include <string_view>

namespace engine {

struct TextInputReceiver {
    virtual ~TextInputReceiver() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void finishInput() = 0;
};

}  // namespace engine
