#pragma once
// The server's current time, as the device clock plus the offset taken from the last server time received,
// and the server's open-day counter. Every countdown, opening hour and date text of the game reads getCurTime()
// rather than the device clock. Times are Unix times in whole seconds.
//
//   auto& server = framework::ServerTimerManager::getInstance();
//   server.setSrvTime(reply.system_info().time());        // raises SYSTEM_UPDATE_TIME
//   auto left = server.getTimeDiff(offer.end_time());      // negative once past
//
// The offset is taken as it comes: no allowance for travel time, the last update wins.

#include <cstdint>

#include <string>

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Run.h"

namespace pb {
class zone_system_time_rsp;
}  // namespace pb

namespace framework {

class ServerTimerManager : public base::Singleton<ServerTimerManager>, public base::Owner {
public:
    // The device clock; until one is handed in, the machine's own.
    void useClock(const base::Clock& clock) { _clock = &clock; }

    // Takes serverTime as the server's time now, logs the offset and raises SYSTEM_UPDATE_TIME.
    void setSrvTime(std::int64_t serverTime);
    // A server time attached to a reply: the offset is taken; the open day changes only once the role
    // snapshot has set it (stored day not 0) and the sent day differs, and then updateOpenTime is raised.
    void takeAttachedSystemInfo(std::int64_t serverTime, int openDay);

    [[nodiscard]] std::int64_t getCurTime() const { return deviceTime() + _diffValue; }
    // Seconds until t; negative once t has passed.
    [[nodiscard]] std::int64_t getTimeDiff(std::int64_t t) const { return t - getCurTime(); }
    // The device time at which the server clock shows t.
    [[nodiscard]] std::int64_t transSrvTime2Client(std::int64_t t) const { return t - _diffValue; }
    [[nodiscard]] std::int64_t getClientDiffSrvTime() const { return _diffValue; }

    // Asks the server for its time; the reply sets it. The game itself takes the time from replies instead.
    void sendSystemTimeReq();
    // The one-shot reply handler of sendSystemTimeReq: a failure is logged and changes nothing.
    void onGetSystemTimeRsp(const pb::zone_system_time_rsp& reply);

    void setOpenDay(int day) { _openDay = day; }
    [[nodiscard]] int getOpenDay() const { return _openDay; }

private:
    friend base::Singleton<ServerTimerManager>;
    ServerTimerManager() = default;

    [[nodiscard]] std::int64_t deviceTime() const { return _clock->wallSeconds(); }

    base::SystemClock _systemClock;
    const base::Clock* _clock = &_systemClock;
    std::int64_t _diffValue = 0;  // server time minus device time
    int _openDay = 0;
};

}  // namespace framework
