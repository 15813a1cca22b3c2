#include "model/guide/GuideEventTask.h"

#include <string>
#include <vector>

#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"

namespace model {

void GuideEventTask::forceExecuteMainTurtuial(int stepId) {
    GuideLocalReader::getInstance().loadInProxy();
    framework::cclog("debug Initiate Course! %d", stepId);
    auto& guide = GuideDataProxy::getInstance();
    const auto* step = guide.getMainTutorialVoById(stepId);
    if (!step) return;
    guide.nowMainTutroialEventId = stepId;
    // The targets first: drawing a part may change the step's record.
    std::vector<std::string> targets;
    for (const auto& part : step->animTbl)
        targets.push_back(part.target);
    for (const auto& target : targets)
        framework::Notifier::getInstance().dispatchCmd(GuideEvent::ShowStepAnim, GuideStepAnimMsg{stepId, target});
}

}  // namespace model
