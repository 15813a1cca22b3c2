#pragma once
// The guide's condition engine: it watches the game's events and starts the guide's steps when their
// conditions hold. The steps are not in the game yet, so it watches nothing; making it is what the gender
// choice and the town's start-up ask of it.

#include "base/Run.h"
#include "framework/EventKey.h"

namespace GuideEvent {
// The opening story battle is being prepared.
inline constexpr framework::Event<> InitDungeon{"GuideEvent.InitDungeon"};
}  // namespace GuideEvent

namespace model {

class GuideEventTask : public base::Singleton<GuideEventTask> {
private:
    friend base::Singleton<GuideEventTask>;
    GuideEventTask() = default;
};

}  // namespace model
