/*
 * Ties the settings windows' keys to their screen classes.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/settings/SettingsKeys.h"
#include "screens/settings/ChatBlackListView.h"
#include "screens/settings/SystemSettingView.h"

namespace app::windows {

void addSettingsWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    rows.add<screens::SystemSettingView>(CmdName::SystemSettingView, ContainerType::right, WinType::second_unfull);
    // Has the same container and window type as the settings window above, so neither is
    // registered at a higher level than the other.
    rows.add<screens::ChatBlackListView>(CmdName::ChatBlackListView, ContainerType::right, WinType::second_unfull);
}

}  // namespace app::windows
