#pragma once
// Whether the guide's pointers show whole, checked on what widgets::GuideTargets says a step drew into windows'
// targets: a pointer stays inside every panel that clips it, and nothing drawn after it (a neighbouring tile or
// row) paints over it.

#include <optional>
#include <string>

#include "engine/scene/Vec2.h"

namespace test {

// What cuts a pointer of the step, as a failure message; empty when every pointer shows whole.
[[nodiscard]] std::string pointerCut(int stepId);

// Where a player taps for the step's pointer, in world space: a little way past its tip, in the direction in
// which it points (down, or left, or right when it is mirrored); nothing while no pointer of the step stands.
[[nodiscard]] std::optional<engine::Vec2> pointedAt(int stepId);

}  // namespace test
