/*
 * Keeps an action's clock and turns elapsed seconds into the progress that update() receives,
 * finishing with exactly 1.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target) {
    _target = &target;
    _elapsed = 0;
    _done = false;
    _firstStep = true;
}

void Action::step(double seconds) {
    if (_done || !_target) return;
    // Starting again here takes the start values from the node as it is at the first step.
    if (_firstStep) {
        _firstStep = false;
        start(*_target);
        // start() has just set the flag again; left so, every step would restart the action.
        _firstStep = false;
    }
    if (_duration <= 0) {
        update(1);
        markDone();
        return;
    }
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        update(1);
        markDone();
    } else {
        update(std::clamp(_elapsed / _duration, 0.0, 1.0));
    }
}

}  // namespace engine
