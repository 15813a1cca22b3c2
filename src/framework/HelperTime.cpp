/*
 * Splits seconds into the short texts that windows show and moves a time to another hour of its
 * local day. The functions share no state: durations go through integer division by the constants
 * below, while calendar work goes through localtime_r and mktime and so follows the device's zone.
 * Parsing a date is left to the reader of the tables.
 */
#include "framework/HelperTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "common/tables/Cells.h"

namespace framework::Helper {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMostDaysAgo = 3;

}  // namespace

std::optional<std::int64_t> getNewTime(std::string_view text) {
    return common::tables::dateTime(text);
}

std::string unixTime2DateStr(std::int64_t t, int style) {
    if (style != 1) return "";
    const auto time = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{} month {} day {:02}: {:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::int64_t localTimeOfDay(std::int64_t t, int hour, int minute, int second) {
    const auto time = static_cast<std::time_t>(t);
    std::tm fields{};
    localtime_r(&time, &fields);
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // With -1, mktime works out for itself whether summer time holds at the new hour; the flag
    // left over from t could put the result an hour off on a day when the clocks change.
    fields.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

std::string sec2TimeStr(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    std::int64_t minutes = seconds / kMinute;
    const std::int64_t secs = seconds % kMinute;
    // 3600 seconds make 60 minutes, which fails this test and goes on as 1 hour and 0 minutes:
    // "01:00:00".
    if (minutes <= 59) return fmt::format("{:02}:{:02}", minutes, secs);
    const std::int64_t hours = minutes / 60;
    minutes %= 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

std::string getChCoutStrTime(std::int64_t age, std::int64_t justLimit) {
    if (age < justLimit) return "Just";
    if (age < kHour) return fmt::format("{}Minutes ago", age / kMinute);
    if (age < kDay) return fmt::format("{}Hours ago", age / kHour);
    // An age of ten days gives min(10, 3) and still shows "3Days ago".
    return fmt::format("{}Days ago", std::min(age / kDay, kMostDaysAgo));
}

std::string getChCoutStringTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = seconds / kDay;
    const std::int64_t hours = seconds % kDay / kHour;
    // A day is a whole number of hours, so the days need not be taken off first: 90061 gives 1
    // day, 1 hour and 1 minute, and the last second is dropped.
    const std::int64_t minutes = seconds % kHour / kMinute;
    if (days > 0) return fmt::format("{}Days{:02}Hrs{:02}Mins", days, hours, minutes);
    if (hours > 0) return fmt::format("{}Hrs{:02}Mins", hours, minutes);
    if (minutes > 0) return fmt::format("{}Mins", minutes);
    return fmt::format("{}S", seconds);
}

}  // namespace framework::Helper
