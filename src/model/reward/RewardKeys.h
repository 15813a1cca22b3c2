#pragma once
// The rewards' events.

#include "framework/EventKey.h"

namespace RewardEvent {

// The team level rose: rewards that wait for a team level are to be checked again.
inline constexpr framework::Event<> LEVUP_TEAM{"RewardEvent.LEVUP_TEAM"};

}  // namespace RewardEvent
