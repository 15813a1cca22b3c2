#pragma once
// What tests and the developer console can make the stand-in server do to the requests that come next: refuse
// one with a result code, answer one late, or carry one out and lose its answer (the client then resends it).
// Safe from any thread.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace standin {

struct NextRequestAction {
    enum class Kind { Refuse, Delay, Drop };
    Kind kind = Kind::Refuse;
    int code = -1;             // Refuse: the result code
    std::int64_t delayMs = 0;  // Delay: how long the answer waits
};

class Controls {
public:
    void refuseNext(int code);
    void delayNext(std::int64_t ms);
    void dropNext();

    // The action for the request that has just come, if one is armed; each action serves one request.
    std::optional<NextRequestAction> take();

    // Answers that the server holds: delayed ones not yet written, and dropped ones whose request has not come
    // again. A client waiting for its requests should not wait for these.
    [[nodiscard]] int heldReplies() const { return _held.load(); }
    void hold() { ++_held; }
    void release() { --_held; }

private:
    std::mutex _mutex;
    std::deque<NextRequestAction> _armed;
    std::atomic<int> _held{0};
};

}  // namespace standin
