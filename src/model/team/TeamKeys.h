#pragma once
// The teams' events that other features hear.

#include "framework/EventKey.h"

namespace model {

// What the formation window opens on.
struct TeamViewParams {
    int tabar_idx = 2;  // the tab: 1 the team's information, 2 the battle line
    int team_type = 0;  // the formation (Normal)
};

}  // namespace model

namespace CmdName {

// The formation window.
inline constexpr WindowKey<model::TeamViewParams> Team_View{"Team_View"};

// The teams' heroes have been filled from the role snapshot.
inline constexpr Event<> TEAM_INIT_HERO{"CmdName.TEAM_INIT_HERO"};
// A formation's combat power may have changed.
inline constexpr Event<> Team_Fc_Update{"CmdName.Team_Fc_Update"};

}  // namespace CmdName
