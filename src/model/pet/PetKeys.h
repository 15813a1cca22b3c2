#pragma once
// The team sprite's windows.

#include "framework/EventKey.h"

namespace model {

// What the sprite's main window may be opened with: a team skill to show at once.
struct PetViewParams {
    int skill_id = 0;
};

}  // namespace model

namespace CmdName {

// The sprite's main window, its levelling and evolution windows, and its rename window.
inline constexpr WindowKey<model::PetViewParams> Pet_View{"Pet_View"};
inline constexpr WindowKey<> Pet_View_Levup{"Pet_View_Levup"};
inline constexpr WindowKey<> Pet_View_Upgrade{"Pet_View_Upgrade"};
inline constexpr WindowKey<> Pet_View_EidtName{"Pet_View_EidtName"};

}  // namespace CmdName
