#pragma once
// The chat's events.

#include <vector>

#include "framework/EventKey.h"

namespace ChatEvent {

// The team level rose: {old level, new level}.
inline constexpr framework::Event<std::vector<int>> LEVUP_TEAM{"chat_team_levup"};

}  // namespace ChatEvent
