/*
 * Keeps the item vector in step with the scroll view's inner container: an inserted item goes into
 * both, and a removed one leaves both. Changes to the items, the margin, the gravity or the size
 * end in refreshView, which measures the items, sizes the inner container and then places them.
 * Taps arrive by two routes, touchEnded for the list itself and childTapped for a widget inside an
 * item, and both meet in select.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

ListView::ListView() {
    setBounceEnabled(true);
}

void ListView::pushBackItem(const WidgetPtr& item) {
    insertItem(item, static_cast<int>(_items.size()));
}

void ListView::insertItem(const WidgetPtr& item, int index) {
    if (!item) return;
    // An index outside the list is pulled to the nearer end: with 3 items, -1 becomes 0 and 9
    // becomes 3, which appends.
    index = std::clamp(index, 0, static_cast<int>(_items.size()));
    _items.insert(_items.begin() + index, item);
    innerContainer()->addChild(item);
    refreshView();
}

void ListView::removeItem(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    _items[static_cast<std::size_t>(index)]->removeFromParent();
    _items.erase(_items.begin() + index);
    if (_selected >= static_cast<int>(_items.size())) _selected = -1;
    refreshView();
}

void ListView::removeLastItem() {
    // On an empty list this passes -1, which removeItem turns away.
    removeItem(static_cast<int>(_items.size()) - 1);
}

void ListView::removeAllItems() {
    for (auto& item : _items)
        item->removeFromParent();
    _items.clear();
    _selected = -1;
    refreshView();
}

void ListView::pushBackDefaultItem() {
    // A clone goes in, so the model stays out of the list and can serve again.
    if (_model) pushBackItem(_model->clone());
}

WidgetPtr ListView::item(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<std::size_t>(index)];
}

int ListView::index(const Widget& item) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].get() == &item) return static_cast<int>(i);
    return -1;
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    refreshView();
}

void ListView::setGravity(Placement gravity) {
    _gravity = gravity;
    refreshView();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::refreshView() {
    const bool across = direction() == ScrollDirection::Horizontal;
    const Size view = contentSize();
    float total = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Size s = _items[i]->boundingBox().size;
        total += (across ? s.width : s.height) + (i > 0 ? _margin : 0);
    }
    setInnerContainerSize(across ? Size{total, view.height} : Size{view.width, total});
    // Read back after the set, since the cursor must start from the height the container really
    // has. Items 40 and 60 high, 10 apart, total 110; in a container of that height the first box
    // spans 70 to 110 and the second 0 to 60.
    const Size inner = innerContainerSize();
    // From the top (or the left): each item's box starts where the one before ended, plus the margin.
    float cursor = across ? 0 : inner.height;
    for (auto& item : _items) {
        const Size s = item->boundingBox().size;
        const Vec2 a = item->anchorPoint();
        if (across) {
            float y = _gravity.v == VAlign::Top      ? inner.height - s.height
                      : _gravity.v == VAlign::Bottom ? 0
                                                     : (inner.height - s.height) / 2;
            item->setPosition({cursor + a.x * s.width, y + a.y * s.height});
            cursor += s.width + _margin;
        } else {
            float x = _gravity.h == HAlign::Left    ? 0
                      : _gravity.h == HAlign::Right ? inner.width - s.width
                                                    : (inner.width - s.width) / 2;
            // The cursor marks the box's top edge, so the lower edge is one height below it.
            // Adding the anchor's share of the size turns that corner into the position of the
            // anchor point, which setPosition takes.
            item->setPosition({x + a.x * s.width, cursor - s.height + a.y * s.height});
            cursor -= s.height + _margin;
        }
    }
}

void ListView::touchEnded(const Touch& touch) {
    // Asked before the base class ends the touch, so that its handling cannot change the answer.
    const bool tapped = isTap(touch);
    ScrollView::touchEnded(touch);
    if (!tapped) return;
    // Where a negative margin makes items overlap, the earlier one takes the tap.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->hits(touch.location)) {
            select(static_cast<int>(i));
            return;
        }
    }
}

void ListView::childTapped(Widget& child, const Touch& /*touch*/) {
    // The item is the child's ancestor (or the child itself) that the inner container holds.
    const Node* inner = innerContainer().get();
    const Node* n = &child;
    // A child from outside the inner container runs off the top of the tree and selects nothing.
    while (n != nullptr && n->parent() != inner)
        n = n->parent();
    if (n == nullptr) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == n) {
            select(static_cast<int>(i));
            return;
        }
    }
}

void ListView::select(int index) {
    // Stored before the call, so a listener that reads selectedIndex gets the new index. Tapping
    // the selected item again calls the listener again.
    _selected = index;
    if (_selectListener) _selectListener(*this, index);
}

void ListView::copyStateTo(Widget& copy) const {
    auto& list = static_cast<ListView&>(copy);
    list._margin = _margin;
    list._gravity = _gravity;
    list._model = _model ? _model->clone() : nullptr;
    ScrollView::copyStateTo(copy);
}

}  // namespace engine::ui
