#pragma once
// The VIP feature's events and window.

#include "framework/EventKey.h"

namespace model {

// The pages of the VIP window.
namespace VipPanelType {
inline constexpr int VipInfoPanel = 1;  // the privileges
inline constexpr int PayInfoPanel = 2;  // the diamond shop
}  // namespace VipPanelType

struct VipViewParams {
    int panel_type = VipPanelType::VipInfoPanel;
};

// The level gift window: the VIP level whose gift it shows.
struct VipGiftViewParams {
    int id = 1;
};

}  // namespace model

namespace CmdName {

// The VIP window, on its privilege page when opened without parameters.
inline constexpr WindowKey<model::VipViewParams> Vip_View{"Vip_View"};
// One level's gift, with its claim button.
inline constexpr WindowKey<model::VipGiftViewParams> Vip_Gift_View{"Vip_Gift_View"};

}  // namespace CmdName

namespace VipEvent {

using framework::Event;

// The paid card or the VIP state changed: the VIP window redraws.
inline constexpr Event<> CB_UPDATE_SCENE{"vip_update_scene"};
// A level's gift was claimed (the level): the VIP window redraws that level's page.
inline constexpr Event<int> CB_UPDATE_GET_GIFT{"vip_update_get_gift"};

}  // namespace VipEvent
