#pragma once
// One buff on one fighter: its type and definition, how long it runs, what it changes and by how much, and who
// cast it. A PERCENT buff's value is over 10000; lowering buffs and harmful ticks carry negative values.

#include <optional>
#include <string>
#include <vector>

#include "model/core/SkillVO.h"

namespace model {

struct BuffEffectVO {
    int id = 0;                           // a BuffType
    int round = 0;                        // duration in rounds
    int currentRound = 0;                 // the round in which it was stored or last refreshed
    int argType = 0;                      // a BuffArgType
    std::optional<std::string> attrType;  // the attribute key it changes, if any
    std::optional<double> attrArg;        // its value
    int nature = 0;                       // a BuffNatureType
    std::optional<std::vector<int>> effectIds;
    int avatarEffectId = 0;
    int addEffectId = 0;
    int attackerId = 0;  // the fighter that applied it
    int impactValueType = 1;

    // Takes the definition's id, effects, argument type, nature and impact value type.
    void assignFromRawData(const BattleBuffVO& definition) {
        id = definition.id;
        effectIds = definition.effectIds;
        avatarEffectId = definition.avatarEffectId;
        argType = definition.argType;
        nature = definition.nature;
        addEffectId = definition.addEffectId;
        impactValueType = definition.impactValueType;
    }
};

}  // namespace model
