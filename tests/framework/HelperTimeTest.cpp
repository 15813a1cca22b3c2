#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Clock.h"
#include "framework/HelperTime.h"
#include "support/ZoneScope.h"

namespace framework {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// Dates are shown in the device's zone; the tests fix one that is not UTC, so that a zone mix-up shows.
class HelperTime : public ::testing::Test {
protected:
    const test::ZoneScope zone{"JST-9"};
};

TEST_F(HelperTime, DateTextsRoundTripInTheLocalZone) {
    const auto t = Helper::getNewTime("2026-05-01 09:05:00");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, 1777593900);  // 00:05 UTC
    EXPECT_EQ(Helper::unixTime2DateStr(*t), "5 month 1 day 09: 05");
    EXPECT_EQ(Helper::unixTime2DateStr(*t, 2), "");
    EXPECT_EQ(Helper::getNewTime("soon"), std::nullopt);
}

// A time of day falls on the device's calendar day, and a day on which the clocks go forward is an hour short.
TEST_F(HelperTime, TimesOfTheLocalDay) {
    const std::int64_t morning = 1777593900;   // 2026-05-01 09:05 in the fixture's zone, 00:05 UTC
    const std::int64_t midnight = 1777561200;  // 2026-05-01 00:00 there, the day before in UTC
    EXPECT_EQ(Helper::localDayStart(morning), midnight);
    EXPECT_EQ(Helper::localDayStart(midnight), midnight);
    EXPECT_EQ(Helper::localTimeOfDay(morning, 23, 59, 59), midnight + kDay - 1);
    EXPECT_EQ(Helper::localTimeOfDay(morning, 12, 0, 0), midnight + 12 * kHour);

    zone.set("EST5EDT,M3.2.0,M11.1.0");
    const std::int64_t noon = 1772989200;                // 2026-03-08 13:00 summer time, the day the clocks go forward
    EXPECT_EQ(Helper::localDayStart(noon), 1772946000);  // 00:00 winter time, 05:00 UTC
    EXPECT_EQ(Helper::localTimeOfDay(noon, 23, 59, 59), 1772946000 + 23 * kHour - 1);
}

TEST_F(HelperTime, ClockTexts) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{59 * kMinute + 59, "59:59"},
                          Case{kHour, "01:00:00"}, Case{25 * kHour + 61, "25:01:01"}, Case{-5, "00:00"}}) {
        EXPECT_EQ(Helper::sec2TimeStr(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(HelperTime, RemainingTimes) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{kDay + kHour + kMinute + 1, "1Days01Hrs01Mins"}, Case{2 * kHour + 5 * kMinute, "2Hrs05Mins"},
          Case{7 * kMinute + 30, "7Mins"}, Case{40, "40S"}, Case{0, "0S"}, Case{12 * kDay, "12Days00Hrs00Mins"}}) {
        EXPECT_EQ(Helper::getChCoutStringTime(c.seconds), c.text) << c.seconds;
    }
}

// The age of a mail or a chat line as the stepped clock moves on from the moment it was sent.
TEST_F(HelperTime, AgesFollowTheClock) {
    base::ManualClock clock;
    const std::int64_t sentAt = clock.wallSeconds();
    const auto age = [&] { return Helper::getChCoutStrTime(clock.wallSeconds() - sentAt, 60); };
    struct Step {
        std::int64_t advance;
        const char* text;
    };
    const std::vector<Step> steps = {
        {0, "Just"},
        {59, "Just"},
        {1, "1Minutes ago"},
        {58 * kMinute, "59Minutes ago"},
        {kMinute, "1Hours ago"},
        {22 * kHour, "23Hours ago"},
        {kHour, "1Days ago"},
        {10 * kDay, "3Days ago"},
    };
    for (const auto& step : steps) {
        clock.advance(step.advance * 1000);
        EXPECT_EQ(age(), step.text) << "after " << clock.wallSeconds() - sentAt << " s";
    }
}

}  // namespace
}  // namespace framework
