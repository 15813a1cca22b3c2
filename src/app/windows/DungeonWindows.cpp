#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/dungeon/DungeonKeys.h"
#include "screens/dungeon/DungeonView.h"

namespace app::windows {

void addDungeonWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    rows.add<screens::DungeonView>(CmdName::Dungeon_View, ContainerType::left, WinType::first_full_one);
}

}  // namespace app::windows
