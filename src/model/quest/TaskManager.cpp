#include "model/quest/TaskManager.h"

#include "framework/FileUtils.h"
#include "tables/ziv_task_data.pb.h"

namespace model {

namespace {

template <class Rows>
void addRows(const Rows& rows, std::map<int, TaskMode>& into) {
    for (const auto& row : rows)
        into[row.id()] = TaskMode{.id = row.id(), .task_type = row.task_type(), .name = row.name()};
}

}  // namespace

void TaskManager::readTaskData() {
    if (_taskDataRead) return;
    _taskDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_task_data>();
    addRows(table.main_task_rows(), _taskModes);
    addRows(table.branch_task_rows(), _taskModes);
    addRows(table.daily_task_rows(), _taskModes);
}

const TaskMode* TaskManager::getTaskModeById(int id) {
    readTaskData();
    const auto found = _taskModes.find(id);
    return found == _taskModes.end() ? nullptr : &found->second;
}

}  // namespace model
