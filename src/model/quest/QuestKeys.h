#pragma once
// The quest feature's events and windows.

#include "framework/EventKey.h"
#include "model/quest/TaskHelper.h"

namespace model {

// The quest-complete window: the quest and where its claim came from.
struct FinishTaskParams {
    int task_id = 0;
    TaskHelper::send_reward_from open_from = TaskHelper::send_reward_from::task_item;
};

}  // namespace model

namespace CmdName {

// The quest lists or the timed free energy changed: the quest window redraws.
inline constexpr Event<> UpdateTaskView{"CmdName.UpdateTaskView"};
// The server paid a timed free energy claim made from the quest's row; its parameter is the quest id.
inline constexpr Event<int> LimitPhysicalClaimed{"CmdName.LimitPhysicalClaimed"};

// The quest list, the quest-complete window and the new-quest window (its parameter is the quest id).
inline constexpr WindowKey<> Task_View{"Task_View"};
inline constexpr WindowKey<model::FinishTaskParams> Finish_Task_View{"Finish_Task_View"};
inline constexpr WindowKey<int> New_Task_View{"New_Task_View"};

static_assert(framework::keysDistinct({UpdateTaskView.name, LimitPhysicalClaimed.name, Task_View.name,
                                       Finish_Task_View.name, New_Task_View.name}));

}  // namespace CmdName
