/*
 * Checks the chance roll and the splitting of a hit point amount over several hits. Rates count in
 * ten-thousandths and are compared with a draw from 1 to 10000, so the tests run seeded generators
 * side by side to know the draw. The split is checked against a table of cases, with one list of
 * shares to show and one to apply.
 */
#include "model/battle/BattleUtil.h"

#include <gtest/gtest.h>

#include "base/Random.h"

namespace {

using model::BattleUtil::checkPercent;
using model::BattleUtil::getMultiTimesHp;

TEST(BattleUtil, APercentRollSucceedsWhenTheDrawIsAtMostTheRate) {
    base::Random random(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(checkPercent(random, 10000));
        EXPECT_TRUE(checkPercent(random, 20000));
        EXPECT_FALSE(checkPercent(random, 0));
        EXPECT_FALSE(checkPercent(random, -5));
    }
    // The roll against a known draw: the same seed gives the same first number.
    base::Random reference(11);
    const auto draw = reference.between(1, 10000);
    base::Random atDraw(11);
    EXPECT_TRUE(checkPercent(atDraw, static_cast<double>(draw)));
    base::Random belowDraw(11);
    // Should the draw be 1, the rate here is 0, which still fails.
    EXPECT_FALSE(checkPercent(belowDraw, static_cast<double>(draw - 1)));
}

TEST(BattleUtil, APercentRollDrawsANumberWhateverTheRate) {
    base::Random rolled(3);
    base::Random reference(3);
    for (const double rate : {0.0, 10000.0, -1.0, 50000.0}) {
        (void)checkPercent(rolled, rate);
        (void)reference.between(1, 10000);
    }
    // Equal next numbers prove that one draw was used per roll, even for rates that are certain to
    // succeed or fail, so a rate does not shift the later random sequence.
    EXPECT_EQ(rolled.next(), reference.next());
}

TEST(BattleUtil, ARateOfOneSucceedsOnceInTenThousandDrawsOnAverage) {
    base::Random random(2024);
    int successes = 0;
    for (int i = 0; i < 200000; ++i)
        successes += checkPercent(random, 1) ? 1 : 0;
    // With a strict comparison a rate of 1 could never succeed and the count would be 0.
    EXPECT_GE(successes, 8);  // 20 expected; the bounds lie far out in the tails
    EXPECT_LE(successes, 40);
}

TEST(BattleUtil, AnAmountIsSplitOverHitsInWholeSharesWithTheRemainderLast) {
    struct Case {
        int hits;
        double amount;
        std::vector<double> shown;
        std::vector<double> applied;
    };
    // For -10 over 3 hits, the early shares are shown as -10/3 and applied as -3, cut toward zero;
    // the last is -10 + 6 = -4 in both lists. Zero hits give one uncut share, and a zero amount
    // gives none.
    const Case cases[] = {
        {3, -10, {-10.0 / 3, -10.0 / 3, -4}, {-3, -3, -4}},
        {2, 7, {3.5, 4}, {3, 4}},
        {3, -2, {-2.0 / 3, -2.0 / 3, -2}, {0, 0, -2}},
        {1, -25, {-25}, {-25}},
        {0, 12.5, {12.5}, {12.5}},
        {4, 0, {}, {}},
    };
    for (const auto& c : cases) {
        const auto shares = getMultiTimesHp(c.hits, c.amount);
        ASSERT_EQ(shares.shown.size(), c.shown.size()) << c.hits << " hits of " << c.amount;
        ASSERT_EQ(shares.applied.size(), c.applied.size());
        double total = 0;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_DOUBLE_EQ(shares.shown[i], c.shown[i]) << c.hits << " hits of " << c.amount << ", hit " << i;
            EXPECT_DOUBLE_EQ(shares.applied[i], c.applied[i]) << c.hits << " hits of " << c.amount << ", hit " << i;
            total += shares.applied[i];
        }
        // Only the applied shares add up to the amount; the shown ones for 7 over 2 hits make 7.5.
        EXPECT_DOUBLE_EQ(total, c.amount);
    }
}

}  // namespace
