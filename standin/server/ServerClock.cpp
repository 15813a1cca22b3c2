/*
 * Finds the game day's start through local calendar fields, so daylight saving cannot shift the
 * hour.
 */
#include "standin/server/ServerClock.h"

#include <ctime>

namespace standin {

ServerClock::ServerClock(const base::Clock* base) : _base(base ? base : &_system) {}

std::int64_t dayStart(std::int64_t t) {
    const std::time_t when = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&when, &local);
    // At 03:00 on 1 March the day becomes 0, which mktime turns into February's last.
    if (local.tm_hour < kResetHour) local.tm_mday -= 1;
    local.tm_hour = kResetHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace standin
