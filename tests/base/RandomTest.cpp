/*
 * Checks that equal seeds give equal draws, and that ranges and odds hold.
 */
#include <gtest/gtest.h>

#include "base/Random.h"

namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    base::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const auto x = a.between(1, 6);
        EXPECT_EQ(x, b.between(1, 6));
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 6);
    }
    base::Random c(7);
    EXPECT_EQ(c.between(5, 5), 5);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(c.between(9, 3), 9);
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += c.roll(2500);
    // 2500 in 10000 is a quarter.
    EXPECT_NEAR(hits, 2500, 200);
}

}  // namespace
