#pragma once
// The arithmetic of a scroll view, apart from any node: where the inner container stands inside the view, how a
// drag moves it (past the edges with resistance when it bounces, clamped when it does not), how it glides after a
// release and springs back, and timed or immediate scrolls to a per cent. Per cents count from the top (and from
// the left): 0 shows the inner container's top edge, 100 its bottom edge.

#include <functional>
#include <optional>

#include "engine/scene/Vec2.h"
#include "engine/ui/LayoutSpec.h"

namespace engine::ui {

enum class ScrollEvent {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
};

class ScrollMotion {
public:
    using Listener = std::function<void(ScrollEvent)>;

    void setViewSize(Size view);
    // The inner container is never smaller than the view; a smaller size is raised to the view's.
    void setInnerSize(Size inner);
    [[nodiscard]] Size viewSize() const { return _view; }
    [[nodiscard]] Size innerSize() const { return _inner; }
    void setDirection(ScrollDirection direction) { _direction = direction; }
    [[nodiscard]] ScrollDirection direction() const { return _direction; }
    void setBounce(bool bounce) { _bounce = bounce; }
    [[nodiscard]] bool bounces() const { return _bounce; }
    void setListener(Listener listener) { _listener = std::move(listener); }

    // The inner container's lower-left corner in the view's space: x from view width − inner width up to 0,
    // y from view height − inner height (top shown) up to 0 (bottom shown).
    [[nodiscard]] Vec2 position() const { return _position; }
    // Moves the inner container at once, clamped to the edges; stops any glide or timed scroll.
    void setPosition(Vec2 position);
    [[nodiscard]] Vec2 lowest() const;  // the least x and y

    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBoth(Vec2 percent);
    // Moves there over `seconds`, slowing towards the end when `attenuated`.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBoth(Vec2 percent, float seconds, bool attenuated = true);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void scrollToTop(float seconds) { scrollToPercentVertical(0, seconds); }
    void scrollToBottom(float seconds) { scrollToPercentVertical(100, seconds); }
    [[nodiscard]] float percentVertical() const;
    [[nodiscard]] float percentHorizontal() const;

    // A finger moved the content by `delta` (view space); only the view's directions count.
    void drag(Vec2 delta);
    // The finger let go moving at `velocity` units a second: the content glides on, then springs back inside.
    void release(Vec2 velocity);
    // Stops a glide or scroll (a new touch began).
    void hold();
    // Advances a glide, a spring-back or a timed scroll.
    void step(float seconds);
    [[nodiscard]] bool moving() const { return _timed.has_value() || _gliding || outside(); }

private:
    struct Timed {
        Vec2 from, to;
        float duration = 0, elapsed = 0;
        bool attenuated = true;
    };

    [[nodiscard]] Vec2 clamp(Vec2 p) const;
    [[nodiscard]] bool outside() const { return clamp(_position) != _position; }
    [[nodiscard]] Vec2 targetFor(std::optional<float> vertical, std::optional<float> horizontal) const;
    void scrollTo(Vec2 target, float seconds, bool attenuated);
    void moveTo(Vec2 p);
    void emit(ScrollEvent e) const {
        if (_listener) _listener(e);
    }
    [[nodiscard]] bool vertical() const {
        return _direction == ScrollDirection::Vertical || _direction == ScrollDirection::Both;
    }
    [[nodiscard]] bool horizontal() const {
        return _direction == ScrollDirection::Horizontal || _direction == ScrollDirection::Both;
    }

    Size _view, _inner;
    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _bounce = true;
    Vec2 _position;
    Vec2 _velocity;
    bool _gliding = false;
    std::optional<Timed> _timed;
    Listener _listener;
};

}  // namespace engine::ui
