#pragma once
// The notice board's window.

#include "framework/EventKey.h"

namespace CmdName {

inline constexpr WindowKey<> Notice_Scene{"Notice_Scene"};

}  // namespace CmdName
