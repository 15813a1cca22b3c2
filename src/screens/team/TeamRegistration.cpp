// The formations: the snapshot's team, their attached changes, the team that the holdings push asks for again,
// what the sprite asks of the team skills, and the team windows.

#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/pet/PetDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/Registrations.h"
#include "screens/team/ChangeHeadView.h"
#include "screens/team/TeamLevUpView.h"
#include "screens/team/TeamView.h"

namespace screens {

// Only hands over callbacks and window rows; no team data is read or requested here, and the
// Registration argument is not used.
void registerTeam(const Registration& /*r*/) {
    using model::TeamManager;
    // The steps below keep this instance's address, so it must live as long as they can be run.
    auto& team = TeamManager::getInstance();
    model::CharacterManager::getInstance().snapshotSteps().add(model::SnapshotPlace::team, "_freshTeamInfoBySrv",
                                                               {&team, &TeamManager::applySnapshotTeam});
    auto& sender = framework::ComSender::getInstance();
    // This step bears the same name as the snapshot's but sits in another list and calls another
    // method, applyExtTeam instead of applySnapshotTeam.
    sender.extSteps().add(framework::ExtPlace::team_info, "_freshTeamInfoBySrv", {&team, &TeamManager::applyExtTeam});
    sender.transformSteps().add(framework::TransformPlace::team, "reqTeamAllInfo",
                                {&team, &TeamManager::applyTransformTeam});
    // The three callbacks go over in one struct; designated initializers must keep the order in
    // which its fields are declared.
    model::PetDataProxy::getInstance().setTeamSkillSteps({
        .activateSkillName = {&team, &TeamManager::petActivateSkillName},
        .upgradeSkillIds = {&team, &TeamManager::petUpgradeSkillIds},
        .skillFcAddition = {&team, &TeamManager::petSkillFcAddition},
    });

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<TeamView>(CmdName::Team_View, ContainerType::left, WinType::first_full_two);
    // The one row that names its open type; the other two take the default of add.
    rows.add<TeamLevUpView>(CmdName::TeamLevUpView, ContainerType::right, WinType::second_unfull, OpenType::wait);
    rows.add<ChangeHeadView>(CmdName::ChangeHeadView, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
