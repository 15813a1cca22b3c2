#pragma once
// The local notices that the game schedules: daily ones at a local time of day and one-off ones at a moment.
// While the game runs, tick() hands over the notices that fell due; a daily notice then waits for the next day.
// A notice scheduled again under its name replaces the earlier one. A one-off moment already past is dropped.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

class NoticeSchedule {
public:
    // Every day at hour:minute:second of local time (values outside their range carry over, as mktime does).
    void addDaily(std::string_view name, int hour, int minute, int second, std::int64_t nowSeconds);
    // Once, at the unix time.
    void addOnce(std::string_view name, std::int64_t atSeconds, std::int64_t nowSeconds);
    void cancel(std::string_view name);

    // The names whose moment came at or before now, in order of their moments.
    std::vector<std::string> tick(std::int64_t nowSeconds);

    // The next moment of the notice, for tests and the log; 0 when none is scheduled.
    [[nodiscard]] std::int64_t nextAt(std::string_view name) const;

private:
    struct Entry {
        std::int64_t at = 0;
        bool daily = false;
        int hour = 0, minute = 0, second = 0;
    };
    static std::int64_t nextDaily(const Entry& e, std::int64_t afterSeconds);

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace bridge
