/*
 * Ties windows and models to the guide's current main step, which is read afresh from
 * GuideDataProxy at each call. finishStep builds on isStep and reports through the Notifier, while
 * progressSteps packs the same reads into callbacks for code that must not depend on the guide.
 */
#include "model/guide/GuideStepReport.h"

#include <algorithm>

#include "framework/Notifier.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"

namespace model::guide {

bool isStep(std::initializer_list<int> steps) {
    const int now = GuideDataProxy::getInstance().nowMainTutroialEventId;
    // Step 0 never matches, even if a caller were to list 0 among its steps.
    return now != 0 && std::find(steps.begin(), steps.end(), now) != steps.end();
}

bool finishStep(const std::string& key, std::initializer_list<int> steps) {
    if (!isStep(steps)) return false;
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::StepFinish, key);
    return true;
}

void forceFinishEvent() {
    GuideDataProxy::getInstance().steps().forceFinishEvent();
}

GuideProgress::Steps progressSteps(const base::Owner& owner) {
    return {
        .nowMainStep = {owner, "nowMainStep", [] { return GuideDataProxy::getInstance().nowMainTutroialEventId; }},
        .nowGroupId = {owner, "nowGroupId", [] { return GuideDataProxy::getInstance().getNowGroupId(); }},
        .createNameArea = {owner, "createNameArea", [] { return GuideDataProxy::getInstance().showCreateNameArea; }},
        .forceFinishEvent = {owner, "forceFinishEvent", [] { forceFinishEvent(); }},
    };
}

}  // namespace model::guide
