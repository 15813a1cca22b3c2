// Quests: the lists, claims of finished quests, the timed free energy at lunch and dinner time, the counting of
// what the other features report (QuestProgress.h) and the daily quests given afresh at the day's reset.

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/task.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/quest/QuestGoals.h"
#include "standin/server/quest/QuestProgress.h"
#include "standin/server/quest/Quests.h"
#include "standin/server/role/TeamLevel.h"
#include "tables/ziv_task_data.pb.h"

namespace standin {

namespace {

constexpr int kMain = 1;
constexpr int kBranch = 2;
constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kTeamExp = 3;
constexpr int kEnergy = 5;
constexpr std::int32_t kNoonEnergyQuest = 90001;
constexpr std::int32_t kEveningEnergyQuest = 90002;
// The main and branch quests that the role has claimed, in its state: a chain never gives one of them again.
constexpr const char* kClaimedQuestsKey = "quests_claimed";

const tbl::ziv_task_data& taskTable(Request& request) {
    return request.core().tables.get<tbl::ziv_task_data>();
}

// The kind of a quest from the table; 0 for an id without a row.
int questKind(Request& request, std::int32_t id) {
    const auto& table = taskTable(request);
    for (const auto& row : table.main_task_rows())
        if (row.id() == id) return row.task_type();
    for (const auto& row : table.branch_task_rows())
        if (row.id() == id) return row.task_type();
    for (const auto& row : table.daily_task_rows())
        if (row.id() == id) return row.task_type();
    for (const auto& row : table.client_task_rows())
        if (row.id() == id) return row.task_type();
    return 0;
}

pb::task_info* findIn(google::protobuf::RepeatedPtrField<pb::task_info>& list, std::int32_t id) {
    for (auto& entry : list)
        if (entry.id() == id) return &entry;
    return nullptr;
}

void removeFrom(google::protobuf::RepeatedPtrField<pb::task_info>& list, std::int32_t id) {
    for (int i = 0; i < list.size(); ++i)
        if (list.Get(i).id() == id) {
            list.DeleteSubrange(i, 1);
            return;
        }
}

// The quest that follows `id` in its own sheet's order; 0 when it was the last.
template <class Rows>
std::int32_t nextInSheet(const Rows& rows, std::int32_t id) {
    for (int i = 0; i + 1 < rows.size(); ++i)
        if (rows.Get(i).id() == id) return rows.Get(i + 1).id();
    return 0;
}

std::int32_t nextQuest(Request& request, int kind, std::int32_t id) {
    const auto& table = taskTable(request);
    if (kind == kMain) return nextInSheet(table.main_task_rows(), id);
    if (kind == kBranch) return nextInSheet(table.branch_task_rows(), id);
    return 0;
}

// A quest as it is given: nothing done yet, and its goal's need (1 for a quest that nothing counts).
pb::task_info givenQuest(std::int32_t id) {
    pb::task_info given;
    given.set_id(id);
    given.set_is_done(0);
    auto& progress = *given.add_progs();
    progress.set_val(0);
    const QuestGoal* goal = questGoal(id);
    progress.set_need_val(goal ? goal->need : 1);
    return given;
}

bool holds(Role& role, std::int32_t id) {
    auto& book = *role.snapshot.mutable_task_info();
    return findIn(*book.mutable_tasks(), id) || findIn(*book.mutable_done_tasks(), id);
}

bool claimedBefore(const Role& role, std::int32_t id) {
    const auto found = role.state.find(kClaimedQuestsKey);
    if (found == role.state.end() || !found->is_array()) return false;
    return std::find(found->begin(), found->end(), id) != found->end();
}

void noteClaimed(Role& role, std::int32_t id) {
    auto& claimed = role.state[kClaimedQuestsKey];
    if (!claimed.is_array()) claimed = nlohmann::json::array();
    claimed.push_back(id);
}

// Grants a quest's rewards; the items, when there is a reply to name them in, go into the bag.
void grantRewards(Request& request, Role& role, std::int32_t id, pb::task_pick_reward_rsp* response) {
    auto& assets = role.assets();
    for (const auto& row : taskTable(request).task_awards_rows()) {
        if (row.id() != id) continue;
        switch (row.award_type()) {
            case kGold:
                assets.set_coin(assets.coin() + static_cast<std::uint32_t>(row.quantity()));
                break;
            case kDiamond:
                assets.set_gold(assets.gold() + static_cast<std::uint32_t>(row.quantity()));
                break;
            case kEnergy:
                assets.set_physical(assets.physical() + static_cast<std::uint32_t>(row.quantity()));
                break;
            case kTeamExp:
                addTeamExp(request, role, row.quantity());
                break;
            default:
                // The reply names the amount added to each stack, as the bag's own grants do, not the total held.
                if (row.item_base_id() > 0 && response)
                    for (auto& given : giveItems(request, role, row.item_base_id(), row.quantity()))
                        *response->add_items() = std::move(given);
                break;
        }
    }
}

pb::task_info_rsp questList(Request& request, const pb::task_info_req&) {
    const auto& book = request.role().snapshot.task_info();
    pb::task_info_rsp response;
    response.mutable_tasks()->CopyFrom(book.tasks());
    response.mutable_done_tasks()->CopyFrom(book.done_tasks());
    response.mutable_future_tasks()->CopyFrom(book.future_tasks());
    return response;
}

pb::task_pick_reward_rsp claim(Request& request, Role& role, const pb::task_pick_reward_req& message) {
    auto& book = *role.snapshot.mutable_task_info();
    const auto id = static_cast<std::int32_t>(message.id());
    pb::task_info* entry = findIn(*book.mutable_done_tasks(), id);
    if (!entry) entry = findIn(*book.mutable_tasks(), id);
    // A quest claimed already (or never held) is refused; the client then repairs its list.
    if (!entry || entry->is_done() != 1) throw Refused(pb::msg_ret::err_task_reward_picked);
    removeFrom(*book.mutable_done_tasks(), id);
    removeFrom(*book.mutable_tasks(), id);
    pb::task_pick_reward_rsp response;
    response.set_id(message.id());
    grantRewards(request, role, id, &response);
    *response.mutable_assets() = role.fullAssets();
    *response.mutable_team_base() = role.snapshot.base_info().team_base();
    // A claimed main or branch quest brings the next one of its sheet, which the client hears of as an added
    // quest; one that the role holds or has claimed before is not given again.
    const int kind = questKind(request, id);
    if (kind == kMain || kind == kBranch) {
        noteClaimed(role, id);
        const auto next = nextQuest(request, kind, id);
        if (next && !holds(role, next) && !claimedBefore(role, next)) {
            const pb::task_info added = givenQuest(next);
            *book.add_tasks() = added;
            pb::ext_info ext;
            ext.mutable_task_info()->set_is_filled(1);
            *ext.mutable_task_info()->add_add_tasks() = added;
            request.attach(ext);
        }
    }
    return response;
}

// Every quest held, as it stands now: the client applies them as changes, so a list it missed catches up.
pb::task_progress_update_rsp questChanges(Request& request, const pb::task_progress_update_req&) {
    const auto& book = request.role().snapshot.task_info();
    pb::task_progress_update_rsp response;
    response.mutable_update_tasks()->CopyFrom(book.tasks());
    response.mutable_update_tasks()->MergeFrom(book.done_tasks());
    return response;
}

// The hour of a server time on the wall clock that the client reads it on.
int wallHour(std::int64_t time) {
    std::tm parts{};
    const auto at = static_cast<std::time_t>(time);
    localtime_r(&at, &parts);
    return parts.tm_hour;
}

int wallDay(std::int64_t time) {
    std::tm parts{};
    const auto at = static_cast<std::time_t>(time);
    localtime_r(&at, &parts);
    return (parts.tm_year + 1900) * 1000 + parts.tm_yday;
}

// Lunch (12 to 14) and dinner (18 to 20) each give their free energy once a day.
pb::limit_physical_reward_rsp timedEnergy(Request& request, Role& role, const pb::limit_physical_reward_req&) {
    const std::int64_t now = request.now();
    const int hour = wallHour(now);
    const bool noon = hour >= 12 && hour < 14;
    const bool evening = hour >= 18 && hour < 20;
    if (!noon && !evening) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& physical = *role.snapshot.mutable_physical_info();
    const std::int64_t last = physical.limit_physcial_time();
    if (last != 0 && wallDay(last) == wallDay(now)) {
        const int lastHour = wallHour(last);
        const bool sameWindow = noon ? (lastHour >= 12 && lastHour < 14) : (lastHour >= 18 && lastHour < 20);
        if (sameWindow) throw Refused(pb::msg_ret::err_task_reward_picked);
    }
    grantRewards(request, role, noon ? kNoonEnergyQuest : kEveningEnergyQuest, nullptr);
    physical.set_limit_physcial_time(static_cast<std::int32_t>(now));
    pb::limit_physical_reward_rsp response;
    *response.mutable_assets() = role.fullAssets();
    response.set_time(static_cast<std::int32_t>(now));
    return response;
}

// A new day gives every daily quest that the server counts afresh, done or not, claimed or not; the reset record
// that follows this step carries the new lists. The month card's stipend is the card's own (PayHandlers).
void renewDailyQuests(Request& request, Role& role) {
    auto& book = *role.snapshot.mutable_task_info();
    for (const auto& row : taskTable(request).daily_task_rows()) {
        if (!questGoal(row.id())) continue;
        removeFrom(*book.mutable_tasks(), row.id());
        removeFrom(*book.mutable_done_tasks(), row.id());
        *book.add_tasks() = givenQuest(row.id());
    }
}

const Handlers questHandlers([](Registry& r) {
    r.on(questList);
    r.on(claim);
    r.on(questChanges);
    r.on(timedEnergy);
    r.onDailyReset(renewDailyQuests);
    // A reset record carries the quest lists, which the client takes after the quest changes: those changes are in
    // the lists already, and may name a quest that the client learns of only from the lists.
    r.onExtSent([](Request&, Role& role, pb::ext_info& ext) {
        if (ext.global_info().is_filled() == 0) return;
        const auto& book = role.snapshot.task_info();
        auto& lists = *ext.mutable_global_info()->mutable_task();
        lists.mutable_tasks()->CopyFrom(book.tasks());
        lists.mutable_done_tasks()->CopyFrom(book.done_tasks());
        lists.mutable_future_tasks()->CopyFrom(book.future_tasks());
        ext.clear_task_info();
    });
});

}  // namespace

bool advanceQuest(Request& request, Role& role, std::int32_t id, std::int32_t progress) {
    auto& book = *role.snapshot.mutable_task_info();
    pb::task_info* entry = findIn(*book.mutable_tasks(), id);
    if (!entry) return false;
    if (entry->progs_size() == 0) entry->add_progs()->set_need_val(1);
    auto& first = *entry->mutable_progs(0);
    first.set_val(std::min(progress, first.need_val()));
    pb::task_info changed = *entry;
    if (first.val() >= first.need_val()) {
        changed.set_is_done(1);
        *book.add_done_tasks() = changed;
        removeFrom(*book.mutable_tasks(), id);
    }
    pb::ext_info ext;
    ext.mutable_task_info()->set_is_filled(1);
    *ext.mutable_task_info()->add_update_tasks() = changed;
    // A finished quest leaves the in-progress list, so its completion is reported once.
    request.attach(ext);
    return true;
}

void questActionDone(Request& request, Role& role, QuestAction action, int times) {
    if (times <= 0) return;
    // The ids first: advancing a quest moves it between the lists.
    std::vector<std::pair<std::int32_t, std::int32_t>> counted;
    for (const auto& entry : role.snapshot.task_info().tasks()) {
        const QuestGoal* goal = questGoal(entry.id());
        if (!goal || goal->action != action || entry.is_done() != 0) continue;
        const std::int32_t done = entry.progs_size() > 0 ? entry.progs(0).val() : 0;
        counted.emplace_back(entry.id(), done + times);
    }
    for (const auto& [id, progress] : counted)
        advanceQuest(request, role, id, progress);
}

bool grantCompletedQuest(Request& request, Role& role, std::int32_t id) {
    auto& book = *role.snapshot.mutable_task_info();
    if (findIn(*book.mutable_tasks(), id) || findIn(*book.mutable_done_tasks(), id)) return false;
    pb::task_info granted;
    granted.set_id(id);
    granted.set_is_done(1);
    auto& progress = *granted.add_progs();
    progress.set_val(1);
    progress.set_need_val(1);
    *book.add_done_tasks() = granted;
    pb::ext_info ext;
    ext.mutable_task_info()->set_is_filled(1);
    *ext.mutable_task_info()->add_add_tasks() = granted;
    request.attach(ext);
    return true;
}

}  // namespace standin
