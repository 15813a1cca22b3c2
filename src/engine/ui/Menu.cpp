/*
 * Turns touches into presses on toggle items: began finds the item under the finger and holds it,
 * moved shows it pressed while the finger is over it, and ended activates it if the finger lifts
 * there. The held item is a weak pointer between these calls, so one destroyed in mid-touch is
 * simply dropped.
 */
#include "engine/ui/Menu.h"

namespace engine::ui {

Menu::Menu() : _listener(TouchListener::create()) {
    _listener->setSwallows(true);
    _listener->onBegan = {*this, "began", [this](const Touch& t) { return began(t); }};
    _listener->onMoved = {*this, "moved", [this](const Touch& t) { moved(t); }};
    _listener->onEnded = {*this, "ended", [this](const Touch& t) { ended(t); }};
    _listener->onCancelled = {*this, "cancelled", [this](const Touch& t) { cancelled(t); }};
    addTouchListener(_listener);
}

void Menu::addItem(const std::shared_ptr<MenuItemToggle>& item, int z, int tag) {
    if (tag != -1) item->setTag(tag);
    _items.push_back(item);
    addChild(item, z);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts one padding short because n items have n - 1 gaps. Heights 20 and 30 with padding 10
    // give 60, so the centres land at 20 and -15.
    float height = -padding;
    for (auto& item : _items)
        height += item->boundingBox().size.height + padding;
    float y = height / 2;
    for (auto& item : _items) {
        const float h = item->boundingBox().size.height;
        item->setPosition({0, y - h / 2});
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (auto& item : _items)
        width += item->boundingBox().size.width + padding;
    float x = -width / 2;
    for (auto& item : _items) {
        const float w = item->boundingBox().size.width;
        item->setPosition({x + w / 2, 0});
        x += w + padding;
    }
}

void Menu::setTouchEnabled(bool on) {
    _listener->setEnabled(on);
    // Lets go of a held item, which could otherwise stay drawn as pressed.
    if (!on) cancelled({});
}

std::shared_ptr<MenuItemToggle> Menu::itemAt(Vec2 world) const {
    // Goes backwards, so where items overlap the one added last gets the touch.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const auto& item = *it;
        if (item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

bool Menu::began(const Touch& touch) {
    auto item = itemAt(touch.location);
    if (!item) return false;
    _held = item;
    item->setHeld(true);
    return true;
}

void Menu::moved(const Touch& touch) {
    auto held = _held.lock();
    if (held) held->setHeld(held->hitTest(touch.location));
}

void Menu::ended(const Touch& touch) {
    auto held = _held.lock();
    // The hold is cleared before activate, so the handler runs with the menu holding nothing.
    _held.reset();
    if (!held) return;
    held->setHeld(false);
    if (held->hitTest(touch.location) && held->isEnabled()) held->activate();
}

void Menu::cancelled(const Touch& /*touch*/) {
    if (auto held = _held.lock()) held->setHeld(false);
    _held.reset();
}

}  // namespace engine::ui
