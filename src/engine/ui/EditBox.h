#pragma once
// A text field that takes touches by itself, at a priority of its own, instead of through the touch group of
// its window: a chat box or a naming panel lies over other windows' touches, and its window hands it the
// priority it needs (the top window's priority minus one).

#include "engine/input/TouchListener.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

class EditBox : public TextField {
public:
    EditBox();
    static std::shared_ptr<EditBox> create() { return std::make_shared<EditBox>(); }

    void setTouchPriority(int priority) { _listener->setPriority(priority); }
    [[nodiscard]] int touchPriority() const { return _listener->priority(); }
    // The box's own switch; a window turns it off while another window stands over it.
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const { return _listener->isEnabled(); }

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }

private:
    bool began(const Touch& touch);

    std::shared_ptr<TouchListener> _listener;
};

}  // namespace engine::ui
