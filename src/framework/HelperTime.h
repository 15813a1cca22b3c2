#pragma once
// Time and date texts of the windows. Times are Unix seconds; dates are read and shown in the device's zone.
//
//   Helper::sec2TimeStr(3599)                 // "59:59"
//   Helper::getChCoutStrTime(now - sentAt, 60) // "Just", "5Minutes ago", "3Days ago"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework::Helper {

// The Unix time of "YYYY-MM-DD hh:mm:ss", its fields read at fixed places; nothing for a text that holds none.
[[nodiscard]] std::optional<std::int64_t> getNewTime(std::string_view text);
// Style 1: "5 month 1 day 09: 05" (month, day, hour, minute); any other style gives "".
[[nodiscard]] std::string unixTime2DateStr(std::int64_t t, int style = 1);
// mm:ss below an hour, hh:mm:ss from an hour on, every field two digits at least. A negative time shows 00:00.
[[nodiscard]] std::string sec2TimeStr(std::int64_t seconds);
// The age of something: "Just" below justLimit, then minutes, hours, and at most 3 days "ago".
[[nodiscard]] std::string getChCoutStrTime(std::int64_t age, std::int64_t justLimit);
// A remaining time in its largest units: "1Days01Hrs01Mins", "2Hrs05Mins", "7Mins", "40S".
[[nodiscard]] std::string getChCoutStringTime(std::int64_t seconds);
// The Unix time of hour:minute:second on the device's calendar day that holds t; a day on which the clocks change
// has its own length.
[[nodiscard]] std::int64_t localTimeOfDay(std::int64_t t, int hour, int minute, int second);
// The device's midnight that starts the day that holds t.
[[nodiscard]] inline std::int64_t localDayStart(std::int64_t t) {
    return localTimeOfDay(t, 0, 0, 0);
}

}  // namespace framework::Helper
