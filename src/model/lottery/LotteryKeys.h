#pragma once
// The chest draws' window as other features open it.

#include "framework/EventKey.h"

namespace CmdName {
// The Summon Circle.
inline constexpr WindowKey<> Lottery_Scene{"Lottery_Scene"};
}  // namespace CmdName
