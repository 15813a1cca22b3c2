#pragma once
// The monthly sign-in's events and windows, by key.

#include "framework/EventKey.h"

namespace model {
// The claim and detail windows: the day's index in the month.
struct SignDayParams {
    int id = 0;
};
}  // namespace model

namespace SignEvent {
using framework::Event;
// After each successful list or claim reply: the count and month labels follow.
inline constexpr Event<> RENDER_SIGN_SCENE{"sign_sign_scene"};
// Right after RENDER_SIGN_SCENE: the grid is drawn again.
inline constexpr Event<> GET_SIGN_ITEM_SUCCESS{"sign_item_success"};
// Raised by nothing.
inline constexpr Event<> CB_REWARDINFO_CLOSE{"sign_rewardinfo_close"};
inline constexpr Event<> RENDER_UPDATE_ITEM{"sign_update_item"};
inline constexpr Event<> SHOW_ALERT{"show_alert"};
static_assert(framework::keysDistinct({RENDER_SIGN_SCENE.name, GET_SIGN_ITEM_SUCCESS.name, CB_REWARDINFO_CLOSE.name,
                                       RENDER_UPDATE_ITEM.name, SHOW_ALERT.name}));
}  // namespace SignEvent

namespace CmdName {
using framework::WindowKey;
inline constexpr WindowKey<model::SignDayParams> Sign_View_RewardInfo{"Sign_View_RewardInfo"};
inline constexpr WindowKey<model::SignDayParams> Sign_View_GoodsInfo{"Sign_View_GoodsInfo"};
inline constexpr WindowKey<> Sign_View_DescPanel{"Sign_View_DescPanel"};
// The stand-alone sign-in window: registered, opened by nothing.
inline constexpr WindowKey<> Sign_View{"Sign_View"};
static_assert(framework::keysDistinct({Sign_View_RewardInfo.name, Sign_View_GoodsInfo.name, Sign_View_DescPanel.name,
                                       Sign_View.name}));
}  // namespace CmdName
