#pragma once
// The actions, made by functions: moves, scales, turns, fades, tints, jumps, a bezier that turns the node along
// its path, frame animations; delay, call, sequence, spawn, repeat, repeat for ever, remove self; and eases.
//
//   using namespace engine::action;
//   popup->setScale(0.3f);
//   popup->runAction(sequence({scaleTo(0.12, 1.1f), scaleTo(0.1, 1.0f), call([this] { onShown(); })}));
//
// A call runs on the frame it is reached; a call run on its own runs on the next frame. A call may stop its
// node's actions or remove the node: the node stays valid until the frame ends. Calls hold what they capture,
// so capture nodes weakly (or use the overload that is handed the node).

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Animation.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vec2.h"

namespace engine::action {

ActionPtr moveTo(double seconds, Vec2 to);
ActionPtr moveBy(double seconds, Vec2 by);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, float sx, float sy);
ActionPtr scaleBy(double seconds, float factor);
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr rotateBy(double seconds, float degrees);
ActionPtr fadeTo(double seconds, std::uint8_t opacity);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr tintTo(double seconds, Color3 color);
// Hops `jumps` times along the way to `to`, each hop `height` high.
ActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps = 1);
ActionPtr jumpBy(double seconds, Vec2 by, float height, int jumps = 1);

// A cubic bezier from where the node stands, through two control points, to the end point.
struct Bezier {
    Vec2 control1, control2, end;
};
// With turning on, the node faces along the path (its +x axis along the direction of travel).
ActionPtr bezierTo(double seconds, Bezier path, bool turnAlongPath = false);
ActionPtr bezierBy(double seconds, Bezier path, bool turnAlongPath = false);

// Shows the frames in turn on a sprite.
ActionPtr animate(Animation animation);

ActionPtr delay(double seconds);
ActionPtr call(std::function<void()> fn);
ActionPtr call(std::function<void(Node&)> fn);
ActionPtr show();
ActionPtr hide();
// Detaches the node with clean-up.
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

// Eases: rate 2 is quadratic, 3 cubic, and so on.
ActionPtr easeIn(ActionPtr action, double rate);
ActionPtr easeOut(ActionPtr action, double rate);
ActionPtr easeInOut(ActionPtr action, double rate);
// Backs away a little before going (in), or overshoots a little and settles (out).
ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
// Backs away at the start and overshoots at the end.
ActionPtr backInOut(ActionPtr action);

}  // namespace engine::action
