#include "engine/ui/TouchGroup.h"

namespace engine::ui {

namespace {

// Whether a plain node between a widget and one of its child widgets (a view's inner container) is hidden.
bool hiddenBetween(const Widget& above, const Widget& child) {
    for (const Node* n = child.parent(); n != nullptr && n != &above; n = n->parent())
        if (!n->isVisible()) return true;
    return false;
}

// The topmost widget under the point. A disabled widget and everything below it take no touch. A hidden one
// (by its own flag or by its node's) hides what lies below it, so a hidden panel's buttons leave the touch to
// what is beneath; the hidden widget itself still takes it when it is touchable, which is how a window makes
// an invisible hit area.
WidgetPtr search(const WidgetPtr& widget, Vec2 world) {
    if (!widget->isEnabled()) return nullptr;
    if (widget->isDrawn()) {
        auto kids = widget->widgets();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (hiddenBetween(*widget, **it)) continue;
            if (auto hit = search(*it, world)) return hit;
        }
    }
    if (widget->isTouchEnabled() && widget->hits(world)) return widget;
    return nullptr;
}

}  // namespace

TouchGroup::TouchGroup() : _listener(TouchListener::create()) {
    // A layer over the whole design space, so that the wheel finds it anywhere.
    setContentSize(kDesignSize);
    _listener->onBegan = {*this, "began", [this](const Touch& t) { return began(t); }};
    _listener->onMoved = {*this, "moved", [this](const Touch& t) { moved(t); }};
    _listener->onEnded = {*this, "ended", [this](const Touch& t) { ended(t); }};
    _listener->onCancelled = {*this, "cancelled", [this](const Touch& t) { cancelled(t); }};
    _listener->onWheel = {*this, "wheel", [this](Vec2 at, Vec2 delta) { return wheel(at, delta); }};
    _listener->setSwallows(true);
    addTouchListener(_listener);
}

WidgetPtr TouchGroup::find(std::string_view name) const {
    for (auto& child : children()) {
        auto widget = std::dynamic_pointer_cast<Widget>(child);
        if (!widget) continue;
        if (widget->name() == name) return widget;
        if (auto below = widget->find(name)) return below;
    }
    return nullptr;
}

void TouchGroup::setTouchPriority(int priority) {
    _listener->setPriority(priority);
}
int TouchGroup::touchPriority() const {
    return _listener->priority();
}
void TouchGroup::setTouchEnabled(bool on) {
    _listener->setEnabled(on);
}
bool TouchGroup::isTouchEnabled() const {
    return _listener->isEnabled();
}

WidgetPtr TouchGroup::widgetAt(Vec2 world) const {
    auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto widget = std::dynamic_pointer_cast<Widget>(*it);
        if (!widget) continue;
        if (auto hit = search(widget, world)) return hit;
    }
    return nullptr;
}

bool TouchGroup::began(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    auto widget = widgetAt(touch.location);
    if (!widget) return false;
    _active[touch.id] = widget;
    widget->touchBegan(touch);
    return true;
}

void TouchGroup::moved(const Touch& touch) {
    auto it = _active.find(touch.id);
    if (it == _active.end()) return;
    auto widget = it->second.lock();
    if (!widget) return;
    // The nearest widget above that wants the drag takes it over.
    for (Node* n = widget->parent(); n != nullptr && n != this; n = n->parent()) {
        auto* above = dynamic_cast<Widget*>(n);
        if (above == nullptr || !above->isEnabled() || !above->wantsDrag(touch)) continue;
        auto keeper = std::static_pointer_cast<Widget>(above->shared_from_this());
        it->second = keeper;
        widget->touchCancelled(touch);
        keeper->takeDrag(touch);
        return;
    }
    widget->touchMoved(touch);
}

void TouchGroup::ended(const Touch& touch) {
    auto it = _active.find(touch.id);
    if (it == _active.end()) return;
    auto widget = it->second.lock();
    _active.erase(it);
    if (!widget) return;
    const bool tapped = widget->isTap(touch);
    widget->touchEnded(touch);
    if (!tapped) return;
    for (Node* n = widget->parent(); n != nullptr && n != this; n = n->parent())
        if (auto* above = dynamic_cast<Widget*>(n)) above->childTapped(*widget, touch);
}

void TouchGroup::cancelled(const Touch& touch) {
    auto it = _active.find(touch.id);
    if (it == _active.end()) return;
    auto widget = it->second.lock();
    _active.erase(it);
    if (widget) widget->touchCancelled(touch);
}

bool TouchGroup::wheel(Vec2 at, Vec2 delta) {
    if (!isVisibleInTree()) return false;
    auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto widget = std::dynamic_pointer_cast<Widget>(*it);
        if (!widget) continue;
        auto hit = search(widget, at);
        if (!hit) continue;
        // The innermost widget under the point that scrolls, or the nearest one above it.
        for (Node* n = hit.get(); n != nullptr && n != this; n = n->parent())
            if (auto* w = dynamic_cast<Widget*>(n); w != nullptr && w->scrollByWheel(delta)) return true;
        return false;
    }
    return false;
}

}  // namespace engine::ui
