#pragma once
// One quest of the player: its definition, state and progress as the server last told them.

#include <memory>
#include <vector>

#include "model/quest/TaskMode.h"
#include "protocol/common.pb.h"

namespace model {

class TaskInfo {
public:
    [[nodiscard]] static std::shared_ptr<TaskInfo> create() { return std::make_shared<TaskInfo>(); }

    // Looks the definition up by id; progress and total are the first progress entry's.
    void setData(int id, int status, int progress, int total);
    void setAcceptConds(std::vector<pb::task_accept_cond_info> conds) { accept_conds = std::move(conds); }
    void update(int status, int progress);

    // Fills the quest from a server entry: a quest with no progress entry counts as 1 of 1.
    void setFromServer(const pb::task_info& entry);

    [[nodiscard]] int getId() const { return id; }

    int id = 0;
    std::shared_ptr<const TaskMode> mode;
    int status = 0;
    int progress = 1;
    int total_prog = 1;
    std::vector<pb::task_accept_cond_info> accept_conds;
};

}  // namespace model
