#pragma once
// A battle as the client plays it against the stand-in: the start request of a stage, and the result that the
// client reports for it, with the checksum that vouches for its seed, its outcome and its fallen heroes.
//
//   const auto started = player.call<pb::combat_start_rsp>(test::battleStart(pb::combat_info::climbing, 21001));
//   player.call<pb::combat_result_rsp>(test::battleResult(started.rand_seed(), 1));  // won, no hero fallen

#include <cstdint>

#include "common/BattleChecksum.h"
#include "protocol/combat.pb.h"

namespace test {

inline pb::combat_start_req battleStart(pb::combat_info::combat_type kind, int id, int diff = 1) {
    pb::combat_start_req request;
    request.mutable_info()->set_type(kind);
    request.mutable_info()->set_dun_id(id);
    request.mutable_info()->set_dun_difficulty(diff);
    return request;
}

// The outcome as the client numbers it: 1 won; 0 or 2 lost, as each kind of battle has it.
inline pb::combat_result_req battleResult(std::int32_t seed, int outcome, int dead = 0) {
    pb::combat_result_req request;
    auto& result = *request.mutable_combat_result();
    result.set_combat_result(outcome);
    result.set_dead_nums(dead);
    result.set_rand_seed(seed);
    result.set_checksum(common::battleResultChecksum(common::battleResultText(seed, outcome, dead)));
    return request;
}

}  // namespace test
