/*
 * Pins down how the containers treat removal, order and emptiness. Removing by index leaves a gap
 * that still counts in the size until a clean-up, while erasing by value closes up at once. The
 * queue cases cover taking from the front and a cursor that wraps round.
 */
#include "framework/XArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/XCQueue.h"
#include "framework/XQueue.h"

namespace {

// Skips slots for which at() gives null, so equal items do not prove that the gaps are gone;
// size() has to be checked for that.
template <class T>
std::vector<T> items(const framework::XArray<T>& list) {
    std::vector<T> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (const T* item = list.at(i)) out.push_back(*item);
    }
    return out;
}

TEST(XArray, RemovingEmptiesASlotAndCleanUpCompactsInOrder) {
    framework::XArray<std::string> list;
    list.build({"a", "b", "c"});
    list.removeAt(1);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(list.dirty());
    EXPECT_EQ(list.at(1), nullptr);
    list.removeAt(1);  // already empty
    list.removeAt(7);  // out of range
    list.add("d");     // appended after the gap, not into it
    // Three original slots, the emptied one included, plus "d"; the two idle removals changed
    // nothing.
    EXPECT_EQ(list.size(), 4u);
    list.cleanUp();
    EXPECT_FALSE(list.dirty());
    EXPECT_EQ(items(list), (std::vector<std::string>{"a", "c", "d"}));
}

TEST(XArray, ForEachCompactsFirstAndATrueResultEmptiesTheSlot) {
    framework::XArray<int> list;
    list.build({1, 2, 3, 4});
    list.removeAt(0);
    std::vector<int> seen;
    list.forEach([&](int v) {
        seen.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
    // The gap left by 1 went before the visit, so four slots became three; 2 and 4 are emptied but
    // still counted until cleanUp().
    EXPECT_EQ(list.size(), 3u);
    list.cleanUp();
    EXPECT_EQ(items(list), (std::vector<int>{3}));
}

TEST(XArray, FindInsertEraseAndPop) {
    framework::XArray<int> list;
    list.build({5, 6, 7, 6});
    // With 6 at indexes 1 and 3, the lower one wins.
    EXPECT_EQ(list.find(6), 1u);
    EXPECT_EQ(list.find(9), std::nullopt);
    EXPECT_EQ(list.findIf([](int v) { return v > 6; }), 2u);
    list.erase(6);  // the first one only; later slots move down
    EXPECT_EQ(items(list), (std::vector<int>{5, 7, 6}));
    list.insert(1, 9);
    EXPECT_EQ(items(list), (std::vector<int>{5, 9, 7, 6}));
    list.pop();
    EXPECT_EQ(items(list), (std::vector<int>{5, 9, 7}));
    list.clear();
    list.pop();  // on an empty list: nothing
    EXPECT_EQ(list.size(), 0u);
}

TEST(XQueue, PopFrontGivesTheFirstItemAndNothingWhenEmpty) {
    framework::XQueue<int> queue;
    EXPECT_EQ(queue.front(), nullptr);
    EXPECT_EQ(queue.popFront(), std::nullopt);
    queue.build({1, 2});
    EXPECT_EQ(*queue.front(), 1);
    EXPECT_EQ(queue.popFront(), 1);
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(*queue.front(), 2);
}

TEST(XCQueue, NextGoesRoundAndGivesTheMovedCursor) {
    framework::XCQueue<char> queue;
    EXPECT_EQ(queue.next().first, nullptr);
    queue.build({'a', 'b'});
    // The cursor returned is the one after the step: 'a' comes with 1, then 'b' at the last index
    // comes with 0.
    auto [first, c1] = queue.next();
    auto [second, c2] = queue.next();
    auto [third, c3] = queue.next();
    EXPECT_EQ(*first, 'a');
    EXPECT_EQ(c1, 1u);
    EXPECT_EQ(*second, 'b');
    EXPECT_EQ(c2, 0u);
    EXPECT_EQ(*third, 'a');
    EXPECT_EQ(c3, 1u);
}

}  // namespace
