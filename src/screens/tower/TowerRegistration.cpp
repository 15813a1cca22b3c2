// The tower: the daily reset of its resets, and its windows.

#include "framework/ComSender.h"
#include "framework/StepPlaces.h"
#include "framework/WindowRegistry.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "protocol/common.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/tower/TowerBoxPanel.h"
#include "screens/tower/TowerPrepare.h"
#include "screens/tower/TowerResetPanel.h"
#include "screens/tower/TowerScene.h"

namespace screens {

// Adds one step at the tower's place in the reset sequence and binds four window commands to their
// classes. When the global reset message arrives, the step hands its climbing_num to refreshTower.
void registerTower(const Registration& /*r*/) {
    framework::ComSender::getInstance().resetSteps().add(
        framework::ResetPlace::tower, "refreshTower",
        {RegistrationOwner::getInstance(), "tower", [](const pb::ext_info_global_reset& reset) {
             model::TowerDataProxy::getInstance().refreshTower(reset.climbing_num());
         }});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // The commands added here are the ones callers open windows by; TowerScene::onReset, for
    // example, passes Tower_Scene_ResetPanel to WindowCtrl. Only TowerScene is registered as
    // first_full_one, the other three as second_unfull.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<TowerScene>(CmdName::Tower_Scene, ContainerType::right, WinType::first_full_one);
    rows.add<TowerPerpare>(CmdName::Tower_Scene_Perpare, ContainerType::right, WinType::second_unfull);
    rows.add<TowerResetPanel>(CmdName::Tower_Scene_ResetPanel, ContainerType::right, WinType::second_unfull);
    rows.add<TowerBoxPanel>(CmdName::Tower_Scene_BoxPanel, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
