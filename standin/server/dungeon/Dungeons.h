#pragma once
// The campaign's progress as the server keeps it: per stage and difficulty the best stars and the battles of
// today, in the role's snapshot (dungeon_info), which the client receives whole at login; and the dungeon record
// attached to every reply that changed a stage.

#include <google/protobuf/repeated_ptr_field.h>

#include "protocol/common.pb.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace standin {

class Request;
class Role;

// The stage's row at a difficulty, or nothing.
const tbl::ziv_dungeon_data::ziv_base_data_unit* stageOf(Request& request, int id, int diff);
// The progress list of a difficulty.
google::protobuf::RepeatedPtrField<pb::dungeon_base_schedule>& progressOf(Role& role, int diff);
// The progress of a stage, or nothing before its first win.
pb::dungeon_base_schedule* scheduleOf(Role& role, int id, int diff);
// The progress of a stage, made with no stars and no battles when there is none.
pb::dungeon_base_schedule& scheduleFor(Role& role, int id, int diff);
// Attaches the stage's stars and battles of today to the reply, with every open resource stage (the client
// replaces its list with this one).
void attachStage(Request& request, Role& role, int id, int diff);

}  // namespace standin
