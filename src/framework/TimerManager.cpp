#include "framework/TimerManager.h"

#include <algorithm>
#include <exception>

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace framework {

namespace {
constexpr double kSecondsPerMs = 0.001;
}

void TimerManager::start() {
    if (_running) return;
    _running = true;
    engine::Director::getInstance().scheduler().add({this, &TimerManager::onEnterFrame});
}

void TimerManager::stop() {
    if (!_running) return;
    _running = false;
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().scheduler().remove({this, &TimerManager::onEnterFrame});
    }
}

void TimerManager::addTimer(int ms, TimerCallback fn, bool loop, std::string token) {
    set(Type::TIME, ms * kSecondsPerMs, 1, std::move(fn), loop, std::move(token));
}

void TimerManager::addFrame(int frames, TimerCallback fn, bool loop, std::string token) {
    set(Type::FRAME, 0, std::max(frames, 1), std::move(fn), loop, std::move(token));
}

void TimerManager::set(Type type, double total, int frames, TimerCallback fn, bool loop, std::string token) {
    if (!fn.alive()) return;
    // An entry keeps its place when it is added again, also once it was removed but not yet dropped.
    auto it = std::find_if(_timerList.begin(), _timerList.end(),
                           [&](const Entry& e) { return e.callFunc.alive() && e.callFunc == fn; });
    Entry& entry = it != _timerList.end() ? *it : _timerList.emplace_back();
    entry = Entry{.callFunc = std::move(fn),
                  .type = type,
                  .totalTime = total,
                  .totalFrame = frames,
                  .loop = loop,
                  .token = std::move(token)};
}

TimerManager::Entry* TimerManager::liveEntry(const TimerCallback& fn) {
    for (auto& e : _timerList) {
        if (!e.isDirty && e.callFunc.alive() && e.callFunc == fn) return &e;
    }
    return nullptr;
}

void TimerManager::markRemoved(Entry& entry) {
    entry.isDirty = true;
    _needClean = true;
}

void TimerManager::removeTimer(const TimerCallback& fn) {
    if (auto* e = liveEntry(fn)) markRemoved(*e);
}

void TimerManager::removeTimerWithToken(std::string_view token) {
    if (token.empty()) return;
    for (auto& e : _timerList) {
        if (!e.isDirty && e.token == token) markRemoved(e);
    }
}

void TimerManager::pauseTimer(const TimerCallback& fn) {
    if (auto* e = liveEntry(fn)) e->isPause = true;
}

void TimerManager::resumeTimer(const TimerCallback& fn) {
    if (auto* e = liveEntry(fn)) e->isPause = false;
}

bool TimerManager::hasTimer(const TimerCallback& fn) const {
    return std::any_of(_timerList.begin(), _timerList.end(),
                       [&](const Entry& e) { return !e.isDirty && e.callFunc.alive() && e.callFunc == fn; });
}

std::size_t TimerManager::timerCount() const {
    return static_cast<std::size_t>(std::count_if(_timerList.begin(), _timerList.end(),
                                                  [](const Entry& e) { return !e.isDirty && e.callFunc.alive(); }));
}

void TimerManager::onEnterFrame(double dt) {
    if (!_running) return;
    _dt = dt;
    try {
        runPass();
    } catch (const std::exception& e) {
        base::log::error("//////////////////////TimerManager error\t{}", e.what());
        base::reportProblem(base::Problem::ScriptError, e.what());
        _errorListener(e.what());
    } catch (...) {
        base::log::error("//////////////////////TimerManager error\t{}", "unknown error");
        base::reportProblem(base::Problem::ScriptError, "unknown error in a timer");
        _errorListener("unknown error in a timer");
    }
}

void TimerManager::runPass() {
    if (_needClean) {
        std::erase_if(_timerList, [](const Entry& e) { return e.isDirty; });
        _needClean = false;
    }
    // Entries appended by callbacks of this pass are reached in the same walk; the list may grow meanwhile, so
    // it is walked by index and each callback is copied out before its call.
    for (std::size_t i = 0; i < _timerList.size(); ++i) {
        Entry& e = _timerList[i];
        if (e.isDirty || e.isPause) continue;
        if (!e.callFunc.alive()) {
            markRemoved(e);
            continue;
        }
        bool fires = false;
        if (e.type == Type::FRAME) {
            fires = ++e.currentFrame >= e.totalFrame;
            if (fires && e.loop) e.currentFrame = 0;
        } else {
            e.countTime += _dt;
            fires = e.countTime >= e.totalTime;
            if (fires && e.loop) e.countTime = 0;
        }
        if (!fires) continue;
        if (!e.loop) markRemoved(e);
        const TimerCallback call = e.callFunc;
        call();
    }
}

}  // namespace framework
