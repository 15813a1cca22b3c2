#pragma once
// The sky war's events. No window of it is registered: nothing in the town opens it.

#include "framework/EventKey.h"

namespace CmdName {

inline constexpr Event<> Skywar_Base_Update{"CmdName.Skywar_Base_Update"};
inline constexpr Event<int> Skywar_Rank_Update{"CmdName.Skywar_Rank_Update"};  // the rank list's kind
inline constexpr Event<> Skywar_Signup_Update{"CmdName.Skywar_Signup_Update"};
inline constexpr Event<> Skywar_Cancel_Match{"CmdName.Skywar_Cancel_Match"};
inline constexpr Event<bool> Skywar_Match_Success{"CmdName.Skywar_Match_Success"};
inline constexpr Event<bool> Skywar_Match_Fail{"CmdName.Skywar_Match_Fail"};
inline constexpr Event<int> SKYWAR_REWARD_SUCCESS{"CmdName.SKYWAR_REWARD_SUCCESS"};  // the reward's kind
static_assert(framework::keysDistinct({Skywar_Base_Update.name, Skywar_Rank_Update.name, Skywar_Signup_Update.name,
                                       Skywar_Cancel_Match.name, Skywar_Match_Success.name, Skywar_Match_Fail.name,
                                       SKYWAR_REWARD_SUCCESS.name}));

}  // namespace CmdName
