#pragma once
// What tests and the developer console can make the stand-in server do to the requests that come next: refuse
// one with a result code, answer one late, carry one out and lose its answer (the client then resends it), or
// carry one out and cut the connection it came on, as a broken link does. Faults may also be drawn at random for
// every request that no armed action serves, from a seeded generator, so that a seed repeats a run.
// Safe from any thread.

#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "base/Random.h"

namespace standin {

struct NextRequestAction {
    enum class Kind { Refuse, Delay, Drop, Cut };
    Kind kind = Kind::Refuse;
    int code = -1;  // Refuse: the result code
    // Delay: how long the answer waits. Drop: when above 0, the answer is lost for good and the connection
    // closes this long after the request, as it does when the client's own time-out gives up on it.
    std::int64_t delayMs = 0;
};

// The chances, in ten-thousandths, that a request is refused, answered late, carried out with its answer lost,
// or carried out with its connection cut; at most one fault a request.
struct RandomFaults {
    std::uint64_t seed = 1;
    int refuse = 0;
    int delay = 0;
    int drop = 0;
    int cut = 0;
    std::vector<int> refuseCodes;  // a refusal's code, drawn among these (empty: -1)
    std::int64_t minDelayMs = 50;
    std::int64_t maxDelayMs = 3000;
    // A dropped answer is lost, and its connection closes after this long, as the client's time-out closes it;
    // 0 keeps it for the client's resend instead.
    std::int64_t lostAfterMs = 15000;
};

class Controls {
public:
    void refuseNext(int code);
    void delayNext(std::int64_t ms);
    void dropNext();
    // Carries the next request out, loses its answer and closes its connection; the client's resend gets it.
    void cutNext();

    // Draws a fault for every later request that no armed action serves; nothing stops drawing.
    void setRandomFaults(std::optional<RandomFaults> faults);
    // How many faults of each kind were drawn since the last setRandomFaults.
    struct Drawn {
        int refused = 0;
        int delayed = 0;
        int dropped = 0;
        int cut = 0;
    };
    [[nodiscard]] Drawn drawn() const;

    // The action for the request that has just come: the first armed one (each serves one request), else a drawn
    // fault, else none.
    std::optional<NextRequestAction> take();

    // The due time of an answer that only a resend releases.
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    // Answers that the server holds: delayed ones not yet written, and dropped ones whose request has not come
    // again. A client waiting for its requests should not wait for these.
    [[nodiscard]] int heldReplies() const;
    // Of those, the ones still held at this time of the server's clock: a delayed answer whose time has come is
    // on its way, and a client stepping the clock should wait for it.
    [[nodiscard]] int heldReplies(std::int64_t nowMs) const;
    // An answer held until dueMs of the server's clock (kNever: until its request comes again), and let go.
    void hold(std::int64_t dueMs);
    void release(std::int64_t dueMs);

private:
    std::optional<NextRequestAction> draw();

    mutable std::mutex _mutex;
    std::deque<NextRequestAction> _armed;
    std::optional<RandomFaults> _faults;
    base::Random _chance;
    Drawn _drawn;
    mutable std::mutex _heldMutex;
    std::multiset<std::int64_t> _held;  // the due times
};

}  // namespace standin
