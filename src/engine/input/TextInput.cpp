/*
 * Sends keyboard input to one receiver at a time, held weakly, so a field that is destroyed simply
 * stops hearing it. Taking a new receiver notifies the old one first, and the platform's text
 * input is switched on and off alongside except when headless.
 */
#include "engine/input/TextInput.h"

#include <SDL.h>

#include <cmath>

#include "engine/scene/Director.h"

namespace engine {

void TextInput::begin(std::weak_ptr<TextInputReceiver> receiver, Rect area) {
    auto next = receiver.lock();
    if (!next) return;
    if (auto previous = _receiver.lock(); previous && previous != next) previous->finishInput();
    _receiver = std::move(receiver);
    if (!Director::getInstance().isHeadless()) {
        const Screen& s = Director::getInstance().screen();
        // A density of zero or less counts as 1, so the divisions below stay defined.
        const float density = s.density > 0 ? s.density : 1;
        // World (y up, design units) to window points (y down).
        SDL_Rect r{int(std::lround(area.minX() * s.scaleX / density)),
                   int(std::lround((kDesignSize.height - area.maxY()) * s.scaleY / density)),
                   int(std::lround(area.size.width * s.scaleX / density)),
                   int(std::lround(area.size.height * s.scaleY / density))};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
    }
}

void TextInput::end() {
    auto current = _receiver.lock();
    // Cleared before finishInput runs, so a receiver that calls end() from there finds no receiver
    // and is not notified twice.
    _receiver.reset();
    if (!Director::getInstance().isHeadless()) SDL_StopTextInput();
    if (current) current->finishInput();
}

void TextInput::text(std::string_view utf8) {
    if (auto r = _receiver.lock()) r->insertText(utf8);
}

void TextInput::backspace() {
    if (auto r = _receiver.lock()) r->deleteBackward();
}

void TextInput::finish() {
    if (_receiver.expired()) return;
    end();
}

}  // namespace engine
