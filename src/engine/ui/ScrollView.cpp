/*
 * Feeds touches, the wheel and scheduled time into a ScrollMotion and mirrors the result on the
 * inner container. The motion holds the position and inner size that count; syncInner copies them
 * to the node, also before the listener hears an event. A touch stops the motion, moves past a
 * threshold drag it, and the release hands over a smoothed speed that stepMotion plays out.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace engine::ui {

namespace {

// A finger's speed is smoothed over the last moves with this weight for the newest one.
constexpr float kVelocityWeight = 0.6F;

}  // namespace

ScrollView::ScrollView() : _inner(Layout::create()) {
    setTouchEnabled(true);
    setAnchorPoint({0, 0});
    setClippingEnabled(true);
    _inner->setPartOfOwner(true);
    _inner->setAnchorPoint({0, 0});
    addChild(_inner);
    _motion.setListener([this](ScrollEvent e) { onScrollEvent(e); });
}

void ScrollView::onEnter() {
    Layout::onEnter();
    schedule({*this, "scroll", [this](double dt) { stepMotion(dt); }});
}

void ScrollView::stepMotion(double seconds) {
    // moving() is true outside the edges, so without the _dragging test the spring would pull
    // against the finger.
    if (_dragging || !_motion.moving()) return;
    _motion.step(static_cast<float>(seconds));
    syncInner();
}

void ScrollView::onScrollEvent(ScrollEvent event) {
    syncInner();
    if (_events) _events(*this, event);
}

// Only differences are written, so a second call after an event costs no more than the
// comparisons.
void ScrollView::syncInner() {
    if (_inner->position() != _motion.position()) _inner->setPosition(_motion.position());
    if (_inner->contentSize() != _motion.innerSize()) _inner->setContentSize(_motion.innerSize());
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    _motion.setViewSize(size);
    syncInner();
}

// A resize sends no event, so the node has to be synced here.
void ScrollView::setInnerContainerSize(Size size) {
    _motion.setInnerSize(size);
    syncInner();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    _motion.setPosition(position);
    syncInner();
}

void ScrollView::jumpToPercentVertical(float percent) {
    _motion.jumpToPercentVertical(percent);
    syncInner();
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    _motion.jumpToPercentHorizontal(percent);
    syncInner();
}
void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    _motion.jumpToPercentBoth(percent);
    syncInner();
}
// With a positive time nothing moves yet: the motion keeps the target and stepMotion carries it
// out.
void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    _motion.scrollToPercentVertical(percent, seconds, attenuated);
    syncInner();
}
void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    _motion.scrollToPercentHorizontal(percent, seconds, attenuated);
    syncInner();
}
void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    _motion.scrollToPercentBoth(percent, seconds, attenuated);
    syncInner();
}

std::vector<std::shared_ptr<Widget>> ScrollView::widgets() const {
    return _inner->widgets();
}

Vec2 ScrollView::localDelta(const Touch& touch) const {
    return convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previous);
}

void ScrollView::touchBegan(const Touch& touch) {
    _motion.hold();
    _dragging = false;
    _dragged = false;
    _velocity = {};
    Layout::touchBegan(touch);
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!_dragging && wantsDrag(touch)) _dragging = true;
    if (_dragging) {
        const Vec2 delta = localDelta(touch);
        // release takes units a second, hence the factor 60 on a move's delta. From rest, moves of
        // 5 give 180, then 252, and approach 300.
        _velocity = _velocity * (1 - kVelocityWeight) + delta * (kVelocityWeight * 60);
        _motion.drag(delta);
        syncInner();
    }
    Layout::touchMoved(touch);
}

void ScrollView::touchEnded(const Touch& touch) {
    // Set before Layout::touchEnded, so that isTap still denies a tap once _dragging is cleared. A
    // touch that did not drag is released without speed, which still lets overscrolled content
    // spring back.
    _dragged = _dragging;
    _dragging = false;
    _motion.release(_dragged ? _velocity : Vec2{});
    Layout::touchEnded(touch);
}

bool ScrollView::isTap(const Touch& touch) const {
    // Asked before the end of the touch is handled (while dragging) and after it (dragged).
    return !_dragging && !_dragged && Layout::isTap(touch);
}

void ScrollView::touchCancelled(const Touch& touch) {
    _dragging = false;
    _motion.release({});
    Layout::touchCancelled(touch);
}

// Measured from the start of the touch, so small moves add up. Movement across the scroll
// direction does not count: (30, 4) is no drag for a vertical view.
bool ScrollView::wantsDrag(const Touch& touch) const {
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start);
    switch (_motion.direction()) {
        case ScrollDirection::Vertical:
            return std::abs(moved.y) >= kDragThreshold;
        case ScrollDirection::Horizontal:
            return std::abs(moved.x) >= kDragThreshold;
        case ScrollDirection::Both:
            return moved.length() >= kDragThreshold;
        case ScrollDirection::None:
            return false;
    }
    return false;
}

// Joins a touch already under way. The whole distance since its start is applied at once, and the
// speed is left at zero so that this catch-up does not count towards a fling.
void ScrollView::takeDrag(const Touch& touch) {
    _motion.hold();
    _dragging = true;
    _velocity = {};
    // The content catches up with the finger and follows it from here.
    _motion.drag(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start));
    syncInner();
    Layout::touchMoved(touch);
}

bool ScrollView::scrollByWheel(Vec2 delta) {
    const Size view = contentSize(), inner = innerContainerSize();
    const bool canX = inner.width > view.width &&
                      (direction() == ScrollDirection::Horizontal || direction() == ScrollDirection::Both);
    const bool canY = inner.height > view.height &&
                      (direction() == ScrollDirection::Vertical || direction() == ScrollDirection::Both);
    if (!canX && !canY) return false;
    // The delta is in design units. Turned towards the user, the wheel shows what lies further down.
    Vec2 step{canX ? -delta.x : 0, canY ? -delta.y : 0};
    // A purely sideways wheel drives a view that can scroll only vertically: (30, 0) gives a step
    // of (0, -30).
    if (!canX && canY && delta.y == 0) step.y = -delta.x;
    // setPosition clamps, so the wheel stops at the edges, and it ends a glide or timed scroll.
    // The result is true even when the content was already at the edge.
    _motion.setPosition(_motion.position() + step);
    syncInner();
    return true;
}

// The position comes last because it is clamped against the inner size. The cast needs copy to be
// a ScrollView, as makeEmpty creates.
void ScrollView::copyStateTo(Widget& copy) const {
    auto& view = static_cast<ScrollView&>(copy);
    Layout::copyStateTo(copy);
    view.setDirection(direction());
    view.setBounceEnabled(isBounceEnabled());
    view.setInnerContainerSize(innerContainerSize());
    view.setInnerContainerPosition(innerContainerPosition());
}

}  // namespace engine::ui
