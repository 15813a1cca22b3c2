#pragma once
// The forge window as other features open it: on a tab, for one piece of gear.

#include <memory>

#include "framework/EventKey.h"

namespace model {

class Item;

struct EqmForgeParams {
    std::shared_ptr<const Item> item;
    int item_type = 0;
    int panel_type = 0;  // a HeroHelper::forgePanelType
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::EqmForgeParams> Eqm_Forge_View{"Eqm_Forge_View"};
}  // namespace CmdName
