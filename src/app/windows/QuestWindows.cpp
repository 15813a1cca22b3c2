/*
 * Ties the quest windows' keys to their screen classes, all in the right container.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/quest/QuestKeys.h"
#include "screens/quest/FinishTaskView.h"
#include "screens/quest/NewTaskView.h"
#include "screens/quest/TaskView.h"

namespace app::windows {

void addQuestWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    // First-level and with the default open type, while the finished-task and new-task windows are
    // second-level and registered to wait.
    rows.add<screens::TaskView>(CmdName::Task_View, ContainerType::right, WinType::first_unfull);
    rows.add<screens::FinishTaskView>(CmdName::Finish_Task_View, ContainerType::right, WinType::second_unfull,
                                      OpenType::wait);
    rows.add<screens::NewTaskView>(CmdName::New_Task_View, ContainerType::right, WinType::second_unfull,
                                   OpenType::wait);
}

}  // namespace app::windows
