/*
 * Shows a menu item as one of two pictures, normal or pressed, taken from its current state.
 * Changes of state or hold pass through refresh, which sets both pictures and makes one visible.
 */
#include "engine/ui/MenuItemToggle.h"

#include <algorithm>

namespace engine::ui {

MenuItemToggle::MenuItemToggle() {
    setAnchorPoint({0.5F, 0.5F});
}

std::shared_ptr<MenuItemToggle> MenuItemToggle::create(std::vector<State> states, Handler handler) {
    auto item = std::make_shared<MenuItemToggle>();
    item->_states = std::move(states);
    item->_handler = std::move(handler);
    item->refresh();
    return item;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (_states.empty()) return;
    _index = std::clamp(index, 0, stateCount() - 1);
    refresh();
}

void MenuItemToggle::setHeld(bool held) {
    _held = held;
    refresh();
}

void MenuItemToggle::activate() {
    if (!_enabled || _states.empty()) return;
    // The index moves on, wrapping round, before the handler runs: with 2 states, 1 goes to 0, and
    // the handler reads 0.
    setSelectedIndex((_index + 1) % stateCount());
    // Keeps the item alive until the handler returns, even if the handler takes it out of its
    // menu.
    auto self = shared_from_this();
    if (_handler) _handler(*this);
}

const std::string& MenuItemToggle::shownPicture() const {
    static const std::string none;
    if (_states.empty()) return none;
    const State& s = _states[static_cast<std::size_t>(_index)];
    return _held && !s.pressed.empty() ? s.pressed : s.normal;
}

void MenuItemToggle::refresh() {
    if (_states.empty()) return;
    const State& s = _states[static_cast<std::size_t>(_index)];
    _normal.set(*this, s.normal, std::nullopt);
    _pressed.set(*this, s.pressed, std::nullopt);
    // The normal picture gives the size in either case, so pressing does not change the item's
    // box.
    setContentSize(_normal.naturalSize());
    const bool showPressed = _held && !_pressed.empty();
    _normal.setVisible(!showPressed);
    _pressed.setVisible(showPressed);
    markDirty();
}

}  // namespace engine::ui
