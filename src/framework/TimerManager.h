#pragma once
// The main timer service: timers counted in milliseconds of scaled frame time or in frames, one per callback,
// looping or one-shot, with a token, pause and resume. It runs once a frame from the director's scheduler
// between start() and stop(), so time-based timers run faster while a battle runs at raised speed, and timers
// counted in frames do not.
//
//   auto& timers = framework::TimerManager::getInstance();
//   timers.addTimer(60000, {this, &ComSender::sendHeartbeat});          // one-shot; adding it again restarts it
//   timers.addFrame(1, {this, &Panel::pulse}, true, "panel");           // every frame, tagged "panel"
//   timers.removeTimerWithToken("panel");
//
// A timer fires at most once a frame, on the first frame whose accumulated time reaches its interval; a
// looping one then starts again from 0, dropping the overshoot. The entry is settled before its callback
// runs, so a callback may add, remove or restart its own timer. An exception from a callback is caught here,
// reported as a script error, and ends that frame's walk; the service goes on from the next frame.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"

namespace framework {

class TimerManager : public base::Singleton<TimerManager>, public base::Owner {
public:
    using TimerCallback = base::Callback<void()>;

    enum class Type { TIME = 0, FRAME = 1 };

    // Registers the frame step with the director's scheduler; started already: nothing.
    void start();
    // Removes that registration; the timers stay as they are and nothing fires until the next start().
    void stop();
    [[nodiscard]] bool running() const { return _running; }

    // A timer of ms milliseconds. A callback already in the list (also a removed one) is set up again in its
    // place: count 0, the new loop and token, not paused. A dead or empty callback: nothing.
    void addTimer(int ms, TimerCallback fn, bool loop = false, std::string token = {});
    // Hears the text of every error that a timer's callback raises (the error reporter, filled in by app/).
    void setErrorListener(base::Callback<void(const std::string&)> listener) { _errorListener = std::move(listener); }
    // The same counted in frames; 0 or less counts as 1.
    void addFrame(int frames, TimerCallback fn, bool loop = false, std::string token = {});
    void removeTimer(const TimerCallback& fn);
    // Removes every timer tagged with token; an empty token: nothing.
    void removeTimerWithToken(std::string_view token);
    // A paused timer neither counts nor fires; resumed, it goes on from the count it had.
    void pauseTimer(const TimerCallback& fn);
    void resumeTimer(const TimerCallback& fn);

    // One frame of dt seconds of scaled time; the scheduler's callback. Does nothing while stopped.
    void onEnterFrame(double dt);

    // True while fn has a live timer (for the console and tests).
    [[nodiscard]] bool hasTimer(const TimerCallback& fn) const;
    [[nodiscard]] std::size_t timerCount() const;

private:
    base::Callback<void(const std::string&)> _errorListener;
    friend base::Singleton<TimerManager>;
    TimerManager() = default;

    struct Entry {
        TimerCallback callFunc;
        Type type = Type::TIME;
        double totalTime = 0;  // seconds
        double countTime = 0;
        int totalFrame = 1;
        int currentFrame = 0;
        bool loop = false;
        bool isDirty = false;  // removed; dropped at the start of the next pass
        bool isPause = false;
        std::string token;
    };

    void set(Type type, double total, int frames, TimerCallback fn, bool loop, std::string token);
    Entry* liveEntry(const TimerCallback& fn);
    void markRemoved(Entry& entry);
    void runPass();

    std::vector<Entry> _timerList;
    bool _needClean = false;
    double _dt = 0;
    bool _running = false;
};

}  // namespace framework
