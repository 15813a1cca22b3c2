#pragma once
// The 26 passive scripts, each a small function of a table by script id, evaluated at their moments of a battle:
// for every action (the attacker's and each target's passives, gated by what the skill does), at a turn's start,
// at a hit, when hit points change, at a death, a creation or revival, and at a round's start and end. It changes
// no fighter: it answers plain results that the round state keeps and the rules and the record apply. It also
// picks the targets of passives, halos and special-target skills (validTarget).
//
//   auto& passives = battle::PassiveSkillManager::getInstance();
//   auto fired = passives.generatePassiveSkill(skill, attacker, targets, random);   // fighter id -> results
//   if (auto hp = passives.generate20010(dying)) round.addReviveEntity(dying.getEntityID(), *hp);

#include <map>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "base/Run.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/PassiveResult.h"
#include "model/core/SkillVO.h"

namespace battle {

// What an action's skill does, as the passives' gates read it.
namespace SkillEffectType {
enum : int { ATTACK_GROUP = 1, ATTACK_SINGLE = 2, TREAT_GROUP = 3, TREAT_SINGLE = 4 };
}
// The kind of the skill, or nothing for a script that neither attacks nor heals.
[[nodiscard]] std::optional<int> skillEffectType(const model::SkillVO& skill);

// The candidates of a passive target selection and how many it takes.
struct ValidTargetQuery {
    int targetType = 0;
    int numTarget = 0;
    std::vector<EntityBase*> targetList;
    int attackerId = 0;
};

// One heal or loss of hit points at a round's end, on every fighter of the map.
struct RoundEndHp {
    EntityMap targets;
    double hp = 0;
};

class PassiveSkillManager : public base::Singleton<PassiveSkillManager> {
public:
    // Fighter id -> the results of the passives that fired for it in this action, in evaluation order.
    [[nodiscard]] std::map<int, std::vector<PassiveResult>> generatePassiveSkill(
        const model::SkillVO& skill, const EntityBase& attacker, const std::vector<EntityBase*>& targets,
        base::Random& random) const;
    // The HP with which the dying fighter comes back at the round's end (counted), or nothing.
    [[nodiscard]] std::optional<double> generate20010(const EntityBase& fighter) const;
    // The round end's changes of hit points: heals first.
    [[nodiscard]] std::vector<RoundEndHp> generate20014(const EntityMap& allies, const EntityMap& enemies,
                                                        base::Random& random) const;
    // A silenced fighter may still use its skill.
    [[nodiscard]] bool generate20015(const EntityBase& fighter, base::Random& random) const;
    // One more hit of a single-target attack.
    [[nodiscard]] bool generate20018(const model::SkillVO& skill, const EntityBase& fighter,
                                     base::Random& random) const;
    // The low-HP buffs of a fighter whose HP just changed (once a battle), or nothing.
    [[nodiscard]] std::optional<BuffResult> generate20020(const EntityBase& fighter, base::Random& random) const;
    [[nodiscard]] std::optional<Halo> generate20021(const EntityBase& fighter) const;
    // A fighter that cannot act shakes off its control buffs.
    [[nodiscard]] bool generate20022(const EntityBase& fighter, base::Random& random) const;
    // The buffs that a fighter's death by a hostile hit lays on its killer, or nothing.
    [[nodiscard]] std::optional<BuffResult> generate20023(const EntityBase& fighter, int killerId,
                                                          base::Random& random) const;
    // The round-start buffs of a living fighter, or nothing.
    [[nodiscard]] std::optional<BuffResult> generate20025(const EntityBase& fighter, int waveIndex, int roundIndex,
                                                          const EntityMap& allies, const EntityMap& enemies,
                                                          base::Random& random) const;

    // The fighters that the target type picks among the candidates.
    [[nodiscard]] EntityMap validTarget(const ValidTargetQuery& query, base::Random& random) const;

    // The fighter's open passives that name a script, in slot order; with a script id only the first of those.
    [[nodiscard]] std::vector<const model::SkillPassiveVO*> _getEntityOpenPassiveSkill(const EntityBase& fighter) const;
    [[nodiscard]] const model::SkillPassiveVO* _getEntityOpenPassiveSkill(const EntityBase& fighter,
                                                                          int scriptId) const;

private:
    friend base::Singleton<PassiveSkillManager>;
    PassiveSkillManager() = default;
};

}  // namespace battle
