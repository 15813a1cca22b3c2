#pragma once
// The unlock engine's events: progress reported to it, the start of the main scene, the HUD's coming-feature
// preview, and the new-feature window.

#include <vector>

#include "framework/EventKey.h"

namespace model {

// The kinds of progress that the unlock engine hears, first element of an Activate event's list.
namespace ActivateCondType {
inline constexpr int TeamLevelUp = 1;
inline constexpr int HeroLevelUp = 2;
inline constexpr int TaskFinish = 3;
inline constexpr int DungeonPass = 4;
}  // namespace ActivateCondType

struct ActivateParams {
    int id = 0;  // the feature
};

}  // namespace model

namespace ActivateEvent {
// Progress: {kind, values...}, e.g. {TeamLevelUp, old level, new level}.
inline constexpr framework::Event<std::vector<int>> Activate{"activate_activate"};
// The main scene has started: the server's list of unlocks is applied once.
inline constexpr framework::Event<> InitActivate{"activete_init"};
}  // namespace ActivateEvent

namespace CmdName {
// The HUD shows or removes the preview of a coming feature.
inline constexpr Event<int> MAIN_SHOW_ACTIVATE_ITEM{"CmdName.MAIN_SHOW_ACTIVATE_ITEM"};
inline constexpr Event<int> MAIN_HIDE_ACTIVATE_ITEM{"CmdName.MAIN_HIDE_ACTIVATE_ITEM"};
// The new-feature window.
inline constexpr WindowKey<model::ActivateParams> Comm_Activate{"Comm_Activate"};

static_assert(framework::keysDistinct({ActivateEvent::Activate.name, ActivateEvent::InitActivate.name,
                                       MAIN_SHOW_ACTIVATE_ITEM.name, MAIN_HIDE_ACTIVATE_ITEM.name,
                                       Comm_Activate.name}));
}  // namespace CmdName
