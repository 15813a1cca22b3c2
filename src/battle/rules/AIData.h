#pragma once
// One enemy AI row of "ziv_ai_data.dat": a condition on a side's hit points or buffs or on the round, the chance
// that the row is picked once it holds, and the stone colour whose skills the enemy camp then uses.

#include <string>

namespace battle {

struct AIData {
    int id = 0;
    int triggerTimes = 0;  // how often it may be picked in one wave; 0: without limit
    int targetType = 0;    // ALLY, ENEMY or OTHER of AIConfigType
    int cdtAttr = 0;       // TEAM_HP, ANYONE_HP, ROUND, TEAM_BUFF or ANYONE_BUFF
    int cdtOperation = 0;  // LT ... NOT_CONTAIN
    int argType = 0;       // PERCENT: a hit-point argument is a share over 10000
    int arg = 0;
    int usePercent = 0;  // whole per cent, rolled from 1 to 100
    int behaviorType = 0;
    std::string behavior;  // "red", "blue" or "purple"
};

}  // namespace battle
