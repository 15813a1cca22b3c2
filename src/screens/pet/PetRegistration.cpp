// The team sprite: its snapshot step, its figure on the loading panel, and its windows.

#include "framework/Loading.h"
#include "framework/WindowRegistry.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/pet/PetEditNamePanel.h"
#include "screens/pet/PetLevupView.h"
#include "screens/pet/PetUpgradeView.h"
#include "screens/pet/PetView.h"

namespace screens {

// Hooks the sprite into the snapshot steps, the loading panel and the window registry; the
// argument is not read.
void registerPet(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    model::CharacterManager::getInstance().snapshotSteps().add(
        model::SnapshotPlace::pet, "makeRefreshPet",
        {owner, "pet", [](const pb::role_info_rsp& snapshot) {
             // A snapshot without a sprite leaves the proxy as it was, since makeRefreshPet runs
             // just when the team info carries one.
             const auto& team = snapshot.team_info();
             if (team.has_sprite()) model::PetDataProxy::getInstance().makeRefreshPet(team.sprite());
         }});
    // The loading panel shows the player's sprite.
    framework::Loading::setSteps(
        {.currentPetRes = {owner, "petRes", []() -> std::optional<framework::Loading::ArmatureRes> {
                               // The figure is looked up when the callback runs, not at
                               // registration, so a sprite that arrives or changes later is still
                               // picked up.
                               const auto pet = model::PetDataProxy::getInstance().getCurPetRes();
                               // With no current figure the answer is empty, and the proxy's
                               // pointer is not read.
                               if (!pet) return std::nullopt;
                               return framework::Loading::ArmatureRes{pet->file, pet->name};
                           }}});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // Each row ties a command name to its window class, container and window type. PetView opens
    // the other three by these names, so a changed name must change there too.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<PetView>(CmdName::Pet_View, ContainerType::left, WinType::first_full_two);
    rows.add<PetLevupView>(CmdName::Pet_View_Levup, ContainerType::right, WinType::second_unfull);
    rows.add<PetUpgradeView>(CmdName::Pet_View_Upgrade, ContainerType::right, WinType::second_unfull);
    rows.add<PetEditNamePanel>(CmdName::Pet_View_EidtName, ContainerType::left, WinType::second_unfull);
}

}  // namespace screens
