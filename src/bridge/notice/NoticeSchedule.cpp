/*
 * Holds one entry per name with its next due moment in unix seconds. The clock is not read here:
 * callers pass the time in, and a notice comes out through tick(), which moves a daily entry on
 * and erases a one-off one.
 */
#include "bridge/notice/NoticeSchedule.h"

#include <algorithm>
#include <ctime>

namespace bridge {

// Tries today and the two days after, taking the first moment strictly later than afterSeconds:
// for 12:00 asked at 13:00, day 0 has passed and day 1 is returned. Asked at exactly 12:00, it
// gives tomorrow too.
std::int64_t NoticeSchedule::nextDaily(const Entry& e, std::int64_t afterSeconds) {
    const std::time_t after = static_cast<std::time_t>(afterSeconds);
    std::tm local{};
    localtime_r(&after, &local);
    for (int day = 0; day < 3; ++day) {
        std::tm at = local;
        at.tm_mday += day;
        at.tm_hour = e.hour;
        at.tm_min = e.minute;
        at.tm_sec = e.second;
        // Lets mktime decide on summer time for that date; the copied flag could shift the hour
        // after a clock change.
        at.tm_isdst = -1;
        const std::int64_t t = std::mktime(&at);
        if (t > afterSeconds) return t;
    }
    return afterSeconds + 86400;
}

void NoticeSchedule::addDaily(std::string_view name, int hour, int minute, int second, std::int64_t nowSeconds) {
    Entry e{0, true, hour, minute, second};
    e.at = nextDaily(e, nowSeconds);
    _entries.insert_or_assign(std::string(name), e);
}

void NoticeSchedule::addOnce(std::string_view name, std::int64_t atSeconds, std::int64_t nowSeconds) {
    // A past moment also drops an earlier entry of this name.
    if (atSeconds <= nowSeconds) {
        cancel(name);
        return;
    }
    _entries.insert_or_assign(std::string(name), Entry{atSeconds});
}

void NoticeSchedule::cancel(std::string_view name) {
    if (const auto it = _entries.find(name); it != _entries.end()) _entries.erase(it);
}

std::vector<std::string> NoticeSchedule::tick(std::int64_t nowSeconds) {
    std::vector<std::pair<std::int64_t, std::string>> due;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.at > nowSeconds) {
            ++it;
            continue;
        }
        due.emplace_back(it->second.at, it->first);
        if (it->second.daily) {
            // Counted from now, so a daily notice missed for three days comes once, not three
            // times.
            it->second.at = nextDaily(it->second, nowSeconds);
            ++it;
        } else {
            it = _entries.erase(it);
        }
    }
    std::sort(due.begin(), due.end());
    std::vector<std::string> names;
    names.reserve(due.size());
    for (auto& [at, name] : due)
        names.push_back(std::move(name));
    return names;
}

std::int64_t NoticeSchedule::nextAt(std::string_view name) const {
    const auto it = _entries.find(name);
    return it == _entries.end() ? 0 : it->second.at;
}

}  // namespace bridge
