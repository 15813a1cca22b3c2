#pragma once
// A stone handed to the stone board by a script: its place in the script's order, its colour and the skill slot
// that its colour feeds.

#include "model/core/BattleStoneType.h"

namespace model {

struct CombatGemMsg {
    int id = 0;
    int gemType = 0;       // BattleStoneType::colorType
    int forSkillType = 0;  // the base colour: RED_ADD counts as RED, BLUE_ADD as BLUE

    static CombatGemMsg create(int id, int gemType) { return {id, gemType, BattleStoneType::forSkillType(gemType)}; }
    friend bool operator==(const CombatGemMsg&, const CombatGemMsg&) = default;
};

}  // namespace model
