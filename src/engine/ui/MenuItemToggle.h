#pragma once
// An item of a menu with several states, each with a picture of its own and one shown while held: a tab of a
// tab strip is a toggle between "not chosen" and "chosen". A tap moves it to its next state (a strip sets the
// state itself) and calls its handler; a disabled item takes no taps.

#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

class MenuItemToggle : public Node {
public:
    struct State {
        std::string normal;
        std::string pressed;  // while a finger holds the item
    };
    using Handler = base::Callback<void(MenuItemToggle&)>;

    MenuItemToggle();
    static std::shared_ptr<MenuItemToggle> create(std::vector<State> states, Handler handler = {});

    void setSelectedIndex(int index);
    [[nodiscard]] int selectedIndex() const { return _index; }
    [[nodiscard]] int stateCount() const { return static_cast<int>(_states.size()); }
    void setEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    // Replaces the handler set before.
    void setHandler(Handler handler) { _handler = std::move(handler); }

    // Called by the menu.
    void setHeld(bool held);
    [[nodiscard]] bool isHeld() const { return _held; }
    void activate();
    // The picture that shows now, for tests and the viewer.
    [[nodiscard]] const std::string& shownPicture() const;

private:
    void refresh();

    std::vector<State> _states;
    Picture _normal, _pressed;
    int _index = 0;
    bool _enabled = true;
    bool _held = false;
    Handler _handler;
};

}  // namespace engine::ui
