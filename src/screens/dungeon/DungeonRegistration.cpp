// The campaign: the snapshot's stage progress, the attached stage progress, the day's attempts, the resource
// dungeons' configuration, and the campaign's windows.

#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "screens/Registrations.h"
#include "screens/dungeon/DungeonBoxView.h"
#include "screens/dungeon/DungeonClearanceView.h"
#include "screens/dungeon/DungeonPerpare.h"
#include "screens/dungeon/DungeonRaidsView.h"
#include "screens/dungeon/DungeonView.h"

namespace screens {

// Binds the one DungeonManager to the places where campaign data arrives, and adds the campaign's
// windows to the registry under their keys.
void registerDungeon(const Registration& /*r*/) {
    using model::DungeonManager;
    using model::SnapshotPlace;
    auto& dungeons = DungeonManager::getInstance();
    auto& snapshot = model::CharacterManager::getInstance().snapshotSteps();
    // Resource dungeons and campaign stages have a snapshot place and a handler each.
    snapshot.add(SnapshotPlace::resDungeon, "initResDungeonSchedule",
                 {&dungeons, &DungeonManager::applySnapshotResDungeon});
    snapshot.add(SnapshotPlace::dungeon, "initDungeonSchedule", {&dungeons, &DungeonManager::applySnapshotDungeon});
    // The resource dungeons find their configuration in the campaign's table.
    model::ResContendManager::getInstance().setResDungeonBase(
        {dungeons, "resDungeonBase", [&dungeons](int baseId) { return dungeons.getResDungeonData(baseId); }});
    auto& sender = framework::ComSender::getInstance();
    // This step has the same name as the snapshot's resource step above, but it sits in another
    // list and runs applyExtDungeon.
    sender.extSteps().add(framework::ExtPlace::dungeon_info, "initResDungeonSchedule",
                          {&dungeons, &DungeonManager::applyExtDungeon});
    // The day's reset has a handler of its own, apart from the two that load progress.
    sender.resetSteps().add(framework::ResetPlace::dungeon, "refreshDungeon",
                            {&dungeons, &DungeonManager::applyResetDungeon});

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    // The keys are what WindowCtrl opens and closes by; DungeonView, for one, closes the
    // preparation window through CmdName::DungeonPerpare.
    rows.add<DungeonView>(CmdName::Dungeon_View, ContainerType::left, WinType::first_full_one);
    rows.add<DungeonPerpare>(CmdName::DungeonPerpare, ContainerType::left, WinType::third_full);
    // The only row here that names an open type; the others take the default.
    rows.add<DungeonRaidsView>(CmdName::Dungeon_Raids_View, ContainerType::middle, WinType::second_unfull,
                               OpenType::wait);
    rows.add<DungeonBoxView>(CmdName::Dungeon_Box_View, ContainerType::right, WinType::second_unfull);
    rows.add<DungeonClearanceView>(CmdName::Dungeon_Clearance_View, ContainerType::middle, WinType::second_unfull);
}

}  // namespace screens
