/*
 * Ties the pet windows' keys to their screen classes, containers and window types.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/pet/PetKeys.h"
#include "screens/pet/PetEditNamePanel.h"
#include "screens/pet/PetLevupView.h"
#include "screens/pet/PetUpgradeView.h"
#include "screens/pet/PetView.h"

namespace app::windows {

void addPetWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    rows.add<screens::PetView>(CmdName::Pet_View, ContainerType::left, WinType::first_full_two);
    rows.add<screens::PetLevupView>(CmdName::Pet_View_Levup, ContainerType::right, WinType::second_unfull);
    rows.add<screens::PetUpgradeView>(CmdName::Pet_View_Upgrade, ContainerType::right, WinType::second_unfull);
    // Shares the left container with the main pet view, unlike the two windows above. The key's
    // spelling must match its declaration in the model's header.
    rows.add<screens::PetEditNamePanel>(CmdName::Pet_View_EidtName, ContainerType::left, WinType::second_unfull);
}

}  // namespace app::windows
