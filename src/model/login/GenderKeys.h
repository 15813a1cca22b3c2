#pragma once
// The window of a new player's gender choice.

#include "framework/EventKey.h"

namespace CmdName {
inline constexpr framework::WindowKey<> GENDER_SCENE{"genderScene"};
}  // namespace CmdName
