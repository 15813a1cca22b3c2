// The puzzle dungeon: its windows, and what its replies ask of the map.

#include "framework/WindowRegistry.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretNetTask.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/secret/SecretPerpareView.h"
#include "screens/secret/SecretPopups.h"
#include "screens/secret/SecretRenderMgr.h"
#include "screens/secret/SecretView.h"

namespace screens {

// Ties the puzzle dungeon to the rest of the program: SecretNetTask gets the hooks that redraw a
// marker, place the avatar, scroll to it and open the rules, and the window registry gets one row
// for each window added here.
void registerSecret(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    // SecretRenderMgr calls SecretNetTask directly, so the way back from the task to the map runs
    // through these hooks.
    model::SecretNetTask::getInstance().setMapHooks(
        {.updateGrid = {owner, "updateGrid",
                        [](int id, int diff) { SecretRenderMgr::getInstance().updateGrid(id, diff); }},
         .forcePosition = {owner, "forcePosition", [] { SecretRenderMgr::getInstance().forcePosition(); }},
         .forceRole = {owner, "forceRole", [] { SecretRenderMgr::getInstance().forceRole(); }},
         .showRules = {owner, "rules", [] { openSecretRules(); }}});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // The name in a row is what callers hand to WindowCtrl::open, as SecretRenderMgr does for the
    // preview and SecretView for SecretFobidView.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<SecretView>(CmdName::SecretView, ContainerType::right, WinType::first_full_one);
    rows.add<SecretPerpareView>(CmdName::SecretPerpareView, ContainerType::right, WinType::second_unfull);
    rows.add<SecretFobidView>(CmdName::SecretFobidView, ContainerType::right, WinType::second_unfull);
    rows.add<SecretRewardPanel>(CmdName::SecretRewardPanel, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
