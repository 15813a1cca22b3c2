#include "framework/TClock.h"

#include "framework/Timer.h"

namespace framework {

std::shared_ptr<TClock> TClock::create(double duration) {
    auto clock = std::make_shared<TClock>(Private{});
    clock->reset(duration);
    return clock;
}

void TClock::reset(double duration) {
    _timeDuring = duration;
    if (_added || timeOut()) return;
    _added = true;
    Timer::getInstance().addUpdateHandler(Timer::UpdateHandler{this, &TClock::countDown});
}

bool TClock::countDown(double dt) {
    _timeDuring -= dt;
    if (!timeOut()) return false;
    _added = false;
    return true;
}

}  // namespace framework
