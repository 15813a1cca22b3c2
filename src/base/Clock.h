#pragma once
// Wall clock and process clock, handed in so that a test runs an hour of play in a moment.
// The process clock is steady time since the start, not processor time.

#include <atomic>
#include <cstdint>

namespace base {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    [[nodiscard]] virtual std::int64_t wallMs() const = 0;
    // Milliseconds of steady time since the clock was made.
    [[nodiscard]] virtual std::int64_t steadyMs() const = 0;

    [[nodiscard]] std::int64_t wallSeconds() const { return wallMs() / 1000; }
    [[nodiscard]] double steadySeconds() const { return static_cast<double>(steadyMs()) / 1000.0; }
};

// The real clocks of the machine.
class SystemClock final : public Clock {
public:
    SystemClock();
    [[nodiscard]] std::int64_t wallMs() const override;
    [[nodiscard]] std::int64_t steadyMs() const override;

private:
    std::int64_t _start;
};

// A clock that moves only when told: the stepped clock of tests and the stand-in server. One thread moves it;
// others (the stand-in server's) may read it meanwhile.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallMs = 1767225600000) : _wall(wallMs) {}
    [[nodiscard]] std::int64_t wallMs() const override { return _wall.load(); }
    [[nodiscard]] std::int64_t steadyMs() const override { return _steady.load(); }
    void advance(std::int64_t ms) {
        _wall += ms;
        _steady += ms;
    }
    // Moves the wall clock alone, as a changed device time would.
    void setWall(std::int64_t ms) { _wall = ms; }

private:
    std::atomic<std::int64_t> _wall;
    std::atomic<std::int64_t> _steady{0};
};

}  // namespace base
