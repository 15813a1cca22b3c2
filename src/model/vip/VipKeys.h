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

}  // namespace model

namespace CmdName {

// The VIP window, on its privilege page when opened without parameters.
inline constexpr WindowKey<model::VipViewParams> Vip_View{"Vip_View"};

}  // namespace CmdName

namespace VipEvent {

using framework::Event;

// The paid card or the VIP state changed: the VIP window redraws.
inline constexpr Event<> CB_UPDATE_SCENE{"VipEvent.CB_UPDATE_SCENE"};

}  // namespace VipEvent
