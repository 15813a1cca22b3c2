/*
 * Ties the hero windows' keys to their screen classes. The list and the hero view use the left
 * container and the others the right, and the window type sets the level and whether the window is
 * full.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/hero/HeroKeys.h"
#include "screens/hero/EquipOnConfirmView.h"
#include "screens/hero/FashionUpgradePanel.h"
#include "screens/hero/FindEqmView.h"
#include "screens/hero/FindSoulGemView.h"
#include "screens/hero/GetSkillPointView.h"
#include "screens/hero/HeroAdvInfoView.h"
#include "screens/hero/HeroFullCardAnimPanel.h"
#include "screens/hero/HeroListView.h"
#include "screens/hero/HeroView.h"

namespace app::windows {

void addHeroWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // First-level, while the hero view in the same container is second-level.
    rows.add<screens::HeroListView>(CmdName::Hero_List_View, ContainerType::left, WinType::first_full_two);
    rows.add<screens::HeroView>(CmdName::Hero_View, ContainerType::left, WinType::second_full);
    // Full like the hero view, but in the right container.
    rows.add<screens::HeroFullCardAnimPanel>(CmdName::HeroFullCardAnimPanel, ContainerType::right,
                                             WinType::second_full);
    rows.add<screens::HeroAdvInfoView>(CmdName::HeroAdvInfoView, ContainerType::right, WinType::second_unfull);
    rows.add<screens::FindEqmView>(CmdName::FindEqmView, ContainerType::right, WinType::second_unfull);
    rows.add<screens::FindSoulGemView>(CmdName::FindSoulGemView, ContainerType::right, WinType::second_unfull);
    rows.add<screens::FashionUpgradePanel>(CmdName::FashionUpgradePanel, ContainerType::right, WinType::second_unfull);
    // The key says Eqm where the class says Equip, so a search for one spelling misses the other.
    rows.add<screens::EquipOnConfirmView>(CmdName::EqmOnConfirmView, ContainerType::right, WinType::second_unfull);
    rows.add<screens::GetSkillPointView>(CmdName::GetSkillPointView, ContainerType::right, WinType::second_unfull);
}

}  // namespace app::windows
