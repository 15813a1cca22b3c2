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
    return static_cast<int>(std::distance(_held.upper_bound(nowMs), _held.end()));
}

void Controls::hold(std::int64_t dueMs) {
    std::lock_guard lock(_heldMutex);
    _held.insert(dueMs);
}

void Controls::release(std::int64_t dueMs) {
    std::lock_guard lock(_heldMutex);
    if (auto it = _held.find(dueMs); it != _held.end()) _held.erase(it);
}

std::optional<NextRequestAction> Controls::take() {
    std::lock_guard lock(_mutex);
    if (_armed.empty()) return std::nullopt;
    NextRequestAction action = _armed.front();
    _armed.pop_front();
    return action;
}

}  // namespace standin
