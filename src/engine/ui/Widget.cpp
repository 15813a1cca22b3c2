/*
 * Flag setters store a state, then mark the node dirty or call updateLook, which subclasses
 * override. A touch arrives from TouchGroup as began, moves, then ended or cancelled, and each
 * step updates the stored position and the highlight before the listener hears of it. find and
 * clone go down through widgets(), so a part of its owner stays out of both, while the upward
 * walks pass through plain nodes too.
 */
#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include "base/Diagnostics.h"

namespace engine::ui {

Widget::Widget() {
    setCascadeOpacity(true);
}

void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Enabling again does not bring the highlight back; that takes a new touch event.
    if (!enabled) setHighlighted(false);
    markDirty();
}

bool Widget::isEnabledInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent()) {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w != nullptr && !w->_enabled) return false;
    }
    return true;
}

void Widget::setVisible(bool visible) {
    _shown = visible;
    markDirty();
}

void Widget::setBright(bool bright) {
    if (_bright == bright) return;
    _bright = bright;
    updateLook();
}

void Widget::setFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    updateLook();
}

void Widget::setHighlighted(bool on) {
    if (_highlighted == on) return;
    _highlighted = on;
    updateLook();
}

void Widget::fire(TouchEventType type) {
    if (_touchListener) _touchListener(*this, type);
}

void Widget::touchBegan(const Touch& touch) {
    _touchStart = touch.location;
    _touchEnd = touch.location;
    setHighlighted(true);
    fire(TouchEventType::Began);
}

void Widget::touchMoved(const Touch& touch) {
    _touchEnd = touch.location;
    // The pressed look goes when the finger slides off and returns when it slides back on.
    setHighlighted(hits(touch.location));
    fire(TouchEventType::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    _touchEnd = touch.location;
    // Decided before any listener runs, since a listener may move or remove the widget and change
    // what it hits.
    const bool tapped = isTap(touch);
    setHighlighted(false);
    // Keep this widget alive through listeners that remove it.
    auto self = std::static_pointer_cast<Widget>(shared_from_this());
    fire(TouchEventType::Ended);
    if (tapped && _tapListener) _tapListener();
}

void Widget::touchCancelled(const Touch& touch) {
    _touchEnd = touch.location;
    setHighlighted(false);
    fire(TouchEventType::Cancelled);
}

std::vector<std::shared_ptr<Widget>> Widget::widgets() const {
    std::vector<std::shared_ptr<Widget>> out;
    for (auto& child : children())
        if (auto w = std::dynamic_pointer_cast<Widget>(child); w && !w->_part) out.push_back(std::move(w));
    return out;
}

std::shared_ptr<Widget> Widget::find(std::string_view name) const {
    for (auto& w : widgets()) {
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (w->name() == name) return w;
        if (auto below = w->find(name)) return below;
    }
    return nullptr;
}

void Widget::reportMissing(std::string_view name, bool wrongType) const {
    std::string layout;
    // Climbs to the nearest widget with a layout path, normally the root of the loaded layout;
    // without one, this widget's own name stands in.
    for (const Node* n = this; n != nullptr && layout.empty(); n = n->parent())
        if (const auto* w = dynamic_cast<const Widget*>(n)) layout = w->_layoutPath;
    if (layout.empty()) layout = this->name().empty() ? std::string("(unnamed widget)") : this->name();
    base::reportProblem(base::Problem::MissingWidget, fmt::format("layout {} has {} widget \"{}\"", layout,
                                                                  wrongType ? "another kind of" : "no", name));
}

void Widget::copyStateTo(Widget& copy) const {
    copy.setName(name());
    copy.setTag(tag());
    copy.setPosition(position());
    copy.setAnchorPoint(anchorPoint());
    copy.setContentSize(contentSize());
    copy.setScale(scaleX(), scaleY());
    copy.setRotation(rotation());
    copy.setLocalZOrder(localZOrder());
    copy.setColor(color());
    copy.setOpacity(opacity());
    copy.setCascadeColor(cascadesColor());
    copy.setCascadeOpacity(cascadesOpacity());
    copy.setClipsChildren(clipsChildren());
    // Written straight to the fields so that the look is rebuilt once, at the end. Listeners and
    // the highlight are not copied.
    copy._enabled = _enabled;
    copy._shown = _shown;
    copy._touchable = _touchable;
    copy._bright = _bright;
    copy._focused = _focused;
    copy._layoutPath = _layoutPath;
    copy.updateLook();
}

std::shared_ptr<Widget> Widget::clone() const {
    auto copy = makeEmpty();
    copyStateTo(*copy);
    // Each child's clone already carries its z order, which addChildWidget reads when it inserts
    // the child.
    for (auto& w : widgets())
        copy->addChildWidget(w->clone());
    return copy;
}

}  // namespace engine::ui
