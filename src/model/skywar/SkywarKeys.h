#pragma once
// The sky war's events and the keys of its windows. Only its registration (screens/skywar/SkywarRegistration.cpp),
// which the game's boot does not call, gives these keys rows: nothing in the town opens the sky war.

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

using framework::WindowKey;
inline constexpr WindowKey<> Skywar_View{"Skywar_View"};
inline constexpr WindowKey<> Skywar_Match_View{"Skywar_Match_View"};
inline constexpr WindowKey<> Skywar_Rank_View{"Skywar_Rank_View"};
inline constexpr WindowKey<> Skywar_Season_View{"Skywar_Season_View"};
inline constexpr WindowKey<> Skywar_Winer_Reward{"Skywar_Winer_Reward"};
inline constexpr WindowKey<> Skywar_Season_Reward{"Skywar_Season_Reward"};
inline constexpr WindowKey<> Skywar_Division_View{"Skywar_Division_View"};
inline constexpr WindowKey<> Skywar_Rule_View{"Skywar_Rule_View"};
static_assert(framework::keysDistinct({Skywar_View.name, Skywar_Match_View.name, Skywar_Rank_View.name,
                                       Skywar_Season_View.name, Skywar_Winer_Reward.name, Skywar_Season_Reward.name,
                                       Skywar_Division_View.name, Skywar_Rule_View.name}));

}  // namespace CmdName
