#pragma once
// The guide's condition engine: it watches the game's events and starts the guide's steps when their
// conditions hold. Its conditions and launches come with the guide's driver; for now making it is what the
// gender choice and the town's start-up ask of it, and the developer console forces a main step through it.
//
//   model::GuideEventTask::getInstance().forceExecuteMainTurtuial(10101);   // the console's guide command

#include "base/Run.h"
#include "model/guide/GuideKeys.h"

namespace model {

class GuideEventTask : public base::Singleton<GuideEventTask> {
public:
    // Makes the main step current and announces each of its parts at once (GuideEvent::ShowStepAnim), whatever
    // its conditions; it stays launchable as it was. A step the guide does not have announces nothing.
    void forceExecuteMainTurtuial(int stepId);

private:
    friend base::Singleton<GuideEventTask>;
    GuideEventTask() = default;
};

}  // namespace model
