#pragma once
// The guide's condition engine: it watches the game's events and starts the guide's steps when their
// conditions hold. Its conditions and launches come with the guide's driver; making it is what the gender
// choice and the town's start-up ask of it for now.

#include "base/Run.h"
#include "model/guide/GuideKeys.h"

namespace model {

class GuideEventTask : public base::Singleton<GuideEventTask> {
private:
    friend base::Singleton<GuideEventTask>;
    GuideEventTask() = default;
};

}  // namespace model
