#pragma once
// What a player reads on the screen: every drawn text (labels, button titles, rich texts, text fields, digit
// labels and plain text nodes) that lies at least partly on the screen, in reading order: rows from the top,
// each row from the left.

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Rect.h"

namespace test {

struct ShownText {
    std::string text;
    engine::Rect box;  // where it lies, in world space
};

// The texts drawn under root, in reading order.
std::vector<ShownText> shownTexts(const engine::Node& root);

// Whether the node is drawn now: it and every node above it are shown (widgets: visible and enabled), up to a
// node with no parent.
bool isDrawnInTree(const engine::Node& node);

}  // namespace test
