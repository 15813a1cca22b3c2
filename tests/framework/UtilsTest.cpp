/*
 * Checks the text, literal and number helpers with fixed inputs and exact results, so the cases
 * also pin what happens on empty, negative and out-of-range input. The battle record test joins
 * two helpers: the text that serializeTable writes must be readable by stringToValues. The shuffle
 * test compares generators started from equal seeds, which pins the number and order of draws as
 * well as the outcome.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/LiteralReader.h"
#include "base/LiteralWriter.h"
#include "base/Random.h"
#include "framework/HelperLiteral.h"
#include "framework/MathUtil.h"
#include "framework/Utils.h"

namespace framework {
namespace {

using Pieces = std::vector<std::string>;

TEST(Utils, SplitKeepsEmptyPiecesAndRefusesAnEmptyDelimiter) {
    EXPECT_EQ(Utils::split("a,,b", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(Utils::split("", ","), (Pieces{""}));
    EXPECT_EQ(Utils::split("abc", ","), (Pieces{"abc"}));
    // Two delimiters cut three pieces, so the trailing one leaves an empty string at the end.
    EXPECT_EQ(Utils::split("1::2::", "::"), (Pieces{"1", "2", ""}));
    EXPECT_EQ(Utils::Split("3x4", "x"), (Pieces{"3", "4"}));
    EXPECT_THROW((void)Utils::split("a", ""), std::invalid_argument);
}

TEST(Utils, JoinAndCount) {
    EXPECT_EQ(Utils::Join(",", Pieces{}), "");
    EXPECT_EQ(Utils::Join(",", Pieces{"a"}), "a");
    EXPECT_EQ(Utils::Join(", ", Pieces{"a", "b", "c"}), "a, b, c");
    // Counts entries, not the highest key: two entries give 2 although one key is 10001.
    EXPECT_EQ(Utils::get_length_from_any_table(std::map<int, int>{{10001, 1}, {7, 2}}), 2U);
}

TEST(Utils, FormatTime) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours are not wrapped at 24 and may grow past two digits, as
    // the 100 hour case shows.
    EXPECT_EQ(Utils::formatTime(3725), "01:02:05");
    EXPECT_EQ(Utils::formatTime(3725, "-"), "01-02-05");
    EXPECT_EQ(Utils::formatTime(0), "00:00:00");
    EXPECT_EQ(Utils::formatTime(100 * 3600), "100:00:00");
    EXPECT_EQ(Utils::formatTime(-1), std::nullopt);
}

TEST(Utils, NumberWords) {
    struct Case {
        int n;
        const char* chinese;
        const char* chineseNum;
    };
    // The two forms differ from 10 to 19, where toChineseNum drops the leading One; a zero in the
    // ones place is not written, so 20 is TwoTen.
    const std::vector<Case> cases = {
        {0, "Zero", "Zero"},
        {9, "Nine", "Nine"},
        {10, "OneTen", "Ten"},
        {12, "OneTenTwo", "TenTwo"},
        {19, "OneTenNine", "TenNine"},
        {20, "TwoTen", "TwoTen"},
        {21, "TwoTenOne", "TwoTenOne"},
        {98, "NineTenEight", "NineTenEight"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::toChinese(c.n), c.chinese) << c.n;
        EXPECT_EQ(Utils::toChineseNum(c.n), c.chineseNum) << c.n;
    }
    EXPECT_EQ(Utils::toChinese(120), "120");  // beyond the words: digits, never a crash
}

TEST(Utils, TheBattleRecordReadsBack) {
    base::literal::Table record;
    record.append(base::literal::Value(5.0));
    record.append(base::literal::Value(6.0));
    record.set(base::literal::Key(std::string("version")), base::literal::Value(std::string("1.0")));
    const std::string text = Utils::serializeTable("reportData", record);
    // Positional values come before the named one, and the closing return makes the text yield one
    // value, which is read back below.
    EXPECT_EQ(text, "reportData = {5,6,version=\"1.0\"}; return reportData");
    const auto values = Helper::stringToValues(text);
    ASSERT_EQ(values.size(), 1U);
    EXPECT_EQ(base::literal::tableText(*values[0].table()), "{5,6,version=\"1.0\"}");
}

TEST(HelperLiteral, RefusesCodeAndDeepNesting) {
    EXPECT_EQ(Helper::stringToTable("{1, 2, x = 'a'}").has_value(), true);
    EXPECT_EQ(Helper::stringToTable("{color = rgb(1, 2, 3)}"), std::nullopt);
    EXPECT_TRUE(Helper::stringToValues("return os.exit()").empty());
    // One level either side of the limit is tried; nesting of exactly kMaxDepth is left open.
    const int deep = base::literal::kMaxDepth + 1;
    EXPECT_EQ(Helper::stringToTable(std::string(deep, '{') + std::string(deep, '}')), std::nullopt);
    const int fine = base::literal::kMaxDepth - 1;
    EXPECT_TRUE(Helper::stringToTable(std::string(fine, '{') + std::string(fine, '}')).has_value());
}

TEST(MathUtil, Round) {
    struct Case {
        double x, rounded;
    };
    // The cases fit adding 0.5 and cutting the fraction: -2.7 becomes -2.2, then -2, where
    // std::round would give -3.
    for (const Case& c : {Case{2.5, 3}, Case{2.49, 2}, Case{-2.7, -2}, Case{-2.5, -2}, Case{0.5, 1}, Case{7, 7}}) {
        EXPECT_EQ(MathUtil::round(c.x), c.rounded) << c.x;
    }
}

TEST(MathUtil, Geometry) {
    EXPECT_DOUBLE_EQ(MathUtil::getDistance({0, 0}, {3, 4}), 5);
    EXPECT_DOUBLE_EQ(MathUtil::getAngleWithTwoPoint({0, 0}, {1, 0}), 0);
    // A point at larger y gives a negative angle, the reverse of std::atan2 on the same offsets.
    EXPECT_DOUBLE_EQ(MathUtil::getAngleWithTwoPoint({0, 0}, {0, 1}), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(MathUtil::rad2deg(MathUtil::deg2rad(90)), 90);
    const auto middle = MathUtil::getMiddlePos({0, 2}, {4, 6});
    EXPECT_EQ(middle.x, 2);
    EXPECT_EQ(middle.y, 4);
}

TEST(MathUtil, ThreeSections) {
    EXPECT_EQ(MathUtil::getThreeSectionNum(0), "0");
    EXPECT_EQ(MathUtil::getThreeSectionNum(999), "999");
    EXPECT_EQ(MathUtil::getThreeSectionNum(1000), "1,000");
    EXPECT_EQ(MathUtil::getThreeSectionNum(1200000), "1,200,000");
    EXPECT_EQ(MathUtil::getThreeSectionNum(-123), "-123");
}

TEST(MathUtil, DiffNumList) {
    EXPECT_EQ(MathUtil::getDiffNumList(0, 100, 4), (std::vector<double>{25, 50, 75, 100}));
    // The step 3 / 4 = 0.75 is cut to 0.7, and the last entry is the end value itself, 3 instead
    // of 2.8.
    const auto small = MathUtil::getDiffNumList(0, 3, 4);
    ASSERT_EQ(small.size(), 4U);
    EXPECT_NEAR(small[0], 0.7, 1e-9);
    EXPECT_NEAR(small[1], 1.4, 1e-9);
    EXPECT_NEAR(small[2], 2.1, 1e-9);
    EXPECT_EQ(small[3], 3);
    // Steps above 1 are whole: 10 / 3 = 3.3 becomes 3.
    EXPECT_EQ(MathUtil::getDiffNumList(0, 10, 3), (std::vector<double>{3, 6, 10}));
    EXPECT_EQ(MathUtil::getDiffNumList(5, 9, 1), (std::vector<double>{9}));
    EXPECT_EQ(MathUtil::getDiffNumList(5, 9, 0), (std::vector<double>{9}));
}

TEST(MathUtil, ShuffleDrawsExactlyOneNumberPerElement) {
    base::Random random(7);
    base::Random witness(7);
    // Even one element costs a draw, so the number of draws depends on the length of the list
    // alone.
    std::vector<int> one{42};
    MathUtil::shuffleList(one, random);
    EXPECT_EQ(one, std::vector<int>{42});
    (void)witness.between(1, 1);
    EXPECT_EQ(random.next(), witness.next());

    // The swaps follow the draws: replay them by hand.
    base::Random a(99);
    base::Random b(99);
    std::vector<int> list{1, 2, 3, 4, 5};
    std::vector<int> expected = list;
    MathUtil::shuffleList(list, a);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each draw covers the whole list, 1 to 5, and is lowered by one to make an index; a range
        // that shrinks with i would use the draws differently and break the match.
        std::swap(expected[i], expected[static_cast<std::size_t>(b.between(1, 5) - 1)]);
    }
    EXPECT_EQ(list, expected);
    EXPECT_EQ(a.next(), b.next());
}

TEST(MathUtil, RatesMultiplyFirstAndDivideLast) {
    EXPECT_EQ(MathUtil::rateOfUp(100, 11000), 110);  // 100 * 1.1 in floating point would round up to 111
    EXPECT_EQ(MathUtil::rateOfUp(101, 11000), 112);  // 111.1
    EXPECT_EQ(MathUtil::rateOf(101, 11000), 111);
    // 999 * 5000 / 10000 = 499.5: rateOf cuts it down, rateOfUp lifts it.
    EXPECT_EQ(MathUtil::rateOf(999, 5000), 499);
    EXPECT_EQ(MathUtil::rateOfUp(999, 5000), 500);
    EXPECT_EQ(MathUtil::rateOfUp(0, 11000), 0);
    EXPECT_EQ(MathUtil::priceTotal(2000000000, 3), 6000000000LL);  // beyond 32 bits
}

}  // namespace
}  // namespace framework
