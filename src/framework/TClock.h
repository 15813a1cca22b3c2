#pragma once
// A countdown object on the frame timer: it counts its remaining time down by each frame's time until it runs
// out. Kept for features that poll a countdown rather than wait for a callback.
//
//   auto clock = framework::TClock::create(3.0);
//   if (clock->timeOut()) clock->reset(3.0);

#include <memory>

#include "base/Owner.h"

namespace framework {

class TClock : public base::Owner {
public:
    static std::shared_ptr<TClock> create(double duration);

    [[nodiscard]] bool timeOut() const { return _timeDuring <= 0; }
    [[nodiscard]] double timeDuring() const { return _timeDuring; }
    // Sets a new remaining time and counts down again.
    void reset(double duration);

private:
    struct Private {};

public:
    explicit TClock(Private) {}

private:
    bool countDown(double dt);

    double _timeDuring = 0;
    bool _added = false;
};

}  // namespace framework
