/*
 * Keeps the player's quests in a map by id, plus an id list that carries the display order. Full
 * lists from the snapshot, the reset and the list reply end in initTaskInfo, which replaces
 * everything; progress replies and attached records end in updateTaskStatus, which merges. Both
 * sort before they raise the view event, so listeners read a finished order. The quest table has
 * to be read first, since quests look their definitions up there. The timed energy quest stays
 * outside the list and is worked out from the last claim time and the server clock.
 */
#include "model/quest/TaskManager.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "bridge/SdkManager.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkKeys.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "model/quest/QuestKeys.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/task.pb.h"
#include "tables/ziv_channel_data.pb.h"
#include "tables/ziv_task_data.pb.h"

namespace model {

namespace {

// Compared with the name found in the channel table; a match switches the timed quest from the
// device's time zone to the fixed clock below.
constexpr std::string_view kQuindle = "quindle";
// The fixed wall clock of the quindle channel runs four hours behind UTC.
constexpr std::int64_t kQuindleOffset = 14400;

void raiseTips() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{});
}

void raiseView() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateTaskView);
}

// Works for whichever row type has these columns, so the four quest sections share it. They fill
// one map by id: a later row with an id already present replaces the definition.
template <class Row>
void addMode(std::map<int, std::shared_ptr<TaskMode>>& modes, const Row& row) {
    auto mode = TaskMode::create();
    mode->setData(row.id(), row.task_type(), row.name(), row.desc(), row.task_icon_id(), row.link_win(),
                  row.link_ext_params());
    modes[row.id()] = std::move(mode);
}

// The calendar reading of a server time on the clock that timed features use.
struct WallTime {
    int hour = 0;
    int year = 0;
    int yday = 0;
    // The year decides before the day of the year, so the turn of the year works: 31 December with
    // yday 364 lies before 1 January with yday 0. Two times on the same date give false both ways.
    [[nodiscard]] bool dayBefore(const WallTime& other) const {
        return year < other.year || (year == other.year && yday < other.yday);
    }
};

// For quindle the offset is subtracted first and the result read with gmtime_r, so the device's
// zone has no say: 16:30 UTC reads as 12:30. Other channels take the device's local time. Two
// times that are compared must be read with the same quindle value.
WallTime wallTime(std::int64_t time, bool quindle) {
    std::tm parts{};
    if (quindle) {
        const std::time_t shifted = static_cast<std::time_t>(time - kQuindleOffset);
        gmtime_r(&shifted, &parts);
    } else {
        const std::time_t at = static_cast<std::time_t>(time);
        localtime_r(&at, &parts);
    }
    return {parts.tm_hour, parts.tm_year, parts.tm_yday};
}

// A quest whose id has no table row has no definition, hence the test of mode before its type.
bool isMainOrBranch(const TaskInfo& info) {
    return info.mode && (info.mode->task_type == TaskHelper::main || info.mode->task_type == TaskHelper::branch);
}

}  // namespace

TaskManager::TaskManager() : IManager("Task Debug") {
    framework::Notifier::getInstance().regist(CmdName::SYSTEM_UPDATE_TIME,
                                              framework::Notifier::Stays<void>{this, &TaskManager::onUpdateTime});
}

// --- the table ------------------------------------------------------------------------------------------------

void TaskManager::readTaskData() {
    if (_isRead) return;
    readTaskData(framework::FileUtils::loadConfigTable<tbl::ziv_task_data>());
    const auto channels = framework::FileUtils::loadConfigTable<tbl::ziv_channel_data>();
    const int platform = bridge::SdkManager::getInstance().getSdkPlatform();
    // Android and iOS rows are both searched, and the last row with this channel number gives the
    // name. If none matches, _channelName is left as it is.
    for (const auto& row : channels.android_channel_rows())
        if (row.channel_id() == platform) _channelName = row.channel_name();
    for (const auto& row : channels.ios_channel_rows())
        if (row.channel_id() == platform) _channelName = row.channel_name();
}

void TaskManager::readTaskData(const tbl::ziv_task_data& table) {
    if (_isRead) return;
    _isRead = true;
    for (const auto& row : table.main_task_rows())
        addMode(base_data, row);
    for (const auto& row : table.branch_task_rows())
        addMode(base_data, row);
    for (const auto& row : table.daily_task_rows())
        addMode(base_data, row);
    for (const auto& row : table.client_task_rows())
        addMode(base_data, row);
    // Awards are read after all four quest sections because they are attached to a definition
    // found by id; an award row for an unknown id is dropped without a log line.
    for (const auto& row : table.task_awards_rows()) {
        const auto found = base_data.find(row.id());
        if (found != base_data.end()) found->second->setOneAward(row.award_type(), row.quantity(), row.item_base_id());
    }
}

