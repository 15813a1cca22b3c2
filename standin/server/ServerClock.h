#pragma once
// The stand-in server's time: a base clock (the machine's, or a test's) moved by an offset that the controls set.
// The game's day begins at 05:00 local time.

#include <atomic>
#include <cstdint>

#include "base/Clock.h"

namespace standin {

// The hour of the day at which the daily counters start again.
inline constexpr int kResetHour = 5;

class ServerClock final : public base::Clock {
public:
    explicit ServerClock(const base::Clock* base);

    [[nodiscard]] std::int64_t wallMs() const override { return _base->wallMs() + _offsetMs.load(); }
    [[nodiscard]] std::int64_t steadyMs() const override { return _base->steadyMs(); }
    [[nodiscard]] std::int64_t now() const { return wallSeconds(); }

    [[nodiscard]] std::int64_t offsetMs() const { return _offsetMs.load(); }
    void setOffsetMs(std::int64_t offset) { _offsetMs = offset; }

private:
    base::SystemClock _system;
    const base::Clock* _base;
    std::atomic<std::int64_t> _offsetMs{0};
};

// The server time at which the game's day that holds t began (the last 05:00 at or before t).
std::int64_t dayStart(std::int64_t t);

}  // namespace standin
