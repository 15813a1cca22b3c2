/*
 * Decides what happens to the next request: an action armed in advance, or else one drawn from
 * random fault rates. Armed actions queue up and take() hands them out in the order they were
 * armed, one for each call. Apart from that, the due times of held replies are kept under a mutex
 * of their own, so counting them does not wait for the queue.
 */
#include "standin/server/Controls.h"

#include <iterator>

namespace standin {

void Controls::refuseNext(int code) {
    std::lock_guard lock(_mutex);
    _armed.push_back({NextRequestAction::Kind::Refuse, code, 0});
}

void Controls::delayNext(std::int64_t ms) {
    std::lock_guard lock(_mutex);
    _armed.push_back({NextRequestAction::Kind::Delay, 0, ms});
}

void Controls::dropNext() {
    std::lock_guard lock(_mutex);
    _armed.push_back({NextRequestAction::Kind::Drop, 0, 0});
}

void Controls::cutNext() {
    std::lock_guard lock(_mutex);
    _armed.push_back({NextRequestAction::Kind::Cut, 0, 0});
}

int Controls::heldReplies() const {
    std::lock_guard lock(_heldMutex);
    return static_cast<int>(_held.size());
}

int Controls::heldReplies(std::int64_t nowMs) const {
    std::lock_guard lock(_heldMutex);
    // Counts only replies due strictly later: with 100, 200 and 300 held, the time 100 gives 2.
    return static_cast<int>(std::distance(_held.upper_bound(nowMs), _held.end()));
}

void Controls::hold(std::int64_t dueMs) {
    std::lock_guard lock(_heldMutex);
    _held.insert(dueMs);
}

void Controls::release(std::int64_t dueMs) {
    std::lock_guard lock(_heldMutex);
    // Erasing through the iterator takes off one entry at most, and an unknown time none.
    if (auto it = _held.find(dueMs); it != _held.end()) _held.erase(it);
}

void Controls::setRandomFaults(std::optional<RandomFaults> faults) {
    std::lock_guard lock(_mutex);
    _faults = std::move(faults);
    // New faults start with fresh counts and a reseeded generator, so the same seed and rates
    // repeat the same draws.
    _drawn = {};
    if (_faults) _chance.reseed(_faults->seed);
}

Controls::Drawn Controls::drawn() const {
    std::lock_guard lock(_mutex);
    return _drawn;
}

std::optional<NextRequestAction> Controls::take() {
    std::lock_guard lock(_mutex);
    // While actions are armed, the generator is not advanced and the drawn counts stay unchanged.
    if (_armed.empty()) return draw();
    NextRequestAction action = _armed.front();
    _armed.pop_front();
    return action;
}

// Expects the caller to hold _mutex, as take() does; it changes _chance and _drawn.
std::optional<NextRequestAction> Controls::draw() {
    if (!_faults) return std::nullopt;
    // One roll places the request on a line of ten thousand: refusals first, then delays, drops and cuts.
    const auto roll = _chance.between(1, 10000);
    // The edge grows by each rate in turn. With refuse 100, delay 200, drop 50 and cut 50, rolls
    // up to 100 refuse, 101 to 300 delay, 301 to 350 drop, 351 to 400 cut, and higher ones leave
    // the request alone.
    std::int64_t edge = _faults->refuse;
    if (roll <= edge) {
        ++_drawn.refused;
        const auto& codes = _faults->refuseCodes;
        const int code =
            codes.empty() ? -1 : codes[static_cast<std::size_t>(_chance.between(0, std::ssize(codes) - 1))];
        return NextRequestAction{NextRequestAction::Kind::Refuse, code, 0};
    }
    if (roll <= (edge += _faults->delay)) {
        ++_drawn.delayed;
        return NextRequestAction{NextRequestAction::Kind::Delay, 0,
                                 _chance.between(_faults->minDelayMs, _faults->maxDelayMs)};
    }
    if (roll <= (edge += _faults->drop)) {
        ++_drawn.dropped;
        // A drawn drop carries a time from the fault settings, while one armed by dropNext()
        // carries 0.
        return NextRequestAction{NextRequestAction::Kind::Drop, 0, _faults->lostAfterMs};
    }
    if (roll <= edge + _faults->cut) {
        ++_drawn.cut;
        return NextRequestAction{NextRequestAction::Kind::Cut, 0, 0};
    }
    return std::nullopt;
}

}  // namespace standin
