/*
 * Holds one quest's state and progress: setFromServer fills it from a server entry through
 * setData, while update moves only status and progress, so mode and total stay as the last fill
 * set them.
 */
#include "model/quest/TaskInfo.h"

#include "framework/Log.h"
#include "model/quest/TaskManager.h"

namespace model {

void TaskInfo::setData(int id_, int status_, int progress_, int total_) {
    id = id_;
    mode = TaskManager::getInstance().getTaskModeById(id);
    status = status_;
    progress = progress_;
    total_prog = total_;
}

void TaskInfo::update(int status_, int progress_) {
    status = status_;
    progress = progress_;
    framework::cclog("Latest Quest Progress %s", std::to_string(progress) + "/" + std::to_string(total_prog));
}

void TaskInfo::setFromServer(const pb::task_info& entry) {
    const bool hasProgress = entry.progs_size() > 0;
    // Only the first progress entry counts; a quest without one is stored as 1 of 1.
    setData(entry.id(), entry.is_done(), hasProgress ? entry.progs(0).val() : 1,
            hasProgress ? entry.progs(0).need_val() : 1);
    setAcceptConds({entry.accept_conds().begin(), entry.accept_conds().end()});
}

}  // namespace model
