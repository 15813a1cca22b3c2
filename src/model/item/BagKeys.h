#pragma once
// The bag's events that other features raise.

#include <vector>

#include "framework/EventKey.h"

namespace CmdName {

// The bag has been filled from the role snapshot.
inline constexpr Event<> BACKPACK_INIT{"CmdName.BACKPACK_INIT"};
// Re-judge the green "better gear" dots: of these hero base ids, or of all when the list is empty.
inline constexpr Event<std::vector<int>> UpdateGreenTipsPoint{"CmdName.UpdateGreenTipsPoint"};

}  // namespace CmdName
