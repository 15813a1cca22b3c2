#pragma once
// The game's day starts again at 05:00. The first request of a role after that time resets its daily counters
// and attaches the reset record (global_info) to its next reply that carries attached changes.
//
// Daily counters live in the role's state under "daily" (emptied by the reset), with these keys read by the
// record: glory_num, coin_num, climbing_num, combat_boss_num, bronze_num, gold_num, arena_left_num,
// arena_cd_time, arena_reset_num. Energy purchases are the snapshot's physical_info.physical_num.

#include "protocol/common.pb.h"

namespace standin {

class Role;

// Challenges a role may make in the arena each day.
inline constexpr int kArenaChallengesPerDay = 5;

// The role's daily counters as the reset record gives them, every counter and quest list filled.
pb::ext_info_global_reset resetRecord(const Role& role);

}  // namespace standin
