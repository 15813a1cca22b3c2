#include "framework/Timer.h"

#include <exception>

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace framework {

void Timer::init() {
    if (_registered) return;
    _registered = true;
    engine::Director::getInstance().scheduler().add({this, &Timer::onTimeUpdate});
}

void Timer::shutDown() {
    if (!_registered) return;
    _registered = false;
    if (engine::Director::hasInstance())
        engine::Director::getInstance().scheduler().remove({this, &Timer::onTimeUpdate});
}

void Timer::setTimer(double seconds, Countdown fn) {
    init();
    if (seconds <= 0) {
        fn();
        return;
    }
    if (fn.alive()) _countdowns.add(Slot{std::move(fn), 0, seconds});
}

void Timer::addUpdateHandler(UpdateHandler fn) {
    if (fn.alive()) _handlers.add(Handler{.stopping = std::move(fn), .endless = {}});
}

void Timer::addUpdateHandler(base::Callback<void(double)> fn) {
    if (fn.alive()) _handlers.add(Handler{.stopping = {}, .endless = std::move(fn)});
}

void Timer::removeUpdateHandler(const UpdateHandler& fn) {
    removeHandler(Handler{.stopping = fn, .endless = {}});
}

void Timer::removeUpdateHandler(const base::Callback<void(double)>& fn) {
    removeHandler(Handler{.stopping = {}, .endless = fn});
}

void Timer::removeHandler(const Handler& handler) {
    if (auto i = _handlers.find(handler)) _handlers.removeAt(*i);
}

std::size_t Timer::countdownCount() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < _countdowns.size(); ++i) {
        if (const auto* slot = _countdowns.at(i); slot && slot->fnCall.alive()) ++n;
    }
    return n;
}

void Timer::onTimeUpdate(double dt) {
    try {
        step(dt);
    } catch (const std::exception& e) {
        base::log::error("Timer error\t{}", e.what());
        base::reportProblem(base::Problem::ScriptError, e.what());
    } catch (...) {
        base::log::error("Timer error\t{}", "unknown error");
        base::reportProblem(base::Problem::ScriptError, "unknown error in a countdown");
    }
}

void Timer::step(double dt) {
    _countdowns.cleanUp();
    // Countdowns added during this step wait for the next frame.
    const std::size_t countdowns = _countdowns.size();
    for (std::size_t i = 0; i < countdowns; ++i) {
        Slot* slot = _countdowns.at(i);
        if (!slot) continue;
        if (!slot->fnCall.alive()) {
            _countdowns.removeAt(i);
            continue;
        }
        slot->elapsedTime += dt;
        if (slot->elapsedTime < slot->totalTime) continue;
        const Countdown call = slot->fnCall;
        _countdowns.removeAt(i);  // before the call: a callback that throws must not fire again next frame
        call();
    }

    _handlers.cleanUp();
    const std::size_t handlers = _handlers.size();
    for (std::size_t i = 0; i < handlers; ++i) {
        const Handler* slot = _handlers.at(i);
        if (!slot) continue;
        if (!slot->alive()) {
            _handlers.removeAt(i);
            continue;
        }
        const Handler held = *slot;
        const bool done = held.stopping.alive() ? held.stopping(dt) : (held.endless(dt), false);
        if (!done) continue;
        if (const Handler* now = _handlers.at(i); now && *now == held) _handlers.removeAt(i);
    }
}

}  // namespace framework
