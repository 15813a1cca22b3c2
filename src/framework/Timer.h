#pragma once
// The older frame timer: one-shot countdowns in seconds and handlers called every frame until they return true.
// The energy countdown and the puzzle dungeon count on it. It runs from the director's scheduler once init()
// has registered it, on the same scaled frame time as TimerManager.
//
//   framework::Timer::getInstance().setTimer(2.5, {this, &Puzzle::reveal});
//   framework::Timer::getInstance().addUpdateHandler({this, &Clouds::drift});   // bool drift(double dt)
//
// A countdown's slot is emptied before its callback runs, so a callback that throws is not called again. An
// exception is caught at this boundary, reported as a script error, and ends that frame's step.

#include <cstddef>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/XArray.h"

namespace framework {

class Timer : public base::Singleton<Timer>, public base::Owner {
public:
    using Countdown = base::Callback<void()>;
    // Called with the frame time; true asks to stop. One that returns nothing runs until it is removed.
    using UpdateHandler = base::Callback<bool(double)>;

    // Registers the frame step with the director's scheduler unless it is registered already.
    void init();
    void shutDown();

    // A countdown of seconds; 0 or less calls fn at once, before setTimer returns.
    void setTimer(double seconds, Countdown fn);
    void addUpdateHandler(UpdateHandler fn);
    void addUpdateHandler(base::Callback<void(double)> fn);
    void removeUpdateHandler(const UpdateHandler& fn);
    void removeUpdateHandler(const base::Callback<void(double)>& fn);

    // One frame of dt seconds: the scheduler's callback.
    void onTimeUpdate(double dt);

    [[nodiscard]] std::size_t countdownCount() const;

private:
    friend base::Singleton<Timer>;
    Timer() = default;

    struct Slot {
        Countdown fnCall;
        double elapsedTime = 0;
        double totalTime = 0;
    };
    struct Handler {
        UpdateHandler stopping;
        base::Callback<void(double)> endless;
        [[nodiscard]] bool alive() const { return stopping.alive() || endless.alive(); }
        bool operator==(const Handler& o) const {
            return stopping.alive() == o.stopping.alive() && endless.alive() == o.endless.alive() &&
                   (stopping.alive() ? stopping == o.stopping : endless == o.endless);
        }
    };

    void step(double dt);
    void removeHandler(const Handler& handler);

    XArray<Slot> _countdowns;
    XArray<Handler> _handlers;
    bool _registered = false;
};

}  // namespace framework
