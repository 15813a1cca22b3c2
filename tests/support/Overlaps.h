#pragma once
// Texts that a player sees written over one another: two drawn texts whose letters cut into each other, where
// nothing drawn after the lower one covers the place where they meet. A label over a covered window, a text
// clipped away by its list, or one faded out does not count. The test player looks for them on every screen
// that it draws, as it looks for a label that overflows its box, so that no window ships with a caption over a
// value.
//
//   for (const auto& overlap : test::overlappingTexts(*scene)) ADD_FAILURE() << test::describe(overlap);
//
// Where a window sets one text over another on purpose (a result line that the window puts over its own rows),
// the pair is named once in the allowance table of Overlaps.cpp, with the reason. A test that knows of an overlap
// still to be mended names it for itself alone (Player::allowOverlap), just as narrowly.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Rect.h"

namespace test {

struct TextOverlap {
    const engine::Node* under = nullptr;  // drawn first
    const engine::Node* over = nullptr;
    engine::Rect where;  // where their letters meet, in world space
};

// Two texts that may be written over one another: the layout (or named node, see TextPlace) that holds one of
// them, and each text by its name or, for a nameless text, by the start of what it says.
struct OverlapAllowance {
    std::string where;
    std::string first;
    std::string second;
    std::string why;
};

// The pairs of texts under root that are written over one another, less those that the table of Overlaps.cpp and
// `allowed` let be, in drawing order.
[[nodiscard]] std::vector<TextOverlap> overlappingTexts(const engine::Node& root,
                                                        std::span<const OverlapAllowance> allowed = {});

// "\"Lv.1\" (lab_lev in ui/bag/bag.ExportJson) and \"Iron Sword\" (lab_name in ...) meet at (412, 300), 9 by 6".
[[nodiscard]] std::string describe(const TextOverlap& overlap);

// The world box of the letters that a text draws, outline included, as a player sees them (a label's box holds
// the line's whole height, below the baseline too); nothing for a node that draws no letters.
[[nodiscard]] std::optional<engine::Rect> lettersBox(const engine::Node& text);

// Where a text belongs, for messages and the allowance table: its name (a button's title goes by the button's
// name and " title") and the layout file of the nearest widget above it that came from one, or else the name of
// the nearest named node above it.
struct TextPlace {
    std::string name;
    std::string where;
};
[[nodiscard]] TextPlace placeOf(const engine::Node& text);

}  // namespace test