std::shared_ptr<const TaskMode> TaskManager::getTaskModeById(int id) const {
    const auto found = base_data.find(id);
    if (found != base_data.end()) return found->second;
    log("Nonexistent Quest~~~%d", id);
    return nullptr;
}

// --- the list -------------------------------------------------------------------------------------------------

void TaskManager::addTask(const pb::task_info& entry) {
    auto info = TaskInfo::create();
    info->setFromServer(entry);
    // The id is tested before the map gets the entry; afterwards it would be found each time and
    // never reach the order list. A quest sent twice, say in both the current and the done list,
    // keeps one place, and the later entry's state wins.
    if (!cur_task_info_dic.contains(info->id)) cur_task_id_arr.push_back(info->id);
    cur_task_info_dic[info->id] = std::move(info);
}

// Marking the list as received stops sendTaskInfoReq from asking again and lets main and branch
// quests added later open their window. The quests are new objects, so a pointer taken from the
// old list no longer follows the server.
void TaskManager::initTaskInfo(const TaskList& tasks, const TaskList& doneTasks, const TaskList& futureTasks) {
    had_task_list = true;
    cur_task_info_dic.clear();
    cur_task_id_arr.clear();
    for (const auto& entry : tasks)
        addTask(entry);
    for (const auto& entry : doneTasks)
        addTask(entry);
    // Of the future list the first entry alone is used. It is written into the existing object, so
    // holders of that pointer see the new quest.
    if (!futureTasks.empty()) {
        if (!future_task_info) future_task_info = TaskInfo::create();
        future_task_info->setFromServer(futureTasks[0]);
    }
    log("Quest Length %d", tasks.size());
    log("Quest Length %d", doneTasks.size());
    sortTaskList();
    raiseView();
}

void TaskManager::updateTaskStatus(const TaskList& updateTasks, const TaskList& addTasks) {
    bool tipsChanged = false;
    auto& windows = framework::WindowCtrl::getInstance();
    for (const auto& entry : updateTasks) {
        const auto info = getTaskInfoById(entry.id());
        // A quest that the client does not list is skipped alone; the entries after it still apply.
        if (!info) {
            log("Quest ID %d is not listed, its update is skipped", entry.id());
            continue;
        }
        const int progress = entry.progs_size() > 0 ? entry.progs(0).val() : 1;
        log("Quest ID %d~~~Status %d~~~Progress %d", entry.id(), entry.is_done(), progress);
        info->update(entry.is_done(), progress);
        // Tested after the update, so the new status counts. A completed main or branch quest
        // opens its own window; for other types the loop just notes that the red dot may have
        // changed, and one event after it serves them all.
        if (info->status != TaskHelper::completed) continue;
        if (isMainOrBranch(*info))
            windows.open(CmdName::Finish_Task_View,
                         {.task_id = info->id, .open_from = TaskHelper::send_reward_from::proto});
        else
            tipsChanged = true;
    }
    if (tipsChanged) raiseTips();
    for (const auto& entry : addTasks) {
        // An added quest that is already listed keeps its object and state, so an id repeated
        // among the additions opens at most one window.
        if (cur_task_info_dic.contains(entry.id())) continue;
        // Additions that arrive before the first full list join the quests silently, without a
        // new-quest window.
        const bool seenList = had_task_list;
        addTask(entry);
        const auto info = getTaskInfoById(entry.id());
        if (info && isMainOrBranch(*info) && seenList) windows.open(CmdName::New_Task_View, info->id);
    }
    sortTaskList();
    raiseView();
}

std::shared_ptr<TaskInfo> TaskManager::getTaskInfoById(int id) const {
    const auto found = cur_task_info_dic.find(id);
    return found == cur_task_info_dic.end() ? nullptr : found->second;
}

// Map and order list are changed together, so that the order list names no quest that
// getTaskInfoById cannot find. An id in neither is no error.
void TaskManager::delTaskById(int id) {
    cur_task_info_dic.erase(id);
    std::erase(cur_task_id_arr, id);
}

// Tuples compare from left to right and false sorts before true: the month card comes first, then
// completed quests, then lower types, then lower ids. So completed quest 9 stands before accepted
// quest 5, while two accepted quests of one type go by id. The main-quest flag is recomputed from
// the same list.
void TaskManager::sortTaskList() {
    auto key = [this](int id) {
        const auto info = getTaskInfoById(id);
        const int status = info ? info->status : 0;
        const int type = info && info->mode ? info->mode->task_type : 0;
        return std::tuple{!isVIPCardTask(id), status != TaskHelper::completed, type, id};
    };
    std::stable_sort(cur_task_id_arr.begin(), cur_task_id_arr.end(), [&](int a, int b) { return key(a) < key(b); });
    had_main_task = std::ranges::any_of(cur_task_id_arr, [this](int id) {
        const auto info = getTaskInfoById(id);
        return info && info->mode && info->mode->task_type == TaskHelper::main;
    });
}

