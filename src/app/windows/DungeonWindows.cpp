/*
 * Ties the dungeon's window keys to their screen classes, containers and window types, so that a
 * window can be opened by key alone.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/dungeon/DungeonKeys.h"
#include "screens/dungeon/DungeonBoxView.h"
#include "screens/dungeon/DungeonClearanceView.h"
#include "screens/dungeon/DungeonPerpare.h"
#include "screens/dungeon/DungeonRaidsView.h"
#include "screens/dungeon/DungeonView.h"

namespace app::windows {

void addDungeonWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    rows.add<screens::DungeonView>(CmdName::Dungeon_View, ContainerType::left, WinType::first_full_one);
    // Registered as a third-level full window, while the raids, box and clearance windows are
    // second-level and not full.
    rows.add<screens::DungeonPerpare>(CmdName::DungeonPerpare, ContainerType::left, WinType::third_full);
    // The one row here that names an open type; the others take the default of add.
    rows.add<screens::DungeonRaidsView>(CmdName::Dungeon_Raids_View, ContainerType::middle, WinType::second_unfull,
                                        OpenType::wait);
    rows.add<screens::DungeonBoxView>(CmdName::Dungeon_Box_View, ContainerType::right, WinType::second_unfull);
    rows.add<screens::DungeonClearanceView>(CmdName::Dungeon_Clearance_View, ContainerType::middle,
                                            WinType::second_unfull);
}

}  // namespace app::windows
