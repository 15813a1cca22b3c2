#pragma once
// The quest model: the player's quests as the server tells them, sorted for the quest window, the claims, and the
// two timed free-energy quests, which the client works out from the clock alone.
//
//   auto& quests = model::TaskManager::getInstance();
//   quests.readTaskData();                                        // once, at the loading steps
//   quests.initTaskInfo(tasks, doneTasks, futureTasks);           // snapshot, 05:00 reset, repair
//   quests.sendGetTaskAwardReq(id, TaskHelper::send_reward_from::task_item);

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "model/quest/TaskHelper.h"
#include "model/quest/TaskInfo.h"
#include "model/quest/TaskMode.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace pb {
class ext_info;
class ext_info_global_reset;
class role_info_rsp;
class role_info_task;
class task_info;
class task_info_rsp;
class task_pick_reward_rsp;
class task_progress_update_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace tbl {
class ziv_task_data;
}  // namespace tbl

namespace model {

using TaskList = google::protobuf::RepeatedPtrField<pb::task_info>;

class TaskManager : public base::Singleton<TaskManager>, public base::Owner, public framework::IManager {
public:
    // Reads the quest table once per run.
    void readTaskData();
    void readTaskData(const tbl::ziv_task_data& table);
    [[nodiscard]] bool isRead() const { return _isRead; }

    // The definition of a quest; none (and a log line) for an id without a row.
    [[nodiscard]] std::shared_ptr<const TaskMode> getTaskModeById(int id) const;

    // Replaces the list; an empty future list keeps the future quest known before.
    void initTaskInfo(const TaskList& tasks, const TaskList& doneTasks, const TaskList& futureTasks);
    // Applies the server's changes of the attached records.
    void updateTaskStatus(const TaskList& updateTasks, const TaskList& addTasks);

    // Asks for the list unless it was received in this run.
    void sendTaskInfoReq();
    // Never sent by a window: asks for the quests' changes.
    void sendTaskProgUpdateReq();
    // Claims a quest's reward; origin none claims without opening a window on the reply.
    void sendGetTaskAwardReq(int id, std::optional<TaskHelper::send_reward_from> origin);

    // Claims the timed free energy shown as quest id. LimitPhysicalClaimed, on which the quest screens open the
    // quest-complete window, is raised on the server's success only, so that a refused claim never looks paid.
    void sendGetLimitPhysical(int id);
    // The timed claim's reply (CharacterNetTask::LimitPhysicalSteps): a paid claim's server time, which also
    // redraws the quest list; and, once the reply is applied, whether it was paid or refused.
    void onLimitPhysicalPaid(std::int64_t time);
    void onLimitPhysicalReply(bool success);

    [[nodiscard]] std::shared_ptr<TaskInfo> getTaskInfoById(int id) const;
    void delTaskById(int id);
    void sortTaskList();
    [[nodiscard]] const std::vector<int>& getTaskIdList() const { return cur_task_id_arr; }
    [[nodiscard]] std::shared_ptr<const TaskInfo> getFutureTaskInfo() const { return future_task_info; }
    [[nodiscard]] bool hadTaskList() const { return had_task_list; }
    [[nodiscard]] bool hadMainTask() const { return had_main_task; }

    // Whether the HUD shows the quest red dot: a claimable daily quest, or the timed quest claimable.
    [[nodiscard]] bool isNeedTipsPoint() const;
    // The timed free-energy quest at the current time.
    std::shared_ptr<TaskInfo> getLimitPhysicalTaskInfo();
    [[nodiscard]] static bool isVIPCardTask(int id) { return id == TaskHelper::kMonthCardTask; }

    // The server time of the last timed free-energy claim; 0 for none.
    void setPhysicalGetTime(std::int64_t time) { _physicalGetTime = time; }
    [[nodiscard]] std::int64_t getPhysicalGetTime() const { return _physicalGetTime; }

    // The sender's and the snapshot's steps (filled in by app/).
    void applySnapshotTime(const pb::role_info_rsp& snapshot);
    void applySnapshotTasks(const pb::role_info_rsp& snapshot);
    void applyExtTask(const pb::ext_info& ext);
    void applyResetTask(const pb::ext_info_global_reset& reset);
    void replaceTasks(const pb::role_info_task& record);

    // Reply handlers.
    void onGetTaskInfoRsp(const pb::task_info_rsp& reply);
    // The claim's attached changes come between its own steps and the quest-complete window of a claim from a row.
    void onGetTaskAwardRsp(const pb::task_pick_reward_rsp& reply, framework::AttachedChanges& changes);
    void onUpdateTaskStaus(const pb::task_progress_update_rsp& reply);

    // The clock listener: re-evaluates the timed quest whenever the server time is set.
    void onUpdateTime();

private:
    friend base::Singleton<TaskManager>;
    TaskManager();

    void addTask(const pb::task_info& entry);
    [[nodiscard]] bool isQuindle() const;

    std::map<int, std::shared_ptr<TaskMode>> base_data;
    bool _isRead = false;
    std::map<int, std::shared_ptr<TaskInfo>> cur_task_info_dic;
    std::vector<int> cur_task_id_arr;
    std::shared_ptr<TaskInfo> future_task_info;
    bool had_task_list = false;
    bool had_main_task = false;
    std::int64_t _physicalGetTime = 0;
    std::shared_ptr<TaskInfo> _limitPhysicalTaskInfo;
    bool _canGetLimitPhysical = false;
    std::map<int, std::optional<TaskHelper::send_reward_from>> send_award_from;
    // The timed quest whose claim is on its way; 0 for none.
    int _limitPhysicalClaim = 0;
    // The channel names the build's channel number, read with the quest table.
    std::string _channelName;
};

}  // namespace model
