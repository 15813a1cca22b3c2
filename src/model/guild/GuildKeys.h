#pragma once
// The guild's windows that the town opens.

#include "framework/EventKey.h"

namespace CmdName {

// The guild list and founding window of a player without a guild.
inline constexpr WindowKey<> Guild_View_Public{"Guild_View_Public"};
// The guild hall of a member.
inline constexpr WindowKey<> Guild_View_Member{"Guild_View_Member"};

}  // namespace CmdName
