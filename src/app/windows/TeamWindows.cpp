/*
 * Enters three team windows in the registry it is given, tying each key to a screen class, a
 * container side and a window type.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/team/TeamKeys.h"
#include "screens/team/ChangeHeadView.h"
#include "screens/team/TeamLevUpView.h"
#include "screens/team/TeamView.h"

namespace app::windows {

void addTeamWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    rows.add<screens::TeamView>(CmdName::Team_View, ContainerType::left, WinType::first_full_two);
    // This row alone names an open type; the rows around it leave that argument out.
    rows.add<screens::TeamLevUpView>(CmdName::TeamLevUpView, ContainerType::right, WinType::second_unfull,
                                     OpenType::wait);
    rows.add<screens::ChangeHeadView>(CmdName::ChangeHeadView, ContainerType::right, WinType::second_unfull);
}

}  // namespace app::windows
