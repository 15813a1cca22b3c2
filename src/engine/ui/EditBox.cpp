/*
 * Gives a text field a touch listener of its own, which passes touches on to the handlers the
 * field inherits.
 */
#include "engine/ui/EditBox.h"

namespace engine::ui {

EditBox::EditBox() : _listener(TouchListener::create()) {
    // The touch group passes it by; its own listener serves it.
    Widget::setTouchEnabled(false);
    _listener->setSwallows(true);
    _listener->onBegan = {*this, "began", [this](const Touch& t) { return began(t); }};
    _listener->onMoved = {*this, "moved", [this](const Touch& t) { touchMoved(t); }};
    _listener->onEnded = {*this, "ended", [this](const Touch& t) { touchEnded(t); }};
    _listener->onCancelled = {*this, "cancelled", [this](const Touch& t) { touchCancelled(t); }};
    addTouchListener(_listener);
}

void EditBox::setTouchEnabled(bool on) {
    // The widget's own flag stays off, as the constructor left it; switching that on would bring
    // the touch group back in.
    _listener->setEnabled(on);
}

bool EditBox::began(const Touch& touch) {
    // Declining here means touchBegan never runs for the touch.
    if (!isEnabledInTree() || !hits(touch.location)) return false;
    touchBegan(touch);
    return true;
}

}  // namespace engine::ui
