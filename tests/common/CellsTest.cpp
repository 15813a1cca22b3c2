/*
 * Covers the readers that turn the text cells of tables into values, from plain pieces and numbers
 * up to nested literal lists. In these tests a malformed cell gives an empty optional, an empty
 * list or std::monostate, and only an empty separator throws. Date times depend on the local time
 * zone, so the tests that read them use a fixture and set the zone before the first read.
 */
#include "common/tables/Cells.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ZoneScope.h"

namespace {

using namespace common::tables;

TEST(Cells, SplitsAtPlainSeparatorsKeepingEmptyPieces) {
    // A text with n separators gives n + 1 pieces: "1,2," has two commas and gives three pieces,
    // the last one empty, and "" gives one empty piece rather than none.
    const struct {
        const char* text;
        const char* separator;
        std::vector<std::string_view> pieces;
    } cases[] = {
        {"", ",", {""}},
        {"10000", ",", {"10000"}},
        {"1,,2", ",", {"1", "", "2"}},
        {"1,2,", ",", {"1", "2", ""}},
        {"teamlev_10", "_", {"teamlev", "10"}},
        {"1.5.2", ".", {"1", "5", "2"}},  // a separator is never a pattern
        {"a::b", "::", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split(c.text, c.separator), c.pieces) << c.text;
    try {
        split("1,2", "");
        ADD_FAILURE() << "split with an empty separator";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "bad delimiter");
    }
}

TEST(Cells, TurnsPiecesIntoNumbersOrNothing) {
    EXPECT_EQ(toNumber("42"), 42);
    EXPECT_EQ(toNumber(" -7 "), -7);
    EXPECT_EQ(toNumber("+3"), 3);
    // The whole text must be a decimal integer that fits 32 bits: "12a" is not read as 12, and
    // 3000000000 is above the largest value, 2147483647.
    for (const char* none : {"", " ", "x", "1.5", "12a", "3000000000", "0x10"})
        EXPECT_FALSE(toNumber(none)) << none;

    EXPECT_EQ(numbers("120,-40", ","), (std::vector<std::optional<std::int32_t>>{120, -40}));
    // numbers() keeps the position of a bad piece as an empty entry, while idList() drops it, so
    // only the result of numbers() can be matched to columns by index.
    EXPECT_EQ(numbers("1,x,", ","), (std::vector<std::optional<std::int32_t>>{1, std::nullopt, std::nullopt}));
    EXPECT_EQ(idList("10000,,10001,x", ","), (std::vector<std::int32_t>{10000, 10001}));
    EXPECT_TRUE(idList("", ",").empty());

    // The piece before the first underscore is the kind and the rest are parameters counted from
    // 0, so "1001" is number(0); an index past the last parameter gives nothing.
    const Condition pass = condition("dungeonpass_1001_2");
    EXPECT_EQ(pass.kind, "dungeonpass");
    EXPECT_EQ(pass.number(0), 1001);
    EXPECT_EQ(pass.number(1), 2);
    EXPECT_FALSE(pass.number(2));
    EXPECT_TRUE(condition("").params.empty());
}

// An entry counts only with exactly two numbers. In the broken list below, "x;1" has no id, "1001"
// has no count and "1001;1;2" has a part too many, which leaves 40011;5 and the last 1001;1.
TEST(Cells, ReadsRewardListsInBothConventions) {
    const std::vector<ItemCount> rewards = {{40011, 5}, {1001, 1}, {50002, 20}};
    EXPECT_EQ(rewardList("40011;5,1001;1,50002;20", RewardForm::kEntriesByComma), rewards);
    EXPECT_EQ(rewardList("40011,5;1001,1;50002,20", RewardForm::kEntriesBySemicolon), rewards);
    EXPECT_TRUE(rewardList("", RewardForm::kEntriesByComma).empty());
    // Empty and broken entries are skipped; the others stand.
    EXPECT_EQ(rewardList("40011;5,,x;1,1001,1001;1;2,1001;1,", RewardForm::kEntriesByComma),
              (std::vector<ItemCount>{{40011, 5}, {1001, 1}}));
    EXPECT_EQ(focusList("40011;1001"), (std::vector<std::int32_t>{40011, 1001}));
    EXPECT_TRUE(focusList("").empty());
}

class CellsInZone : public ::testing::Test {
protected:
    void zone(const char* tz) const { _zone.set(tz); }

private:
    const test::ZoneScope _zone;
};

TEST_F(CellsInZone, ReadsDateTimesAtFixedPlacesInLocalTime) {
    zone("UTC0");
    constexpr std::int64_t kMayDay = 1777611600;  // 2026-05-01 05:00:00 UTC
    EXPECT_EQ(dateTime("2026-05-01 05:00:00"), kMayDay);
    EXPECT_EQ(dateTime("2026/05/01 05:00:00"), kMayDay);  // separators are not read
    EXPECT_EQ(dateTime("2026.05.01T05-00-00"), kMayDay);
    // Only the first 19 characters are read; what follows them is ignored.
    EXPECT_EQ(dateTime("2026-05-01 05:00:00 and more"), kMayDay);
    // The places are fixed, so a month without its leading zero shifts every later digit, and a
    // text one character short is refused.
    for (const char* bad : {"", "2026-05-01", "2026-05-01 05:00:0", "2026-5-01 05:00:00", "20x6-05-01 05:00:00"})
        EXPECT_FALSE(dateTime(bad)) << bad;
    zone("XST-9");  // nine hours east: the same wall time came nine hours earlier
    // 05:00 at nine hours east is 20:00 UTC of the day before, 32400 seconds less than kMayDay.
    EXPECT_EQ(dateTime("2026-05-01 05:00:00"), kMayDay - 9 * 3600);
}

TEST_F(CellsInZone, ReadsOpenDayRangesAndValidities) {
    zone("UTC0");
    EXPECT_EQ(openDayRange("1-7"), (OpenDayRange{1, 7}));
    // An end of 10000 means no end, so day 500000 is inside; the start still holds, and day 2 is
    // outside.
    const auto forever = openDayRange("3-10000");
    ASSERT_TRUE(forever);
    EXPECT_TRUE(forever->permanent());
    EXPECT_TRUE(forever->contains(500000));
    EXPECT_FALSE(forever->contains(2));
    EXPECT_TRUE(openDayRange("1-7")->contains(7));
    EXPECT_FALSE(openDayRange("1-7")->contains(8));
    for (const char* bad : {"", "7", "1-", "1-7-9", "a-b"})
        EXPECT_FALSE(openDayRange(bad)) << bad;

    // The shape of the text picks the alternative: a day range, two date times joined by an
    // underscore, or std::monostate when neither fits. Two day ranges joined by an underscore are
    // refused.
    EXPECT_EQ(std::get<OpenDayRange>(validity("2-30")), (OpenDayRange{2, 30}));
    EXPECT_EQ(std::get<DateTimeSpan>(validity("2026-05-01 05:00:00_2026-05-08 05:00:00")),
              (DateTimeSpan{1777611600, 1777611600 + 7 * 86400}));
    for (const char* none : {"", "soon", "2026-05-01 05:00:00_", "1-2_3-4"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(validity(none))) << none;
}

TEST(Cells, ReadsLiteralTableCellsInTheirThreeShapes) {
    // Element sequence: the fields of one list without its braces.
    const auto monsters = elementSequence("{10001,1},{10002,5}");
    // Positions count from 1 as in Lua: get(2) is the second element, {10002,5}, and get(1) inside
    // it is 10002.
    ASSERT_TRUE(monsters);
    ASSERT_EQ(monsters->sequenceLength(), 2u);
    EXPECT_EQ(monsters->get(2).table()->get(1).integer(), 10002);
    EXPECT_EQ(monsters->get(2).table()->get(2).integer(), 5);
    // An empty cell is a valid list without elements, which the caller can tell from a refused
    // cell.
    const auto empty = elementSequence("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    const auto rich = elementSequence("{txt ='Double gold', color='FBF1A0'}");
    ASSERT_TRUE(rich);
    EXPECT_EQ(*rich->get(1).table()->get("txt").text(), "Double gold");
    const auto actions = elementSequence("{'attack01', 3001}, {'hurt'}");
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->get(2).table()->get(2).isNil());  // an effect id may be missing

    // A cell cannot close the added braces early and smuggle in a second value.
    base::literal::Refusal refusal;
    // With braces put around it, "1},{2" would become "{1},{2}", two well-formed lists, so
    // balanced braces alone do not prove that a cell is one list.
    for (const char* bad : {"}{", "1},{2", "{1,2", "1},x={2", "{color=rgb(1,2,3)}"})
        EXPECT_FALSE(elementSequence(bad)) << bad;
    EXPECT_FALSE(elementSequence("{1,2", &refusal));
    // The cell has four characters, so offset 4 is just past its last one, where the closing brace
    // is missed.
    EXPECT_EQ(refusal.offset, 4u);  // counted in the cell

    // Braced value: exactly one braced list.
    const auto limit = bracedValue("{10, 40}");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->get(2).integer(), 40);
    for (const char* bad : {"", "10", "{1},{2}", "'x'"})
        EXPECT_FALSE(bracedValue(bad)) << bad;

    // Returned values: "return" and one or more values.
    const auto skill = returnedValues(
        "return {1001, 'Cleave', 3, 0, 1, 2, 1, 1, 0, 'Hits one', 'Hits %s'}, {{1, 1, 100, 10000, 0, "
        "{}, {'120%'}}}");
    ASSERT_EQ(skill.size(), 2u);
    EXPECT_EQ(*skill[0].table()->get(2).text(), "Cleave");
    EXPECT_EQ(*skill[1].table()->get(1).table()->get(7).table()->get(1).text(), "120%");
    // There is no optional here: an empty vector stands for a refused cell, as with a list that
    // lacks the leading "return".
    EXPECT_TRUE(returnedValues("{1}").empty());
    EXPECT_TRUE(returnedValues("").empty());
}

}  // namespace
