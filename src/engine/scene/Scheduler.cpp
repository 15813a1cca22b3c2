#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(Tick tick) {
    if (!tick.alive() || has(tick)) return;
    _ticks.push_back(std::move(tick));
}

void Scheduler::remove(const Tick& tick) {
    auto it = std::find(_ticks.begin(), _ticks.end(), tick);
    if (it != _ticks.end()) *it = Tick{};  // emptied now, erased after the current run
}

bool Scheduler::has(const Tick& tick) const {
    return std::any_of(_ticks.begin(), _ticks.end(), [&](const Tick& t) { return t.alive() && t == tick; });
}

void Scheduler::run(double seconds) {
    // Callbacks added meanwhile sit past `count` and wait for the next frame; removed ones are emptied in place.
    const std::size_t count = _ticks.size();
    for (std::size_t i = 0; i < count && i < _ticks.size(); ++i) {
        if (!_ticks[i].alive()) continue;
        const Tick tick = _ticks[i];
        tick(seconds);
    }
    std::erase_if(_ticks, [](const Tick& t) { return !t.alive(); });
}

}  // namespace engine
