/*
 * Compares the guide's current main step with the steps a caller names, and raises the step's end
 * only on a match.
 */
#include "model/core/GuideProgress.h"

#include <algorithm>

#include "framework/Notifier.h"
#include "model/core/GuideKeys.h"

namespace model {

bool GuideProgress::isStep(std::initializer_list<int> steps) const {
    const int now = _steps.nowMainStep();
    // 0 means no step, so it never matches, even when listed.
    return now != 0 && std::find(steps.begin(), steps.end(), now) != steps.end();
}

bool GuideProgress::finishStep(const std::string& key, std::initializer_list<int> steps) const {
    if (!isStep(steps)) return false;
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::StepFinish, key);
    return true;
}

}  // namespace model
