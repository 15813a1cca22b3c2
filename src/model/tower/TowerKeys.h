#pragma once
// The tower's windows and events, by key.

#include "framework/EventKey.h"

namespace model {

// The floor preparation window: the floor's number in the current difficulty.
struct TowerPerpareParams {
    int id = 0;
};

// The chest window: the chest claimed.
struct TowerBoxParams {
    int id = 0;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<> Tower_Scene{"Tower_Scene"};
inline constexpr WindowKey<model::TowerPerpareParams> Tower_Scene_Perpare{"Tower_Scene_Perpare"};
inline constexpr WindowKey<> Tower_Scene_ResetPanel{"Tower_Scene_ResetPanel"};
inline constexpr WindowKey<model::TowerBoxParams> Tower_Scene_BoxPanel{"Tower_Scene_BoxPanel"};
static_assert(framework::keysDistinct({Tower_Scene.name, Tower_Scene_Perpare.name, Tower_Scene_ResetPanel.name,
                                       Tower_Scene_BoxPanel.name}));
}  // namespace CmdName

namespace TowerEvent {
// The model changed: true after a tower battle (the window then scrolls with animation), else false.
inline constexpr framework::Event<bool> CB_UPDATE_SCENE{"tower_cb_update_scene"};
// Raised only by the partial floor list that builds five floors around the current one.
inline constexpr framework::Event<> MSG_LOCK_TOWER_SCROL_EVENT{"tower_lock_tower_scrol_event"};
inline constexpr framework::Event<> MSG_UNLOCK_TOWER_SCROL_EVENT{"tower_unlock_tower_scrol_event"};
// Raised and heard by nothing.
inline constexpr framework::Event<> CB_CLOSE_TOWER_PERPARE{"tower_close_tower_perpare"};
inline constexpr framework::Event<> SHOW_ALERT{"tower_show_alert"};
inline constexpr framework::Event<> SHOW_BOX_PANEL{"tower_show_box_panel"};
inline constexpr framework::Event<> SHOW_TOWER_PERPARE{"tower_show_tower_perpare"};
static_assert(framework::keysDistinct({CB_UPDATE_SCENE.name, MSG_LOCK_TOWER_SCROL_EVENT.name,
                                       MSG_UNLOCK_TOWER_SCROL_EVENT.name, CB_CLOSE_TOWER_PERPARE.name, SHOW_ALERT.name,
                                       SHOW_BOX_PANEL.name, SHOW_TOWER_PERPARE.name}));
}  // namespace TowerEvent
