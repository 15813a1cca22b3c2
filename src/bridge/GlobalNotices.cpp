// The bridge's local notices: daily and one-off reminders shown by the desktop when their time comes.

#include "bridge/Global.h"

#include <ctime>

#include "base/Log.h"

namespace bridge {

namespace {
// A stored time of 0 or less counts as no time yet, and the system clock in Unix seconds is used
// instead. Both kinds of notice are scheduled against this one notion of now.
std::int64_t nowOr(std::int64_t lastWallSeconds) {
    return lastWallSeconds > 0 ? lastWallSeconds : static_cast<std::int64_t>(std::time(nullptr));
}
}  // namespace

void Global::addOneNotice(std::string_view name, int hour, int minute, int second) {
    _notices.addDaily(name, hour, minute, second, nowOr(_lastWallSeconds));
    // Each part is padded to two digits, so 7, 5 and 0 are logged as 07:05:00.
    base::log::info("Notice >> {} every day at {:02}:{:02}:{:02}", name, hour, minute, second);
}

void Global::addOneNoticeByUnixTime(std::string_view name, std::int64_t unixTime) {
    _notices.addOnce(name, unixTime, nowOr(_lastWallSeconds));
    base::log::info("Notice >> {} once at {}", name, unixTime);
}

void Global::cancelOneNotice(std::string_view name) {
    _notices.cancel(name);
}

void Global::setNoticeTimeDiff(std::int64_t seconds) {
    base::log::debug("Notice >> the next daily notice is {} s away", seconds);
}

}  // namespace bridge
