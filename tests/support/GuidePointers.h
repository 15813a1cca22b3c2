#pragma once
// Whether the guide's pointers show whole, checked on what widgets::GuideTargets says a step drew into windows'
// targets: a pointer stays inside every panel that clips it, and nothing drawn after it (a neighbouring tile or
// row) paints over it.

#include <string>

namespace test {

// What cuts a pointer of the step, as a failure message; empty when every pointer shows whole.
[[nodiscard]] std::string pointerCut(int stepId);

}  // namespace test
