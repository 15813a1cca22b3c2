#pragma once
// Row layout and small comparisons that windows share.
//
//   Helper::adjustPosX({icon, count, label}, 20, 4)          // a row from x = 20, 4 units apart
//   Helper::adjustPosX(row, 0, 4, {.center = true})           // the same row centred in the parent

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace framework::Helper {

struct RowPlacement {
    bool center = false;      // centre the row in the first node's parent when it fits
    bool alignRight = false;  // right-anchored, from the last node leftwards, ending at x
};

// Lays the nodes out in one row at the height and vertical anchor of the first node, each advancing by its width
// plus gap. Nothing for an empty list.
void adjustPosX(const std::vector<std::shared_ptr<engine::Node>>& nodes, float x, float gap = 0,
                RowPlacement placement = {});

[[nodiscard]] inline bool isSamePos(engine::Vec2 a, engine::Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// The index of the first element equal to value; nothing when it is absent.
template <class T, class V>
[[nodiscard]] std::optional<std::size_t> findArrIndexByValue(const std::vector<T>& list, const V& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

}  // namespace framework::Helper
