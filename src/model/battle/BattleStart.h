#pragma once
// What a feature hands the battle manager to start a battle beside its id: the opponent and the battle's own
// values, passed on as the opener gave them.

#include <optional>

#include "model/role/RoleId.h"

namespace model {

struct BattleStartOptions {
    std::optional<RoleId> roleId;  // arena, Sky Altar and guild war
    int level = 0;                 // the Sky Altar station
    int bossId = 0;
    double bossHp = 0;
    int fightArea = 0;  // the guild-war area attacked
    int cheerPerc = 0;  // the guild-war inspire bonus in per cent
};

// One start asked for: the battle, its sub id, the team kind that fights it and the options.
struct BattleStartRequest {
    int id = 0;
    int subId = 0;
    int teamType = 0;
    BattleStartOptions options;
};

}  // namespace model
