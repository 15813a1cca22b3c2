/*
 * Keeps the inner container's place as plain numbers and reports moves to one listener. The place
 * is the container's lower-left corner, so the least y shows the top and y 0 the bottom. Jumps,
 * drags and steps go through moveTo, which sends the events, while a resize writes the position
 * directly and sends none. In step a timed scroll comes before a glide, and a glide before the
 * spring-back.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Past an edge a drag moves the content half as far as the finger.
constexpr float kEdgeResistance = 0.5F;
// A glide loses this share of its speed each second, and stops below the least speed.
constexpr float kGlideKeptPerSecond = 0.04F;
constexpr float kLeastGlideSpeed = 8;
// A spring-back closes this share of the distance each second, and snaps home within the last bit.
constexpr float kSpringRate = 14;
constexpr float kSnap = 0.5F;

// std::clamp would pass a NaN through, and it would then reach the position.
float clampPercent(float p) {
    return std::isnan(p) ? 0 : std::clamp(p, 0.0F, 100.0F);
}

}  // namespace

void ScrollMotion::setViewSize(Size view) {
    _view = view;
    setInnerSize(_inner);
}

void ScrollMotion::setInnerSize(Size inner) {
    // With view height 100, inner height 200 and y -100 (top shown) this is 0; growing to 300 then
    // gives y -200, the top again.
    const float topOffset = _position.y + _inner.height - _view.height;
    _inner = {std::max(inner.width, _view.width), std::max(inner.height, _view.height)};
    // The content keeps its top edge where it was, as a list that grows at its end expects.
    _position = clamp({_position.x, _view.height - _inner.height + topOffset});
    // A timed target was worked out for the old range, so it is dropped.
    _timed.reset();
    _gliding = false;
}

Vec2 ScrollMotion::lowest() const {
    return {_view.width - _inner.width, _view.height - _inner.height};
}

// std::clamp needs a low bound no higher than the high one, hence the min with 0.
Vec2 ScrollMotion::clamp(Vec2 p) const {
    Vec2 low = lowest();
    return {std::clamp(p.x, std::min(low.x, 0.0F), 0.0F), std::clamp(p.y, std::min(low.y, 0.0F), 0.0F)};
}

void ScrollMotion::setPosition(Vec2 position) {
    _timed.reset();
    _gliding = false;
    moveTo(clamp(position));
}

// With a lowest y of -300, y -75 gives 225 / 300, so 75. Content that fits has no range to divide
// by and reads 0.
float ScrollMotion::percentVertical() const {
    const float low = lowest().y;
    return low >= 0 ? 0 : clampPercent((_position.y - low) / -low * 100);
}

float ScrollMotion::percentHorizontal() const {
    const float low = lowest().x;
    return low >= 0 ? 0 : clampPercent(_position.x / low * 100);
}

// An axis without a per cent keeps its place, except that the clamp pulls in an overscroll. With a
// lowest y of -300, 25 per cent gives -225.
Vec2 ScrollMotion::targetFor(std::optional<float> vertical, std::optional<float> horizontal) const {
    Vec2 low = lowest();
    Vec2 target = _position;
    if (vertical) target.y = low.y - low.y * clampPercent(*vertical) / 100;
    if (horizontal) target.x = low.x * clampPercent(*horizontal) / 100;
    return clamp(target);
}

void ScrollMotion::jumpToPercentVertical(float percent) {
    setPosition(targetFor(percent, std::nullopt));
}
void ScrollMotion::jumpToPercentHorizontal(float percent) {
    setPosition(targetFor(std::nullopt, percent));
}
void ScrollMotion::jumpToPercentBoth(Vec2 percent) {
    setPosition(targetFor(percent.y, percent.x));
}

void ScrollMotion::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    scrollTo(targetFor(percent, std::nullopt), seconds, attenuated);
}
void ScrollMotion::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    scrollTo(targetFor(std::nullopt, percent), seconds, attenuated);
}
void ScrollMotion::scrollToPercentBoth(Vec2 percent, float seconds, bool attenuated) {
    scrollTo(targetFor(percent.y, percent.x), seconds, attenuated);
}

void ScrollMotion::scrollTo(Vec2 target, float seconds, bool attenuated) {
    _gliding = false;
    // No time means a jump, which also keeps step from dividing by a zero duration.
    if (seconds <= 0) {
        setPosition(target);
        return;
    }
    _timed = Timed{_position, target, seconds, 0, attenuated};
}

void ScrollMotion::drag(Vec2 delta) {
    _timed.reset();
    _gliding = false;
    if (!horizontal()) delta.x = 0;
    if (!vertical()) delta.y = 0;
    Vec2 next = _position + delta;
    if (!_bounce) {
        next = clamp(next);
    } else {
        // Past an edge the content follows the finger with resistance.
        Vec2 inside = clamp(next);
        next = inside + (next - inside) * kEdgeResistance;
        // Once outside, only the new delta is halved. Halving the whole excess again would pull
        // the content back: at y 10 a delta of 4 would give 7, where this gives 12.
        Vec2 was = clamp(_position);
        if (_position.x != was.x) next.x = _position.x + delta.x * kEdgeResistance;
        if (_position.y != was.y) next.y = _position.y + delta.y * kEdgeResistance;
    }
    moveTo(next);
}

void ScrollMotion::release(Vec2 velocity) {
    if (!horizontal()) velocity.x = 0;
    if (!vertical()) velocity.y = 0;
    _velocity = outside() ? Vec2{} : velocity;
    _gliding = _velocity.length() >= kLeastGlideSpeed;
}

void ScrollMotion::hold() {
    _timed.reset();
    _gliding = false;
}

void ScrollMotion::step(float seconds) {
    if (seconds <= 0) return;
    if (_timed) {
        Timed& t = *_timed;
        t.elapsed += seconds;
        float k = std::min(1.0F, t.elapsed / t.duration);
        // The attenuated curve is cubic: half the time covers 0.875 of the way.
        float eased = t.attenuated ? 1 - std::pow(1 - k, 3.0F) : k;
        // Copied because t refers into _timed, which is reset before moveTo so that a listener can
        // start a new scroll from the event.
        Vec2 to = t.to;
        Vec2 p = t.from + (t.to - t.from) * eased;
        if (k >= 1) _timed.reset();
        moveTo(k >= 1 ? to : p);
        return;
    }
    if (_gliding) {
        Vec2 next = _position + _velocity * seconds;
        // The power makes the decay independent of the step length: 4 per cent of the speed is
        // left after a second, however it is divided.
        _velocity = _velocity * std::pow(kGlideKeptPerSecond, seconds);
        if (_velocity.length() < kLeastGlideSpeed) _gliding = false;
        // outside() looks at the place before this step, so a bouncing glide runs past the edge
        // and ends one step later.
        if (!_bounce || outside()) {
            Vec2 inside = clamp(next);
            if (!_bounce) {
                if (inside != next) _gliding = false;
                next = inside;
            } else {
                _gliding = false;  // the spring takes over from here
            }
        }
        moveTo(next);
        return;
    }
    if (outside()) {
        Vec2 home = clamp(_position);
        // The cap keeps a long step from overshooting: from 1/14 second up it lands home.
        Vec2 next = _position + (home - _position) * std::min(1.0F, seconds * kSpringRate);
        if ((home - next).length() > kSnap) {
            moveTo(next);
            return;
        }
        const Vec2 from = _position;
        moveTo(home);
        if (from.y < home.y) emit(ScrollEvent::BounceTop);
        if (from.y > home.y) emit(ScrollEvent::BounceBottom);
        if (from.x < home.x) emit(ScrollEvent::BounceRight);
        if (from.x > home.x) emit(ScrollEvent::BounceLeft);
    }
}

// Edge events mark an arrival, so springing home does not repeat them: an overscrolled place
// already counts as at the edge. Content that fits an axis sends no edge event for it.
void ScrollMotion::moveTo(Vec2 p) {
    if (p == _position) return;
    Vec2 low = lowest();
    const bool wasTop = _position.y <= low.y, wasBottom = _position.y >= 0;
    const bool wasLeft = _position.x >= 0, wasRight = _position.x <= low.x;
    _position = p;
    emit(ScrollEvent::Scrolling);
    if (vertical() && low.y < 0) {
        if (!wasTop && p.y <= low.y) emit(ScrollEvent::ScrollToTop);
        if (!wasBottom && p.y >= 0) emit(ScrollEvent::ScrollToBottom);
    }
    if (horizontal() && low.x < 0) {
        if (!wasLeft && p.x >= 0) emit(ScrollEvent::ScrollToLeft);
        if (!wasRight && p.x <= low.x) emit(ScrollEvent::ScrollToRight);
    }
}

}  // namespace engine::ui
