#pragma once
// The rise of the team level, which the team raises and the reward centre and the chat hear, each through an event
// of its own.

#include <vector>

#include "framework/EventKey.h"

namespace RewardEvent {
// The team level rose: rewards that wait for a team level are to be checked again.
inline constexpr framework::Event<> LEVUP_TEAM{"REWARD_LEVUP_TEAM"};
}  // namespace RewardEvent

namespace ChatEvent {
// The team level rose: {old level, new level}.
inline constexpr framework::Event<std::vector<int>> LEVUP_TEAM{"chat_team_levup"};
}  // namespace ChatEvent
