/*
 * Finds a stage's table row and reads or creates the role's progress in it, kept in one snapshot
 * list per difficulty. Looking progress up with scheduleOf adds no entry, while scheduleFor
 * appends an empty one when it is missing. The reply's record is built through the latter from the
 * values stored at that moment, so a handler attaches it after its changes.
 */
#include "standin/server/dungeon/Dungeons.h"

#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/role/Role.h"

namespace standin {

const tbl::ziv_dungeon_data::ziv_base_data_unit* stageOf(Request& request, int id, int diff) {
    for (const auto& row : request.core().tables.get<tbl::ziv_dungeon_data>().base_data_rows())
        if (row.id() == id && row.diff() == diff) return &row;
    return nullptr;
}

// Any difficulty other than 2 or 3, even an unknown one, falls to the normal list, so callers
// check the stage with stageOf first.
google::protobuf::RepeatedPtrField<pb::dungeon_base_schedule>& progressOf(Role& role, int diff) {
    auto& dungeons = *role.snapshot.mutable_dungeon_info();
    if (diff == 2) return *dungeons.mutable_progs_hard();
    if (diff == 3) return *dungeons.mutable_progs_nightmare();
    return *dungeons.mutable_progs_normal();
}

pb::dungeon_base_schedule* scheduleOf(Role& role, int id, int diff) {
    for (auto& entry : progressOf(role, diff))
        if (entry.dunid() == id) return &entry;
    return nullptr;
}

pb::dungeon_base_schedule& scheduleFor(Role& role, int id, int diff) {
    if (auto* found = scheduleOf(role, id, diff)) return *found;
    auto& made = *progressOf(role, diff).Add();
    made.set_dunid(id);
    made.set_grade(0);
    made.set_num(0);
    return made;
}

void attachStage(Request& request, Role& role, int id, int diff) {
    const auto& schedule = scheduleFor(role, id, diff);
    pb::ext_info ext;
    auto& dungeon = *ext.mutable_dungeon_info();
    dungeon.set_is_filled(1);
    dungeon.mutable_open_res_duns()->CopyFrom(role.snapshot.dungeon_info().open_res_duns());
    dungeon.mutable_base()->set_dungeon_id(id);
    dungeon.mutable_base()->set_dungeon_difficulty(diff);
    dungeon.set_grade(schedule.grade());
    dungeon.set_number(schedule.num());
    request.attach(ext);
}

}  // namespace standin
