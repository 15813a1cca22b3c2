#pragma once
// The guild's windows that the town opens.

#include "framework/EventKey.h"

namespace CmdName {

// The guild list and founding window of a player without a guild.
inline constexpr WindowKey<> Guild_View_Public{"Guild_View_Public"};
// The guild hall of a member.
inline constexpr WindowKey<> Guild_View_Member{"Guild_View_Member"};
// The guild war's preparation is finished: the defence team was sent.
inline constexpr WindowKey<> Guild_View_PerpareFinish{"Guild_View_PerpareFinish"};
// The player left the guild, or disbanded it.
inline constexpr Event<> Guild_Exit{"CmdName.Guild_Exit"};

}  // namespace CmdName
