#include "battle/flow/BattleClock.h"

namespace battle {

BattleClock::TimerId BattleClock::add(double ms, double period, std::function<void()> fn) {
    const TimerId id = ++_next;
    const double due = _now + (ms > 0 ? ms : 0);
    _queue.emplace(Key{due, id}, Timer{period, std::move(fn)});
    _dueOf[id] = due;
    return id;
}

void BattleClock::cancel(TimerId id) {
    const auto found = _dueOf.find(id);
    if (found == _dueOf.end()) return;
    _queue.erase(Key{found->second, id});
    _dueOf.erase(found);
}

void BattleClock::cancelAll() {
    // A timer's function may own what cancels it: let go of them outside the tables.
    auto queue = std::move(_queue);
    _queue.clear();
    _dueOf.clear();
}

void BattleClock::fire(std::map<Key, Timer>::iterator it) {
    const auto [due, id] = it->first;
    Timer timer = std::move(it->second);
    _queue.erase(it);
    _now = due;
    if (timer.period > 0) {
        // Back in the queue before it runs, so that the function may cancel itself.
        const double next = due + timer.period;
        auto fn = timer.fn;
        _queue.emplace(Key{next, id}, std::move(timer));
        _dueOf[id] = next;
        fn();
    } else {
        _dueOf.erase(id);
        timer.fn();
    }
}

void BattleClock::advance(double ms) {
    const double end = _now + (ms > 0 ? ms : 0);
    while (!_queue.empty() && _queue.begin()->first.first <= end)
        fire(_queue.begin());
    _now = end;
}

bool BattleClock::runNext() {
    if (_queue.empty()) return false;
    fire(_queue.begin());
    return true;
}

}  // namespace battle
