#pragma once
// The 22 rules by which a skill picks the fighters it hits, heals or buffs: a row with fallbacks to other rows, two
// rows together, a whole side, the weakest or strongest by hit points, a column, the fighter itself. Each rule is
// one small function of a table indexed by the target type.
//
//   battle::TargetRequest request{SkillTargetType::targetType_0, allyIds, enemyIds, attacker, 2};
//   auto targets = battle::getSkillTargetGroup(request, random);   // ids in battle-position order, or nothing

#include <optional>
#include <vector>

#include "base/Random.h"

namespace battle {

class EntityBase;

struct TargetRequest {
    std::optional<int> skillTargetTypeId;  // a SkillTargetType; nothing stands for targetType_1
    std::vector<int> leftTeam;             // fighter ids of the player's camp
    std::vector<int> rightTeam;            // fighter ids of the opposing camp
    const EntityBase* atkEnt = nullptr;    // the acting fighter
    int targetNum = 1;
};

// The targets, at most targetNum of them, ordered by battle position (the hit-point rules keep their ranking), or
// nothing when the type has no rule or nothing fits. The request's teams are left holding only the fighters still
// in the battle.
[[nodiscard]] std::optional<std::vector<int>> getSkillTargetGroup(TargetRequest& request, base::Random& random);

// SKILL_ALLY or SKILL_ENEMY of BattleType for the side that the type aims at; nothing for targetType_21 and for a
// number that is no type.
[[nodiscard]] std::optional<int> getSkillTargetCamp(int targetType);

}  // namespace battle
