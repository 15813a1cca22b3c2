#pragma once
// The battle's own clock: every delay of a battle (movements, effects, projectiles, deaths, the waits of the
// schedule) is a timer on it, so that tearing a battle down cancels all of them at once, and a headless battle
// runs as fast as its timers can be walked. Time is in milliseconds of battle time; the screen advances it by
// its frame time scaled by the battle speed.
//
//   battle::BattleClock clock;
//   auto id = clock.after(500, [] { ... });   // once, 500 ms from now
//   clock.every(100, shoot);                  // repeating until cancelled
//   clock.advance(16.7);                      // runs what fell due, in due order
//   clock.cancelAll();                        // the battle's end

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace battle {

class BattleClock {
public:
    using TimerId = std::uint64_t;

    TimerId after(double ms, std::function<void()> fn) { return add(ms, 0, std::move(fn)); }
    // The first call comes ms from now.
    TimerId every(double ms, std::function<void()> fn) { return add(ms, ms > 0 ? ms : 1, std::move(fn)); }
    void cancel(TimerId id);
    void cancelAll();

    [[nodiscard]] double now() const { return _now; }
    [[nodiscard]] bool hasTimers() const { return !_queue.empty(); }
    [[nodiscard]] std::size_t timerCount() const { return _queue.size(); }

    // Runs every timer due up to now + ms, in due order (ties in the order they were added); timers added
    // meanwhile that fall due within the span run too.
    void advance(double ms);
    // Moves to the next timer's time and runs it; false when no timer is left.
    bool runNext();

private:
    struct Timer {
        double period = 0;
        std::function<void()> fn;
    };
    using Key = std::pair<double, TimerId>;
    TimerId add(double ms, double period, std::function<void()> fn);
    void fire(std::map<Key, Timer>::iterator it);

    double _now = 0;
    TimerId _next = 0;
    std::map<Key, Timer> _queue;
    std::map<TimerId, double> _dueOf;
};

}  // namespace battle
