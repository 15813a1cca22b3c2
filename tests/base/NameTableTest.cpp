/*
 * Checks that nameAt returns the entry at an index and an empty text outside the array, at run
 * time and at compile time.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string_view>

#include "base/NameTable.h"

namespace {

constexpr std::array<std::string_view, 4> kNames{"", "one", "two", "three"};

TEST(NameTable, NamesOnlyTheValuesItReaches) {
    EXPECT_EQ(base::nameAt(kNames, 1), "one");
    EXPECT_EQ(base::nameAt(kNames, 3), "three");
    // The first index past the end is 4.
    for (const long long outside : {-1LL, 4LL, static_cast<long long>(INT_MAX) + 1, static_cast<long long>(INT_MIN)})
        EXPECT_EQ(base::nameAt(kNames, outside), "") << outside;
    static_assert(base::nameAt(kNames, 2) == "two");
}

}  // namespace
