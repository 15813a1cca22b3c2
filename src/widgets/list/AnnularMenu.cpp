/*
 * Turns placed widgets round a ring of slots taken from their first positions. create() records
 * where each widget stands; from then on only the slot numbers in _slotOf change, and turn() or
 * jumpTo() brings each widget to the place its new number names. turn() animates and holds _lock
 * until its own timed action clears it, so the menu must be in a running tree; moves and releases
 * of the finger do nothing meanwhile. Depth follows scale and is sorted again after each change of
 * places.
 */
#include "widgets/list/AnnularMenu.h"

#include <algorithm>

#include "engine/action/Actions.h"

namespace widgets {
namespace {

constexpr double kTurnSeconds = 0.2;
constexpr double kLockSeconds = 0.4;
constexpr float kDragToTurn = 20;
constexpr int kTintedItems = 12;
constexpr engine::Color3 kAble{255, 255, 255};
constexpr engine::Color3 kDisabled{150, 150, 150};

}  // namespace

std::shared_ptr<AnnularMenu> AnnularMenu::create(std::vector<WidgetPtr> items, engine::Size size) {
    auto menu = std::make_shared<AnnularMenu>();
    menu->_items = std::move(items);
    int n = 0;
    for (const auto& item : menu->_items) {
        // An item's tint, the grey of one not yet reached, reaches the picture that it draws.
        item->setCascadeColor(true);
        menu->_slots.push_back({item->scaleX(), item->position().x, item->position().y, item->localZOrder()});
        menu->_slotOf[item.get()] = ++n;
    }
    menu->setContentSize(size);
    menu->sortOnDepth();
    return menu;
}

const AnnularMenu::Slot& AnnularMenu::step(const WidgetPtr& item, bool forward) {
    // Slot numbers run from 1. With 5 slots, forward takes 5 to 5 % 5 + 1 = 1, and back takes 1 to
    // (1 + 5 - 2) % 5 + 1 = 5; adding the count first keeps the remainder from going negative.
    // at() throws for a widget that the menu does not hold.
    const int count = static_cast<int>(_slots.size());
    int& at = _slotOf.at(item.get());
    at = forward ? (at % count) + 1 : ((at + count - 2) % count) + 1;
    return _slots[static_cast<std::size_t>(at - 1)];
}

const AnnularMenu::Slot& AnnularMenu::getItemNextStatus(const WidgetPtr& item) {
    return step(item, true);
}

const AnnularMenu::Slot& AnnularMenu::getItemPrevStatus(const WidgetPtr& item) {
    return step(item, false);
}

bool AnnularMenu::turn(bool forward) {
    using namespace engine::action;
    if (_lock) return false;
    _lock = true;
    for (const auto& item : _items) {
        const Slot& to = step(item, forward);
        item->runAction(spawn({scaleTo(kTurnSeconds, to.scale), moveTo(kTurnSeconds, {to.positionX, to.positionY})}));
    }
    // The wait outlasts the 0.2 s movement, so the depth sort reads the final scales and not those
    // of widgets still on their way.
    runAction(sequence({delay(kLockSeconds), call([](engine::Node& node) {
                            auto& menu = static_cast<AnnularMenu&>(node);
                            menu._lock = false;
                            menu.sortOnDepth();
                        })}));
    return true;
}

void AnnularMenu::jumpTo(const WidgetPtr& item, int slot) {
    auto found = _slotOf.find(item.get());
    if (found == _slotOf.end()) return;
    // Takes the plain difference, not the shorter way round: from slot 1 to slot 5 of 5 is four
    // steps forward. Every widget takes each step, so their order on the ring is kept.
    const int d = slot - found->second;
    for (int i = 0; i < std::abs(d); ++i) {
        for (const auto& each : _items) {
            const Slot& to = step(each, d > 0);
            each->setScale(to.scale);
            each->setPosition({to.positionX, to.positionY});
        }
    }
    sortOnDepth();
}

void AnnularMenu::sortOnDepth() {
    std::vector<WidgetPtr> order = _items;
    std::stable_sort(order.begin(), order.end(),
                     [](const WidgetPtr& a, const WidgetPtr& b) { return a->scaleX() < b->scaleX(); });
    int z = 0;
    for (const auto& item : order)
        item->setLocalZOrder(++z);
}

void AnnularMenu::setAbleById(int n) {
    if (auto item = getItem(n)) item->setColor(kAble);
}

void AnnularMenu::setDisableById(int n) {
    if (auto item = getItem(n)) item->setColor(kDisabled);
}

void AnnularMenu::updateClickAble(int n) {
    for (int i = 1; i <= kTintedItems; ++i) {
        // A list shorter than twelve has no widget for the higher numbers, which are passed over.
        if (!getItem(i)) continue;
        if (i <= n)
            setAbleById(i);
        else
            setDisableById(i);
    }
}

AnnularMenu::WidgetPtr AnnularMenu::getItem(int n) const {
    if (n < 1 || n > static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<std::size_t>(n - 1)];
}

int AnnularMenu::slotOf(const WidgetPtr& item) const {
    auto found = _slotOf.find(item.get());
    // Slots count from 1, so 0 can stand for a widget that is not in the menu.
    return found == _slotOf.end() ? 0 : found->second;
}

void AnnularMenu::handleTouchBegan(float x, float y) {
    _touchDown = true;
    _touchStart = _touchCurrent = {x, y};
}

void AnnularMenu::handleTouchMoved(float x, float y, const std::function<void(bool)>& onTurn) {
    if (!_touchDown || _lock) return;
    _touchCurrent = {x, y};
    // The start stays where the finger went down, so a drag held away turns again after each lock.
    if (_touchCurrent.x - _touchStart.x > kDragToTurn) {
        if (turn(true) && onTurn) onTurn(true);
    } else if (_touchCurrent.x - _touchStart.x < -kDragToTurn) {
        if (turn(false) && onTurn) onTurn(false);
    }
}

void AnnularMenu::handleTouchEnded(float x, float y, const std::function<void(int)>& onPick) {
    if (_lock) return;
    _touchDown = false;
    WidgetPtr picked;
    for (const auto& item : _items) {
        const engine::Size size = item->contentSize();
        const engine::Vec2 at = item->position();
        // The position counts as the middle of the bottom edge: a widget 100 wide and 150 high at
        // (480, 200) is hit for x from 430 to 530 and y from 200 to 350.
        const bool hit =
            x >= at.x - size.width / 2 && x <= at.x + size.width / 2 && y >= at.y && y <= at.y + size.height;
        if (hit && (!picked || item->localZOrder() > picked->localZOrder())) picked = item;
    }
    if (picked && onPick) onPick(picked->tag());
}

void AnnularMenu::clean() {
    _lock = false;
}

}  // namespace widgets
