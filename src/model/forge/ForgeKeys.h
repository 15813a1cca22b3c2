#pragma once
// The forge's windows and events: the forge window on one worn piece and a tab, the overview of the gear that the
// battle team wears, the enhance-all dialog with its success panel, and the appraisal reset.
//
//   framework::WindowCtrl::getInstance().open(CmdName::Eqm_Forge_View,
//       {.item = worn, .item_type = worn->mode->item_type, .panel_type = model::HeroHelper::forgePanelType::gem});
//   framework::WindowCtrl::getInstance().open(CmdName::EqmExchView, {.cur_view_type = 1});

#include <memory>

#include "framework/EventKey.h"

namespace model {

class Item;

struct EqmForgeParams {
    std::shared_ptr<const Item> item;
    int item_type = 0;
    int panel_type = 0;  // a HeroHelper::forgePanelType; 0 stands for powered
};

// The overview: the tab that a tapped piece opens (0 stands for powered), and the hero whose block is brought
// into view once (0 for none).
struct EqmExchParams {
    int cur_view_type = 0;
    int cur_hero_id = 0;
};

struct EqmIdentifyResetParams {
    std::shared_ptr<const Item> item_data;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::EqmForgeParams> Eqm_Forge_View{"Eqm_Forge_View"};
inline constexpr WindowKey<model::EqmExchParams> EqmExchView{"EqmExchView"};
inline constexpr WindowKey<> EqmBatchPoweredView{"EqmBatchPoweredView"};
inline constexpr WindowKey<> EqmCommAnimPanel{"EqmCommAnimPanel"};
inline constexpr WindowKey<model::EqmIdentifyResetParams> EqmIdentifyResetPanel{"EqmIdentifyResetPanel"};

// A gem slot of the Gem tab is to act as if tapped, by its slot number (the upgrade arrow raises it).
inline constexpr Event<int> SimuClickOnGemSlot{"CmdName.SimuClickOnGemSlot"};

static_assert(framework::keysDistinct({Eqm_Forge_View.name, EqmExchView.name, EqmBatchPoweredView.name,
                                       EqmCommAnimPanel.name, EqmIdentifyResetPanel.name, SimuClickOnGemSlot.name}));
}  // namespace CmdName
