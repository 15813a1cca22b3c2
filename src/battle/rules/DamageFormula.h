#pragma once
// One hit of an attacker on a target: whether it is dodged, blocked or critical, the damage from attack, skill
// factor and defence as passives, the player's stone bonus, damage reduction, a random spread and the battle
// kind's rules change it, what the target reflects and what the attacker drains. A puzzle battle's hit is its
// side's fixed damage at the skill's factor alone. It changes no hit points; the fighter states apply the result.
// Damage stays fractional.
//
//   battle::HurtInput input{attackerId, targetId, roundData, context};
//   input.damageBonus = chain.additionPercent;        // the player's red-chain bonus of the round
//   battle::HurtResult hit = battle::calcAtkHurt(input, random);

#include <map>

#include "base/Random.h"
#include "battle/rules/BattleContext.h"

namespace battle {

class RoundData;

struct HurtInput {
    int attackerId = 0;
    int targetId = 0;
    const RoundData* roundData = nullptr;
    const BattleContext* context = nullptr;  // the battle kind and the guild war's values; its listener counts
    double damageBonus = 0;                  // the player's damage bonus of the round, a share
    const std::map<int, double>* extraDamage = nullptr;  // the current action's extra damage by target
};

struct HurtResult {
    bool isMiss = false;
    bool isBlock = false;
    bool isCrit = false;
    double hurtNumber = 0;
    double atkerHurtNumber = 0;  // reflected to the attacker
    double vampireNumber = 0;    // drained by the attacker
};

// A hit's chance: capped at 0.7 and rolled against a uniform fraction from 0 to 1; 0 or less never succeeds.
[[nodiscard]] bool rollChance(double chance, base::Random& random);

[[nodiscard]] HurtResult calcAtkHurt(const HurtInput& input, base::Random& random);

}  // namespace battle
