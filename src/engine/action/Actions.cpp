/*
 * Implements the actions behind the factory functions at the end, which wrap private classes in
 * shared pointers. A simple action notes the node's current values in start() and sets the node
 * from the progress in update(). Composites drive their children through start(), update() and
 * stop(), never through step(), so a child's own clock does not advance. start() must come before
 * update(), because several updates use the target unchecked. Actions hold the state of their run,
 * so one object must not run in two places at once.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::action {

namespace {

// At t = 1 the float sum may miss b slightly, which is why callers set the target value themselves
// once t reaches 1.
template <class T>
T lerp(T a, T b, double t) {
    return T(a + (b - a) * float(t));
}

// Rounds to the nearest whole value: 255 to 0 at t = 0.5 gives 128. The clamp is needed because
// eased progress can fall below 0: from 0 to 255 at -0.0877 gives -22, which the cast alone would
// wrap to 234.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, double t) {
    return std::uint8_t(std::clamp(std::lround(a + (double(b) - a) * t), 0L, 255L));
}

// An action over time whose look at progress t follows from values taken when it starts. At t = 1 it sets
// its exact target, never a sum that rounding might miss.
class Interval : public Action {
public:
    // A negative duration means an action that never ends, so negative seconds become 0 here.
    explicit Interval(double seconds) : Action(std::max(0.0, seconds)) {}
};

// A relative move fixes its end in start(), not when it is made, so within a sequence it counts
// from where the earlier children left the node.
class Move : public Interval {
public:
    Move(double s, Vec2 v, bool relative) : Interval(s), _value(v), _relative(relative) {}
    void start(Node& n) override {
        Action::start(n);
        _from = n.position();
        _to = _relative ? _from + _value : _value;
    }
    void update(double t) override { _target->setPosition(t >= 1 ? _to : lerp(_from, _to, t)); }

private:
    Vec2 _value, _from, _to;
    bool _relative;
};

// Relative scaling multiplies: a node at scale 2 with factor 1.5 ends at 3.
class Scale : public Interval {
public:
    Scale(double s, float sx, float sy, bool relative) : Interval(s), _sx(sx), _sy(sy), _relative(relative) {}
    void start(Node& n) override {
        Action::start(n);
        _from = {n.scaleX(), n.scaleY()};
        _to = _relative ? Vec2{_from.x * _sx, _from.y * _sy} : Vec2{_sx, _sy};
    }
    void update(double t) override {
        const Vec2 s = t >= 1 ? _to : lerp(_from, _to, t);
        _target->setScale(s.x, s.y);
    }

private:
    float _sx, _sy;
    bool _relative;
    Vec2 _from, _to;
};

// Turns through the plain difference of the angles and does not look for the shorter way: from 350
// to 10 it turns back through 340 degrees.
class Rotate : public Interval {
public:
    Rotate(double s, float deg, bool relative) : Interval(s), _value(deg), _relative(relative) {}
    void start(Node& n) override {
        Action::start(n);
        _from = n.rotation();
        _to = _relative ? _from + _value : _value;
    }
    void update(double t) override { _target->setRotation(t >= 1 ? _to : lerp(_from, _to, t)); }

private:
    float _value, _from = 0, _to = 0;
    bool _relative;
};

// Starts from the opacity that the node has at start(), so a fade that follows a half-finished one
// continues without a jump.
class Fade : public Interval {
public:
    Fade(double s, std::uint8_t to) : Interval(s), _to(to) {}
    void start(Node& n) override {
        Action::start(n);
        _from = n.opacity();
    }
    void update(double t) override { _target->setOpacity(t >= 1 ? _to : lerpByte(_from, _to, t)); }

private:
    std::uint8_t _to, _from = 255;
};

// The three channels are blended and rounded separately.
class Tint : public Interval {
public:
    Tint(double s, Color3 to) : Interval(s), _to(to) {}
    void start(Node& n) override {
        Action::start(n);
        _from = n.color();
    }
    void update(double t) override {
        if (t >= 1) {
            _target->setColor(_to);
        } else {
            _target->setColor({lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)});
        }
    }

private:
    Color3 _to, _from;
};

// A straight move with a parabola of height added for each jump. At least one jump is made,
// whatever number is passed.
class Jump : public Interval {
public:
    Jump(double s, Vec2 v, float height, int jumps, bool relative)
        : Interval(s), _value(v), _height(height), _jumps(std::max(1, jumps)), _relative(relative) {}
    void start(Node& n) override {
        Action::start(n);
        _from = n.position();
        _to = _relative ? _from + _value : _value;
    }
    void update(double t) override {
        if (t >= 1) {
            _target->setPosition(_to);
            return;
        }
        // frac is the progress within the current jump. The factor 4 makes the peak equal to the
        // height, as frac * (1 - frac) is at most 0.25. With 2 jumps, t = 0.25 gives frac 0.5 and
        // the full height, and t = 0.5 gives frac 0 and no lift.
        const double frac = std::fmod(t * _jumps, 1.0);
        const float lift = float(_height * 4 * frac * (1 - frac));
        Vec2 p = lerp(_from, _to, t);
        p.y += lift;
        _target->setPosition(p);
    }

private:
    Vec2 _value, _from, _to;
    float _height;
    int _jumps;
    bool _relative;
};

// The cubic Bezier point: p0 at t = 0, p3 at t = 1, with p1 and p2 pulling the curve between them.
Vec2 bezierAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// The derivative of bezierAt, used for the direction of travel.
Vec2 bezierSlope(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

class BezierMove : public Interval {
public:
    BezierMove(double s, Bezier path, bool turn, bool relative)
        : Interval(s), _path(path), _turn(turn), _relative(relative) {}
    void start(Node& n) override {
        Action::start(n);
        _p0 = n.position();
        // In a relative path both control points and the end are offsets from the start position,
        // not from each other.
        const Vec2 base = _relative ? _p0 : Vec2{};
        _p1 = base + _path.control1;
        _p2 = base + _path.control2;
        _p3 = base + _path.end;
    }
    void update(double t) override {
        // Eased progress below 0 would run backwards off the start of the curve; the clamp holds
        // the node at p0 instead.
        const float f = float(std::clamp(t, 0.0, 1.0));
        _target->setPosition(t >= 1 ? _p3 : bezierAt(_p0, _p1, _p2, _p3, f));
        if (_turn) {
            // A zero slope has no direction, as at t = 0 when the first control point equals the
            // start, so the rotation is left as it was.
            const Vec2 d = bezierSlope(_p0, _p1, _p2, _p3, f);
            // Rotation is clockwise, the slope's angle counter-clockwise.
            if (d.x != 0 || d.y != 0) _target->setRotation(float(-std::atan2(d.y, d.x) * 180 / std::numbers::pi));
        }
    }

private:
    Bezier _path;
    bool _turn, _relative;
    Vec2 _p0, _p1, _p2, _p3;
};

// Shows the frames in equal shares of the duration. On a node that is not a Sprite it changes
// nothing, but still takes its time.
class Animate : public Interval {
public:
    explicit Animate(Animation a) : Interval(a.duration()), _animation(std::move(a)) {}
    void start(Node& n) override {
        Action::start(n);
        _sprite = dynamic_cast<Sprite*>(&n);
        _original = _sprite ? _sprite->frame() : nullptr;
        // No frame has this index, so the first update always sets one.
        _shown = -1;
    }
    void update(double t) override {
        if (!_sprite || _animation.frames.empty()) return;
        const int count = int(_animation.frames.size());
        // Without an original frame to restore, the last frame stays.
        if (t >= 1 && _animation.restoreOriginal && _original) {
            _sprite->setFrame(_original);
            return;
        }
        // With 4 frames, t = 0.6 gives int(2.4) = 2, the third frame. At t = 1 the product is 4,
        // one past the end, hence the min; eases that dip below 0 are not covered by it.
        const int index = std::min(count - 1, int(t * count));
        if (index != _shown) {
            _shown = index;
            _sprite->setFrame(_animation.frames[std::size_t(index)]);
        }
    }

private:
    Animation _animation;
    Sprite* _sprite = nullptr;
    SpriteFramePtr _original;
    int _shown = -1;
};

// Duration 0 makes Action::step go straight to update(1) and finish in that step.
class Instant : public Action {
public:
    Instant() : Action(0) {}
};

// Runs the function once per start(): further updates are ignored until a new start() clears
// _fired, which is how a repeated call fires on each pass.
class Call : public Instant {
public:
    explicit Call(std::function<void(Node&)> fn) : _fn(std::move(fn)) {}
    void update(double) override {
        if (_fired || !_target) return;
        // Set before the function runs, so an update reached from inside it cannot fire it again.
        _fired = true;
        Node& node = *_target;
        auto fn = _fn;  // the call may stop this very action
        fn(node);
    }
    void start(Node& n) override {
        Action::start(n);
        _fired = false;
    }

private:
    std::function<void(Node&)> _fn;
    bool _fired = false;
};

class Show : public Instant {
public:
    explicit Show(bool visible) : _visible(visible) {}
    void update(double) override {
        if (_target == nullptr) return;
        _target->setVisible(_visible);
        // A widget keeps its own shown flag apart from its node's: set that one too.
        if (auto* widget = dynamic_cast<ui::Widget*>(_target)) widget->setVisible(_visible);
    }

private:
    bool _visible;
};

class RemoveSelf : public Instant {
public:
    void update(double) override {
        if (_target) _target->removeFromParent(true);
    }
};

// Leaves the node alone; its duration alone counts, holding back what follows in a sequence.
class Delay : public Interval {
public:
    explicit Delay(double s) : Interval(s) {}
    void update(double) override {}
};

// Each child in turn; a child gets update(1) before the next one starts, so instants in a row all fire.
class Sequence : public Action {
public:
    // The base class is initialised first, so total() reads the list before it is moved away.
    // total() skips null entries, and they are erased before _starts is filled, so that both
    // vectors share their indices.
    explicit Sequence(std::vector<ActionPtr> list) : Action(total(list)), _list(std::move(list)) {
        std::erase(_list, nullptr);
        double at = 0;
        for (auto& a : _list) {
            // Durations of 1, 0 and 2 give the starts 0, 1 and 1, and a total of 3.
            _starts.push_back(at);
            at += std::max(0.0, a->duration());
        }
    }
    void start(Node& n) override {
        Action::start(n);
        _index = 0;
        _childStarted = false;
    }
    // One call may finish several children. With durations 1, 0 and 2, t = 0.5 is time 1.5: the
    // first child ends, the instant fires, and the third is started and gets 0.25. _index never
    // moves back, so progress that falls does not reopen a finished child.
    void update(double t) override {
        const double time = t >= 1 ? _duration : std::clamp(t, 0.0, 1.0) * _duration;
        // A child may stop this sequence from inside its update; the target is then null and the
        // loop ends.
        while (_index < _list.size() && _target) {
            Action& child = *_list[_index];
            if (!_childStarted) {
                // Started only when its turn comes, so it takes its start values after the earlier
                // children have had their effect.
                child.start(*_target);
                _childStarted = true;
            }
            const double begin = _starts[_index];
            const double end = begin + child.duration();
            // Testing t as well keeps a rounding difference in the summed starts from leaving the
            // last child unfinished.
            if (time >= end || t >= 1) {
                child.update(1);
                child.stop();
                ++_index;
                _childStarted = false;
            } else {
                child.update(child.duration() > 0 ? (time - begin) / child.duration() : 1);
                break;
            }
        }
    }
    void stop() override {
        // Only the current child can still be running; the earlier ones were stopped as they
        // ended.
        if (_childStarted && _index < _list.size()) _list[_index]->stop();
        _childStarted = false;
        Action::stop();
    }

private:
    static double total(const std::vector<ActionPtr>& list) {
        double sum = 0;
        for (auto& a : list) {
            if (a) sum += std::max(0.0, a->duration());
        }
        return sum;
    }
    std::vector<ActionPtr> _list;
    std::vector<double> _starts;
    std::size_t _index = 0;
    bool _childStarted = false;
};

// Runs its children side by side and lasts as long as the longest. Each child is stopped at its
// own end and then skipped: with durations 1 and 2, t = 0.75 is time 1.5, so the first gets 1 and
// the second 0.75.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> list) : Action(longest(list)), _list(std::move(list)) {
        std::erase(_list, nullptr);
        _finished.assign(_list.size(), false);
    }
    void start(Node& n) override {
        Action::start(n);
        // All children start before any is updated, so they take their start values from the same
        // state of the node.
        for (auto& a : _list)
            a->start(n);
        _finished.assign(_list.size(), false);
    }
    void update(double t) override {
        const double time = t >= 1 ? _duration : std::clamp(t, 0.0, 1.0) * _duration;
        for (std::size_t i = 0; i < _list.size() && _target; ++i) {
            if (_finished[i]) continue;
            Action& child = *_list[i];
            // Testing the duration for 0 also keeps the division below from dividing by zero.
            const bool ends = t >= 1 || child.duration() <= 0 || time >= child.duration();
            child.update(ends ? 1 : time / child.duration());
            if (ends) {
                _finished[i] = true;
                child.stop();
            }
        }
    }
    void stop() override {
        for (std::size_t i = 0; i < _list.size(); ++i) {
            // Finished children were already stopped in update().
            if (!_finished[i]) _list[i]->stop();
        }
        Action::stop();
    }

private:
    // Null entries are skipped, and an empty list gives 0.
    static double longest(const std::vector<ActionPtr>& list) {
        double m = 0;
        for (auto& a : list) {
            if (a) m = std::max(m, a->duration());
        }
        return m;
    }
    std::vector<ActionPtr> _list;
    std::vector<bool> _finished;
};

// Plays one action several times in a row. The inner action must not be null, as its duration is
// read here; zero or negative times make an instant action that never starts it.
class Repeat : public Action {
public:
    Repeat(ActionPtr inner, int times)
        : Action(std::max(0.0, inner->duration()) * std::max(0, times)),
          _inner(std::move(inner)),
          _times(std::max(0, times)) {}
    void start(Node& n) override {
        Action::start(n);
        _count = 0;
        if (_times > 0) _inner->start(n);
    }
    void update(double t) override {
        // Counts passes, with the fraction as progress in the current one. For 3 passes, t = 0.5
        // gives 1.5: the first pass is closed and the second gets 0.5.
        const double done = t >= 1 ? _times : std::clamp(t, 0.0, 1.0) * _times;
        while (_count < _times && _target && (done >= _count + 1 || t >= 1)) {
            _inner->update(1);
            _inner->stop();
            ++_count;
            // stop() cleared the inner target, so each pass needs a new start(). That also takes
            // new start values: a move by 10 repeated 3 times travels 30.
            if (_count < _times && _target) _inner->start(*_target);
        }
        if (_count < _times && _target) _inner->update(done - _count);
    }
    void stop() override {
        // After the last pass the inner action is already stopped, and with zero passes it was
        // never started.
        if (_count < _times) _inner->stop();
        Action::stop();
    }

private:
    ActionPtr _inner;
    int _times;
    int _count = 0;
};

// Repeats its inner action until stopped. It overrides step() and never marks itself done; since
// it keeps time there, its update() does nothing.
class Forever : public Action {
public:
    explicit Forever(ActionPtr inner) : Action(-1), _inner(std::move(inner)) {}
    void start(Node& n) override {
        Action::start(n);
        _inner->start(n);
        _clock = 0;
    }
    void step(double seconds) override {
        if (!_target) return;
        if (_firstStep) {
            _firstStep = false;
            start(*_target);
            _firstStep = false;
        }
        const double d = _inner->duration();
        if (d <= 0) {  // an instant repeated for ever: once a frame
            _inner->update(1);
            _inner->stop();
            // Stopping cleared the inner target; this readies the action for the next frame.
            if (_target) _inner->start(*_target);
            return;
        }
        _clock += seconds;
        while (_clock >= d && _target) {
            _inner->update(1);
            _inner->stop();
            // Subtracting, rather than resetting to 0, carries the surplus into the next pass:
            // with d = 1, a clock of 0.9 and a step of 0.3, one pass ends and the next gets
            // progress 0.2.
            _clock -= d;
            if (_target) _inner->start(*_target);
        }
        if (_target) _inner->update(_clock / d);
    }
    void update(double) override {}
    void stop() override {
        _inner->stop();
        Action::stop();
    }

private:
    ActionPtr _inner;
    double _clock = 0;
};

// Bends the progress passed to the inner action while keeping its duration. The inner action must
// not be null.
class Ease : public Action {
public:
    Ease(ActionPtr inner, std::function<double(double)> curve)
        : Action(inner->duration()), _inner(std::move(inner)), _curve(std::move(curve)) {}
    void start(Node& n) override {
        Action::start(n);
        _inner->start(n);
    }
    // The end bypasses the curve, so rounding in it cannot keep the inner action from finishing at
    // exactly 1.
    void update(double t) override { _inner->update(t >= 1 ? 1 : _curve(t)); }
    void stop() override {
        _inner->stop();
        Action::stop();
    }

private:
    ActionPtr _inner;
    std::function<double(double)> _curve;
};

constexpr double kBackOvershoot = 1.70158;

}  // namespace

// In the pairs below, the To form passes false for an absolute target and the By form true for a
// change from the value at start.
ActionPtr moveTo(double s, Vec2 to) {
    return std::make_shared<Move>(s, to, false);
}
ActionPtr moveBy(double s, Vec2 by) {
    return std::make_shared<Move>(s, by, true);
}
ActionPtr scaleTo(double s, float scale) {
    return std::make_shared<Scale>(s, scale, scale, false);
}
ActionPtr scaleTo(double s, float sx, float sy) {
    return std::make_shared<Scale>(s, sx, sy, false);
}
ActionPtr scaleBy(double s, float factor) {
    return std::make_shared<Scale>(s, factor, factor, true);
}
ActionPtr rotateTo(double s, float degrees) {
    return std::make_shared<Rotate>(s, degrees, false);
}
ActionPtr rotateBy(double s, float degrees) {
    return std::make_shared<Rotate>(s, degrees, true);
}
ActionPtr fadeTo(double s, std::uint8_t opacity) {
    return std::make_shared<Fade>(s, opacity);
}
// Does not set the opacity to 0 first: a node that is already opaque shows no change.
ActionPtr fadeIn(double s) {
    return fadeTo(s, 255);
}
ActionPtr fadeOut(double s) {
    return fadeTo(s, 0);
}
ActionPtr tintTo(double s, Color3 color) {
    return std::make_shared<Tint>(s, color);
}
ActionPtr jumpTo(double s, Vec2 to, float h, int jumps) {
    return std::make_shared<Jump>(s, to, h, jumps, false);
}
ActionPtr jumpBy(double s, Vec2 by, float h, int jumps) {
    return std::make_shared<Jump>(s, by, h, jumps, true);
}
ActionPtr bezierTo(double s, Bezier p, bool turn) {
    return std::make_shared<BezierMove>(s, p, turn, false);
}
ActionPtr bezierBy(double s, Bezier p, bool turn) {
    return std::make_shared<BezierMove>(s, p, turn, true);
}
ActionPtr animate(Animation animation) {
    return std::make_shared<Animate>(std::move(animation));
}
ActionPtr delay(double s) {
    return std::make_shared<Delay>(s);
}
// Wrapped to fit the form that takes the node, so both overloads share one class.
ActionPtr call(std::function<void()> fn) {
    return std::make_shared<Call>([fn = std::move(fn)](Node&) { fn(); });
}
ActionPtr call(std::function<void(Node&)> fn) {
    return std::make_shared<Call>(std::move(fn));
}
ActionPtr show() {
    return std::make_shared<Show>(true);
}
ActionPtr hide() {
    return std::make_shared<Show>(false);
}
ActionPtr removeSelf() {
    return std::make_shared<RemoveSelf>();
}
// Null entries are allowed and dropped, here and in spawn(), so a caller can leave a step out by
// passing nullptr.
ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}
ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_shared<Spawn>(std::move(actions));
}
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}
ActionPtr forever(ActionPtr action) {
    return std::make_shared<Forever>(std::move(action));
}

// A rate above 1 starts slowly: with rate 2, half the time gives 0.25 of the way.
ActionPtr easeIn(ActionPtr a, double rate) {
    return std::make_shared<Ease>(std::move(a), [rate](double t) { return std::pow(t, rate); });
}
// The inverse power starts fast: with rate 2, a quarter of the time gives 0.5 of the way.
ActionPtr easeOut(ActionPtr a, double rate) {
    return std::make_shared<Ease>(std::move(a), [rate](double t) { return std::pow(t, 1 / rate); });
}
ActionPtr easeInOut(ActionPtr a, double rate) {
    // Each half of the time covers half of the way, the second mirroring the first: with rate 2, t
    // = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return std::make_shared<Ease>(std::move(a), [rate](double t) {
        t *= 2;
        return t < 1 ? 0.5 * std::pow(t, rate) : 1.0 - 0.5 * std::pow(2 - t, rate);
    });
}
// Dips below 0 before moving forward: t = 0.5 gives about -0.088, so a move first backs away from
// its target.
ActionPtr backIn(ActionPtr a) {
    return std::make_shared<Ease>(std::move(a),
                                  [](double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); });
}
ActionPtr backOut(ActionPtr a) {
    return std::make_shared<Ease>(std::move(a), [](double t) {
        t -= 1;
        return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    });
}
ActionPtr backInOut(ActionPtr a) {
    return std::make_shared<Ease>(std::move(a), [](double t) {
        // The in-out overshoot is the back overshoot scaled by 1.525, as the usual back-in-out curve has it.
        constexpr double s = kBackOvershoot * 1.525;
        t *= 2;
        // The first half also dips below 0: an input of 0.25 is doubled to 0.5 and gives about
        // -0.1.
        if (t < 1) return t * t * ((s + 1) * t - s) / 2;
        t -= 2;
        return (t * t * ((s + 1) * t + s) + 2) / 2;
    });
}

}  // namespace engine::action
