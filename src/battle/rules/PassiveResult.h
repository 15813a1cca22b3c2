#pragma once
// What a passive script gives when it fires, kept by the round state for the action in which its owner last took
// part. Which fields a script fills:
//   20000, 20001, 20012   attrs: (attribute key, bonus) pairs; a ratio for 20000 and 20001, flat for 20012
//   20003, 20005, 20006, 20008, 20009   targets and value (a ratio)
//   20013                 targets, numberType (VALUE or PERCENT of BattleType::numberType) and value
//   20002, 20007, 20019   value: a ratio;  20017: the poison's growth;  20024: the fixed damage
//   20011                 buffs: the buffs it made, waiting with the skill's own
//   20004, 20016          nothing beyond having fired

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/BattleContext.h"

namespace battle {

struct PassiveResult {
    int skillId = 0;   // the passive skill
    int scriptId = 0;  // a PassiveSkillScriptType
    std::vector<std::pair<std::string, double>> attrs;
    std::set<int> targets;  // fighter ids
    int numberType = 0;
    double value = 0;
    BuffResult buffs;
};

// A fighter's halo: while its owner lives, the fighters that the target type picks on the owner's side (or the
// other) gain value in the attribute of this key.
struct Halo {
    int targetType = 0;
    std::string attrKey;
    double value = 0;
};

}  // namespace battle
