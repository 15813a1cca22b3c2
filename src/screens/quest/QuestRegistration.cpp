// The quests: their snapshot steps, their attached changes, the day's new lists, their repair, the timed energy
// claim's reply and their windows.

#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/quest/QuestKeys.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/quest/FinishTaskView.h"
#include "screens/quest/NewTaskView.h"
#include "screens/quest/TaskView.h"

namespace screens {

// Connects the quest manager to the places where quest data arrives, then registers the three
// quest windows and the listener that opens one of them after a paid energy claim. Except for that
// listener, the data hooks lead to the one TaskManager instance.
void registerQuest(const Registration& /*r*/) {
    using model::SnapshotPlace;
    using model::TaskManager;
    auto& quests = TaskManager::getInstance();
    auto& snapshot = model::CharacterManager::getInstance().snapshotSteps();
    // The claim time and the quest list are separate steps, each tied to its own place in the
    // snapshot.
    snapshot.add(SnapshotPlace::physicalGetTime, "setPhysicalGetTime", {&quests, &TaskManager::applySnapshotTime});
    snapshot.add(SnapshotPlace::tasks, "initTaskInfo", {&quests, &TaskManager::applySnapshotTasks});
    model::CharacterNetTask::getInstance().setLimitPhysicalSteps({
        .paidAt = {&quests, &TaskManager::onLimitPhysicalPaid},
        .answered = {&quests, &TaskManager::onLimitPhysicalReply},
    });
    auto& sender = framework::ComSender::getInstance();
    // Changes attached to replies go to applyExtTask, while the reset step below hands the day's
    // new lists to applyResetTask.
    sender.extSteps().add(framework::ExtPlace::task_info, "updateTaskStatus", {&quests, &TaskManager::applyExtTask});
    sender.resetSteps().add(framework::ResetPlace::task, "initTaskInfo", {&quests, &TaskManager::applyResetTask});
    // A repair reply replaces the quests with the list it carries. The lambda may outlive this
    // function: quests is a reference to the manager itself, not to a local object.
    framework::SpecialErrCodeMgr::getInstance().repairSteps().add(
        framework::RepairType::quests, "initTaskInfo",
        {quests, "repairQuests",
         [&quests](const pb::role_fix_info_rsp& reply) { quests.replaceTasks(reply.task_info()); }});

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<TaskView>(CmdName::Task_View, ContainerType::right, WinType::first_unfull);
    // This window and the next are opened with OpenType::wait, so either may come up some time
    // after it was requested; both therefore look up their quest in open() and not when they are
    // requested.
    rows.add<FinishTaskView>(CmdName::Finish_Task_View, ContainerType::right, WinType::second_unfull, OpenType::wait);
    rows.add<NewTaskView>(CmdName::New_Task_View, ContainerType::right, WinType::second_unfull, OpenType::wait);

    // A paid timed energy claim from a quest row shows the quest-complete window, whether or not the list is
    // still open.
    framework::Notifier::getInstance().regist(
        CmdName::LimitPhysicalClaimed,
        framework::Notifier::Stays<int>{RegistrationOwner::getInstance(), "limitPhysicalClaimed", [](const int& id) {
                                            // The origin task_item matters: the claim is already
                                            // paid, and FinishTaskView::close sends a claim only
                                            // for the origin proto. For id 12 the window shows
                                            // quest 12 and closes without a further request.
                                            framework::WindowCtrl::getInstance().open(
                                                CmdName::Finish_Task_View,
                                                {.task_id = id,
                                                 .open_from = model::TaskHelper::send_reward_from::task_item});
                                        }});
}

}  // namespace screens
