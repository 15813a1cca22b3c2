#pragma once
// A resource dungeon's state as one role sees it: who holds it (nobody, that role, or another player), its level,
// what a plunder takes, and, for its holder, the time held and the stock that its production gathered.

#include "protocol/common.pb.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace standin {

class Request;

// Stock stops growing once the store has produced for this long.
inline constexpr int kMaxProduceSeconds = 8 * 3600;
// The share of a full store that a successful plunder takes, in per cent.
inline constexpr int kPlunderPercent = 20;

// The stage's row of the resource dungeons, or nothing when the stage is not one.
[[nodiscard]] const tbl::ziv_dungeon_data::ziv_res_dungeon_unit* resDungeonRow(Request& request, int baseId);
// The state of a resource dungeon for the requesting role.
[[nodiscard]] pb::res_dungeon_info resDungeonInfo(Request& request, int baseId);

}  // namespace standin
