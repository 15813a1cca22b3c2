#pragma once
// The rewards' events and the windows of the rewards that other features open.

#include "framework/EventKey.h"

namespace RewardEvent {

// The team level rose: rewards that wait for a team level are to be checked again.
inline constexpr framework::Event<> LEVUP_TEAM{"RewardEvent.LEVUP_TEAM"};

}  // namespace RewardEvent

namespace CmdName {

// The first-recharge offer.
inline constexpr framework::WindowKey<> Reward_FirstRechargeView{"Reward_FirstRechargeView"};

}  // namespace CmdName
