#pragma once
// The teams' events that other features hear.

#include "framework/EventKey.h"

namespace CmdName {

// The teams' heroes have been filled from the role snapshot.
inline constexpr Event<> TEAM_INIT_HERO{"CmdName.TEAM_INIT_HERO"};
// A formation's combat power may have changed.
inline constexpr Event<> Team_Fc_Update{"CmdName.Team_Fc_Update"};

}  // namespace CmdName
