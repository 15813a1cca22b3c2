#pragma once
// What a player sees of a list's rows: how many its window shows, how many of those are not drawn (a row that the
// player should see and does not), and how many are hidden in all.
//
//   const auto seen = test::listRowsSeen(*list);
//   EXPECT_EQ(seen.hiddenInWindow, 0);

#include "engine/ui/ListView.h"

namespace test {

struct ListRowsSeen {
    int inWindow = 0;
    int hiddenInWindow = 0;
    int hidden = 0;
};

inline ListRowsSeen listRowsSeen(const engine::ui::ListView& list) {
    ListRowsSeen seen;
    const auto window = list.worldBoundingBox();
    for (const auto& item : list.items()) {
        const auto box = item->worldBoundingBox();
        const bool inWindow = box.maxY() > window.minY() && box.minY() < window.maxY();
        if (inWindow) ++seen.inWindow;
        if (item->isVisible()) continue;
        ++seen.hidden;
        if (inWindow) ++seen.hiddenInWindow;
    }
    return seen;
}

}  // namespace test
