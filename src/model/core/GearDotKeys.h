#pragma once
// The event of the green "better gear" dots, which the bag, the heroes, the quests and the role raise and the hero
// and town windows hear.

#include <vector>

#include "framework/EventKey.h"

namespace CmdName {

// Re-judge the green "better gear" dots: of these hero base ids, or of all when the list is empty.
inline constexpr Event<std::vector<int>> UpdateGreenTipsPoint{"CmdName.UpdateGreenTipsPoint"};

}  // namespace CmdName
