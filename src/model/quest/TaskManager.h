#pragma once
// The quest model. For now it reads the quest table's rows (id, kind and name) once per run and keeps when the
// timed free energy was last claimed.

#include <cstdint>
#include <map>
#include <string>

#include "base/Run.h"

namespace model {

// A quest's row of the quest table.
struct TaskMode {
    int id = 0;
    int task_type = 0;  // 1 main, 2 side, 3 daily, 4 energy
    std::string name;
};

class TaskManager : public base::Singleton<TaskManager> {
public:
    // Reads "ziv_task_data.dat" (main, branch and daily quests) once per run; later calls do nothing.
    void readTaskData();
    // The quest row of an id; nothing for an id the table lacks (the table is read on first use).
    [[nodiscard]] const TaskMode* getTaskModeById(int id);

    // The server time of the last timed free-energy claim; 0 for none.
    void setPhysicalGetTime(std::int64_t time) { _physicalGetTime = time; }
    [[nodiscard]] std::int64_t getPhysicalGetTime() const { return _physicalGetTime; }

private:
    friend base::Singleton<TaskManager>;
    TaskManager() = default;
    std::int64_t _physicalGetTime = 0;
    bool _taskDataRead = false;
    std::map<int, TaskMode> _taskModes;
};

}  // namespace model
