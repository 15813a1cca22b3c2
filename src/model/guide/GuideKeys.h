#pragma once
// The guide's windows that other features open, and the guide's events that the town and the HUD take part in.

#include <string>

#include "framework/EventKey.h"

namespace CmdName {
// The name window of a player who has chosen a gender and no name yet.
inline constexpr framework::WindowKey<> NICKNAME_SCENE{"NICKNAME_SCENE"};
}  // namespace CmdName

namespace GuideEvent {
// The town's start: the guide's main steps may begin.
inline constexpr framework::Event<> InitMain{"guide_main_init"};
// A guide step's action was done, by its key ("click_dungeonicon").
inline constexpr framework::Event<std::string> StepFinish{"GuideEvent.StepFinish"};
}  // namespace GuideEvent
