#pragma once
// The guide's windows that other features open.

#include "framework/EventKey.h"

namespace CmdName {
// The name window of a player who has chosen a gender and no name yet.
inline constexpr framework::WindowKey<> NICKNAME_SCENE{"NICKNAME_SCENE"};
}  // namespace CmdName
