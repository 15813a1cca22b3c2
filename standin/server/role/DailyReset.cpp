/*
 * Notices the first request of a role's new day, clears what counts by the day and tells the
 * client the result. applyDailyReset compares the stored reset time with the start of the current
 * day and returns at once when the reset is already done. Otherwise it empties the counters, lets
 * the registered steps do their part, and only then has resetRecord read the role, so the record
 * shows the values after the reset.
 */
#include "standin/server/role/DailyReset.h"

#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"

namespace standin {

namespace {

constexpr const char* kResetAtKey = "reset_at";

// A missing "daily" object or key reads as the fallback, which is why replacing the object with an
// empty one resets every counter kept in it.
int daily(const Role& role, const char* key, int fallback = 0) {
    const auto found = role.state.find("daily");
    if (found == role.state.end() || !found->is_object()) return fallback;
    return found->value(key, fallback);
}

void copySchedules(const google::protobuf::RepeatedPtrField<pb::dungeon_base_schedule>& from,
                   google::protobuf::RepeatedPtrField<pb::dungeon_base_schedule>* to) {
    to->CopyFrom(from);
}

}  // namespace

pb::ext_info_global_reset resetRecord(const Role& role) {
    pb::ext_info_global_reset record;
    record.set_is_filled(1);
    record.set_glory_num(daily(role, "glory_num"));
    record.mutable_physical()->set_coin_num(daily(role, "coin_num"));
    record.mutable_physical()->set_physical_num(role.snapshot.physical_info().physical_num());
    const auto& dungeon = role.snapshot.dungeon_info();
    auto& dungeonRecord = *record.mutable_dungeon();
    dungeonRecord.mutable_buy()->CopyFrom(dungeon.buy_dungeon());
    copySchedules(dungeon.progs_normal(), dungeonRecord.mutable_progs_normal());
    copySchedules(dungeon.progs_hard(), dungeonRecord.mutable_progs_hard());
    copySchedules(dungeon.progs_nightmare(), dungeonRecord.mutable_progs_nightmare());
    record.mutable_boxdraw()->set_bronze_num(daily(role, "bronze_num"));
    record.mutable_boxdraw()->set_gold_num(daily(role, "gold_num"));
    record.set_climbing_num(daily(role, "climbing_num"));
    record.mutable_guild()->set_combat_boss_num(daily(role, "combat_boss_num"));
    // Unlike the other counters this one counts down, so a missing value means a full allowance of
    // 5, not 0.
    record.mutable_arena()->set_srv_left_num(daily(role, "arena_left_num", kArenaChallengesPerDay));
    record.mutable_arena()->set_srv_cd_time(daily(role, "arena_cd_time"));
    record.mutable_arena()->set_srv_reset_num(daily(role, "arena_reset_num"));
    const auto& tasks = role.snapshot.task_info();
    record.mutable_task()->mutable_tasks()->CopyFrom(tasks.tasks());
    record.mutable_task()->mutable_done_tasks()->CopyFrom(tasks.done_tasks());
    record.mutable_task()->mutable_future_tasks()->CopyFrom(tasks.future_tasks());
    return record;
}

void Core::applyDailyReset(Request& request, Role& role) {
    const std::int64_t now = request.now();
    const std::int64_t resetAt = role.state.value(kResetAtKey, std::int64_t{0});
    // A reset made at 06:00 is later than that day's 05:00 start, so further requests stop here
    // until the next 05:00 has passed.
    if (resetAt >= dayStart(now)) return;
    const bool firstDay = resetAt == 0;
    // Stored before the first-day return; otherwise the time would stay 0 and the role would count
    // as new on every request.
    role.state[kResetAtKey] = now;
    // A new role starts with fresh counters and has nothing to be told.
    if (firstDay) return;

    role.state["daily"] = nlohmann::json::object();
    role.snapshot.mutable_physical_info()->set_physical_num(0);
    auto& dungeon = *role.snapshot.mutable_dungeon_info();
    dungeon.clear_buy_dungeon();
    // Only the counts go to zero; the schedule entries themselves stay in their lists.
    for (auto* list : {dungeon.mutable_progs_normal(), dungeon.mutable_progs_hard(), dungeon.mutable_progs_nightmare()})
        for (auto& schedule : *list)
            schedule.set_num(0);
    // These steps run after the counters are emptied and before the record is built, so what they
    // change in the role's recorded fields reaches the client.
    for (const DailyReset& step : Registry::instance().dailyResets())
        step(request, role);

    pb::ext_info ext;
    *ext.mutable_global_info() = resetRecord(role);
    request.attach(ext);
}

}  // namespace standin
