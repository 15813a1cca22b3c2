#include "standin/server/Controls.h"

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

std::optional<NextRequestAction> Controls::take() {
    std::lock_guard lock(_mutex);
    if (_armed.empty()) return std::nullopt;
    NextRequestAction action = _armed.front();
    _armed.pop_front();
    return action;
}

}  // namespace standin