// --- requests -------------------------------------------------------------------------------------------------

void TaskManager::sendTaskInfoReq() {
    if (had_task_list) {
        log("Quest List requested, no need to ask again");
        return;
    }
    log("Request Quest List");
    // A refusal is logged with the manager's own line and its text shown as a toast.
    framework::awaitReply(this, &TaskManager::onGetTaskInfoRsp, framework::Ext::after, framework::Refusal::handler);
    sendProto(pb::task_info_req{});
}

void TaskManager::sendTaskProgUpdateReq() {
    // No window asked for these changes, so a refusal is only logged.
    framework::awaitReply(this, &TaskManager::onUpdateTaskStaus, framework::Ext::after, framework::Refusal::handler);
    sendProto(pb::task_progress_update_req{});
}

// The reply names the quest but not where the claim came from, so the origin is kept by quest id
// for onGetTaskAwardRsp to look up. A new claim of the same quest overwrites the earlier origin,
// also with none.
void TaskManager::sendGetTaskAwardReq(int id, std::optional<TaskHelper::send_reward_from> origin) {
    // A refused claim is logged and its text is a toast; for err_task_reward_picked the lookup also starts the
    // repair that rebuilds the list.
    send_award_from[id] = origin;
    framework::awaitReply(this, &TaskManager::onGetTaskAwardRsp, framework::Ext::midway, framework::Refusal::handler);
    pb::task_pick_reward_req request;
    request.set_id(static_cast<std::uint32_t>(id));
    sendProto(request);
}

// The id is remembered because onLimitPhysicalReply is told just success or failure.
void TaskManager::sendGetLimitPhysical(int id) {
    _limitPhysicalClaim = id;
    CharacterNetTask::getInstance().reqGetLimitPhysical();
}

// The time is stored before the event, so a listener that asks for the timed quest during the
// redraw already gets the state after the claim.
void TaskManager::onLimitPhysicalPaid(std::int64_t time) {
    setPhysicalGetTime(time);
    raiseView();
}

void TaskManager::onLimitPhysicalReply(bool success) {
    // Taking the id and zeroing it in one step ends the claim on a refusal as well; a further
    // reply without a new claim finds 0 and raises nothing.
    const int id = std::exchange(_limitPhysicalClaim, 0);
    if (success && id != 0) framework::Notifier::getInstance().dispatchCmd(CmdName::LimitPhysicalClaimed, id);
}

void TaskManager::onGetTaskInfoRsp(const pb::task_info_rsp& reply) {
    // A refusal leaves the list and had_task_list as they were, so if no list has come yet,
    // sendTaskInfoReq can still ask.
    if (reply.ret() != pb::msg_ret::success) {
        log("task info  fail,i don't know why---%d", reply.ret());
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    initTaskInfo(reply.tasks(), reply.done_tasks(), reply.future_tasks());
}

void TaskManager::onUpdateTaskStaus(const pb::task_progress_update_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("task update  fail,i don't know why---%d", reply.ret());
        return;
    }
    updateTaskStatus(reply.update_tasks(), reply.add_tasks());
}

