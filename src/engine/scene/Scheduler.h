#pragma once
// The per-frame calls that belong to no node: timer services, the network pump, the battle clock. Each callback
// gets the scaled frame time in seconds; it is bound to an owner and drops out once the owner is gone.
//
//   director.scheduler().add({this, &TimerService::tick});

#include <vector>

#include "base/Callback.h"

namespace engine {

class Scheduler {
public:
    using Tick = base::Callback<void(double)>;

    // Adds a per-frame callback; adding the same callback (same owner and function) again changes nothing.
    // A callback added during a frame is first called in the next one.
    void add(Tick tick);
    void remove(const Tick& tick);
    [[nodiscard]] bool has(const Tick& tick) const;
    [[nodiscard]] std::size_t size() const { return _ticks.size(); }

    // Calls every live callback once, in the order added; callbacks may add and remove callbacks meanwhile.
    void run(double seconds);

private:
    std::vector<Tick> _ticks;
};

}  // namespace engine
