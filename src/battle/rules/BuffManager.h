#pragma once
// Makes buffs from the buff rows of skill and passive scripts, rolling each against the target's resistance, and
// computes a fighter's attributes under the buffs it holds. It keeps no buffs itself: the round state holds them.
// A buff row is {buff id, {rate over 10000, rounds, value}}; a lowering buff or a harmful tick carries a negative
// value.
//
//   auto made = battle::BuffManager::getInstance().generateBuffWithSkill(script, args, attacker, targets, random);
//   if (made) for (auto& [fighterId, buffs] : *made) ...   // nothing: the script makes no buffs
//
// Fighters are any type that answers getEntityID(), getEntityType() (its camp), getIsDead() and getAttrData()
// (its recorded attributes), so the battle's entities and a test's stand-ins serve alike.

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LiteralTable.h"
#include "base/LiteralValue.h"
#include "base/Random.h"
#include "base/Run.h"
#include "model/battle/BuffEffectVO.h"
#include "model/core/BattleEncryptAttrData.h"
#include "model/core/BattleEnums.h"
#include "model/core/SkillManager.h"

namespace battle {

template <class F>
concept BuffFighter = requires(const F& fighter) {
    { fighter.getEntityID() } -> std::convertible_to<int>;
    { fighter.getEntityType() } -> std::convertible_to<int>;
    { fighter.getIsDead() } -> std::convertible_to<bool>;
    { fighter.getAttrData() } -> std::convertible_to<const model::BattleEncryptAttrData&>;
};

// Fighter id -> the buffs made for it, in the order made.
using BuffResult = std::map<int, std::vector<model::BuffEffectVO>>;

// A fighter's attributes under its buffs, by attribute key, and the damage-reduction shares its buffs add and take
// away (the damage formula reads these, not the buffed reduce_harm).
struct BuffedAttrs {
    std::map<std::string, double> attrs;
    double reduce_harm_add = 0;
    double reduce_harm_minus = 0;
};

class BuffManager : public base::Singleton<BuffManager> {
public:
    // The attribute key that a buff type changes, or nothing.
    [[nodiscard]] std::optional<std::string_view> getAttrWithBuffId(int buffId) const;
    // The attribute flag that resists a buff type, or nothing.
    [[nodiscard]] std::optional<int> getAntiAttrWithBuffId(int buffId) const;

    // The buffs that a skill script makes for the targets, or nothing when the script makes none.
    template <BuffFighter F>
    [[nodiscard]] std::optional<BuffResult> generateBuffWithSkill(int scriptId,
                                                                  const std::vector<base::literal::Value>& args,
                                                                  const F& applier, std::vector<const F*> targets,
                                                                  base::Random& random) const {
        return handleBuffWithArgs(scriptId, args, applier, std::move(targets), random);
    }
    // The same for a passive: its own script id, or the skill script id that its arguments name.
    template <BuffFighter F>
    [[nodiscard]] std::optional<BuffResult> generateBuffWithPassiveSkill(int scriptId,
                                                                         const std::vector<base::literal::Value>& args,
                                                                         const F& applier,
                                                                         std::vector<const F*> targets,
                                                                         base::Random& random) const {
        return handleBuffWithArgs(scriptId, args, applier, std::move(targets), random);
    }

    // Whether the script is handed one buff row as its arguments, rather than a list of rows.
    [[nodiscard]] static bool takesOneRow(int scriptId) {
        namespace Script = model::SkillScriptType;
        return scriptId == Script::BUFF_FOR_SPECIAL_TARGET || scriptId == Script::ATTACK_AND_BUFF ||
               scriptId == Script::BUFF_FROM_ATTACK;
    }

    // The attributes under the buffs (none: no buffs). Benign ratios scale the base before benign flat values are
    // added; malignant flat values are added before malignant ratios scale the result.
    [[nodiscard]] BuffedAttrs calcBuffAttr(const std::vector<model::BuffEffectVO>* buffs,
                                           const std::map<std::string, double>& base) const;

private:
    friend base::Singleton<BuffManager>;
    BuffManager() = default;

    struct Row {
        int buffId = 0;
        double rate = 0;
        int rounds = 0;
        double value = 0;
    };
    // The buff rows that the script's arguments carry, in order; a row of another shape is left out.
    [[nodiscard]] static std::vector<Row> rowsOf(int scriptId, const std::vector<base::literal::Value>& args);

    template <BuffFighter F>
    std::optional<BuffResult> handleBuffWithArgs(int scriptId, const std::vector<base::literal::Value>& args,
                                                 const F& applier, std::vector<const F*> targets,
                                                 base::Random& random) const {
        if (!model::SkillScriptType::isBuffRelated(scriptId)) return std::nullopt;
        if (scriptId == model::SkillScriptType::BUFF_FOR_RANDOM_TARGET && targets.size() > 1) {
            const auto pick = random.between(1, static_cast<std::int64_t>(targets.size()));
            targets = {targets[static_cast<std::size_t>(pick - 1)]};
        }
        BuffResult result;
        const auto& skills = model::SkillManager::getInstance();
        for (const Row& row : rowsOf(scriptId, args)) {
            const auto* definition = skills.getBattleBuffConfigData(row.buffId);
            if (definition == nullptr) continue;
            for (const F* target : targets) {
                if (target == nullptr || target->getIsDead()) continue;
                if (!lands(row, applier, *target, random)) continue;
                model::BuffEffectVO buff;
                buff.assignFromRawData(*definition);
                buff.round = row.rounds;
                if (const auto attr = getAttrWithBuffId(row.buffId)) buff.attrType = std::string(*attr);
                buff.attrArg = row.value;
                buff.attackerId = applier.getEntityID();
                result[target->getEntityID()].push_back(std::move(buff));
            }
        }
        return result;
    }

    // Allies take a buff on the rate alone; a foe's resistance is taken off the rate first, and no number is drawn
    // when nothing is left.
    template <BuffFighter F>
    bool lands(const Row& row, const F& applier, const F& target, base::Random& random) const {
        double rate = row.rate;
        if (applier.getEntityType() != target.getEntityType()) {
            if (const auto anti = getAntiAttrWithBuffId(row.buffId)) {
                rate -= target.getAttrData().getAttr(*anti).value_or(0);
            }
            if (rate <= 0) return false;
        }
        return static_cast<double>(random.between(1, kRateBase)) <= rate;
    }

    static constexpr int kRateBase = 10000;
};

}  // namespace battle