void TaskManager::onGetTaskAwardRsp(const pb::task_pick_reward_rsp& reply, framework::AttachedChanges& changes) {
    if (reply.ret() != pb::msg_ret::success) {
        log("get task award fail,i don't know why---%d", reply.ret());
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    const int id = static_cast<int>(reply.id());
    ItemManager::getInstance().addMultiItem(reply.items());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    if (reply.has_team_base()) TeamManager::getInstance()._initBaseData(reply.team_base());
    // The type must be read before delTaskById; after it the lookup would return null and the red
    // dot event for a daily quest would be lost.
    const auto info = getTaskInfoById(id);
    const bool daily = info && info->mode && info->mode->task_type == TaskHelper::daily;
    delTaskById(id);
    raiseView();
    if (daily) raiseTips();
    // A claim from a quest row opens the quest-complete window once the attached changes are in, behind the windows
    // of the quests that they add.
    changes.apply();
    const auto origin = send_award_from.find(id);
    if (origin != send_award_from.end() && origin->second == TaskHelper::send_reward_from::task_item)
        framework::WindowCtrl::getInstance().open(
            CmdName::Finish_Task_View, {.task_id = id, .open_from = TaskHelper::send_reward_from::task_item});
}

// --- the timed free energy ------------------------------------------------------------------------------------

bool TaskManager::isQuindle() const {
    return _channelName == kQuindle;
}

// Without a claim, 13:00 gives noon's quest claimable and 15:00 evening's locked. After a claim at
// 12:30, 13:00 gives evening's locked, and 18:00 makes it claimable. After a claim at 18:05, 19:00
// gives noon's, locked until 12:00 of the next day.
std::shared_ptr<TaskInfo> TaskManager::getLimitPhysicalTaskInfo() {
    const bool quindle = isQuindle();
    const auto now = wallTime(framework::ServerTimerManager::getInstance().getCurTime(), quindle);
    const int h = now.hour;
    // Both windows are half-open: 12:00 and 13:59 are inside, 14:00 is not.
    const bool noonOpen = h >= 12 && h < 14;
    const bool eveningOpen = h >= 18 && h < 20;
    auto byHour = [&] {
        return (h >= 14 && h < 20) ? TaskHelper::kEveningPhysicalTask : TaskHelper::kNoonPhysicalTask;
    };
    int chosen = byHour();
    if (_physicalGetTime != 0) {
        const auto claimed = wallTime(_physicalGetTime, quindle);
        // A claim of an earlier day no longer counts, and the choice by hour stands.
        if (claimed.dayBefore(now)) {
            _physicalGetTime = 0;
        } else if (h < 12 || h >= 20 || claimed.hour == 18 || claimed.hour == 19) {
            // Outside both windows, or with the evening's claimed: the next one is noon's.
            chosen = TaskHelper::kNoonPhysicalTask;
        } else if (claimed.hour == 12 || claimed.hour == 13) {
            chosen = TaskHelper::kEveningPhysicalTask;
        }
    }
    // A quest is claimable inside its own window only, so after a claim the other quest shows, locked.
    const bool claimable = chosen == TaskHelper::kNoonPhysicalTask ? noonOpen : eveningOpen;
    // One object is reused for each call, so a pointer returned earlier changes with the next
    // call. Its status says completed for claimable and accepted for locked.
    if (!_limitPhysicalTaskInfo) _limitPhysicalTaskInfo = TaskInfo::create();
    _limitPhysicalTaskInfo->setData(chosen, claimable ? TaskHelper::completed : TaskHelper::accepted, 1, 1);
    return _limitPhysicalTaskInfo;
}

void TaskManager::onUpdateTime() {
    const bool quindle = isQuindle();
    // An expired claim is dropped ahead of the table check, so this happens even while no quest
    // table is loaded.
    if (_physicalGetTime != 0) {
        const auto now = wallTime(framework::ServerTimerManager::getInstance().getCurTime(), quindle);
        if (wallTime(_physicalGetTime, quindle).dayBefore(now)) _physicalGetTime = 0;
    }
    if (base_data.empty()) return;
    const bool claimable = getLimitPhysicalTaskInfo()->status == TaskHelper::completed;
    // The clock may be set often; the event goes out just when claimable flips, for instance on
    // the first update after 12:00 and after 14:00.
    if (claimable == _canGetLimitPhysical) return;
    _canGetLimitPhysical = claimable;
    raiseTips();
}

// Uses the flag that onUpdateTime last stored instead of evaluating the timed quest, which would
// write to the model and could not be done from a const method.
bool TaskManager::isNeedTipsPoint() const {
    const bool daily = std::ranges::any_of(cur_task_id_arr, [this](int id) {
        const auto info = getTaskInfoById(id);
        return info && info->mode && info->mode->task_type == TaskHelper::daily &&
               info->status == TaskHelper::completed;
    });
    return daily || _canGetLimitPhysical;
}

// --- steps ----------------------------------------------------------------------------------------------------

void TaskManager::applySnapshotTime(const pb::role_info_rsp& snapshot) {
    setPhysicalGetTime(snapshot.physical_info().limit_physcial_time());
}

void TaskManager::applySnapshotTasks(const pb::role_info_rsp& snapshot) {
    // The loading steps read the table first; a snapshot that comes without them still finds its definitions.
    readTaskData();
    replaceTasks(snapshot.task_info());
}

void TaskManager::replaceTasks(const pb::role_info_task& record) {
    initTaskInfo(record.tasks(), record.done_tasks(), record.future_tasks());
}

void TaskManager::applyExtTask(const pb::ext_info& ext) {
    if (ext.task_info().is_filled() <= 0) return;
    updateTaskStatus(ext.task_info().update_tasks(), ext.task_info().add_tasks());
}

void TaskManager::applyResetTask(const pb::ext_info_global_reset& reset) {
    // Protobuf returns an empty default message for an unset field; without this test a reset with
    // no quest part would clear the list.
    if (!reset.has_task()) return;
    initTaskInfo(reset.task().tasks(), reset.task().done_tasks(), reset.task().future_tasks());
}

}  // namespace model
