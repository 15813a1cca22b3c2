#pragma once
// What the screen draws over a node: a picture or a text that comes later in the drawing order than the node and
// cuts into its box. A check that a pointer, a caption or a mark shows whole, which hit tests and clip checks
// miss when a sibling drawn afterwards simply paints over it.

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Rect.h"

namespace test {

// The first picture or text drawn after `node` (outside its own subtree) that covers more than `share` of the
// world box `box`, or nullptr. Clear and hidden nodes, and what a clipping parent cuts away, do not count.
[[nodiscard]] const engine::Node* drawnOver(const engine::Node& node, const engine::Rect& box, float share = 0.25F);

// The same for the node's own world box.
[[nodiscard]] const engine::Node* drawnOver(const engine::Node& node, float share = 0.25F);

// "name (its parent's name)" for a failure message.
[[nodiscard]] std::string describeNode(const engine::Node& node);

}  // namespace test
