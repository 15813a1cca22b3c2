/*
 * Resolves one hit in a fixed sequence: the attributes of both fighters, the dodge roll, the base
 * damage, block and critical, then the target's passives. A dodge ends the sequence early, and a
 * puzzle battle leaves it before any number is drawn. All rolls come from the one generator passed
 * in, so moving, adding or skipping a draw shifts the results of those after it. Later steps work
 * on the damage left by earlier ones, so their order is part of the rule.
 */
#include "battle/rules/DamageFormula.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/EntityManager.h"
#include "battle/rules/RoundData.h"
#include "model/core/AttrHelper.h"

namespace battle {

namespace {

namespace Script = model::PassiveSkillScriptType;

constexpr double kChanceCap = 0.7;
// With defence and defence break equal, the divisor is this same number and damage passes
// unchanged; a net defence of 1500 halves it.
constexpr double kDefenceBase = 1500;
// A puzzle battle's hits at a skill factor of one whole (10000): a hero's on a monster, a monster's on a hero.
constexpr double kPuzzleHeroHit = 120;
constexpr double kPuzzleMonsterHit = 60;
constexpr double kWholeFactor = 10000;

// Owns its own attribute map, so passives and halos can change it for this hit without touching
// the fighter's record.
struct Effective {
    std::map<std::string, double> attrs;
    double reduceHarmAdd = 0;
    double reduceHarmMinus = 0;

    [[nodiscard]] double get(const char* key) const {
        const auto found = attrs.find(key);
        return found == attrs.end() ? 0 : found->second;
    }
};

// A fighter's attributes in this hit: under its buffs, with the attack's extra (the attacker's), its passives of
// this action and the halos that reach it.
Effective effectiveAttrs(const EntityBase& fighter, const RoundData& round, bool withExtra, base::Random& random) {
    const int id = fighter.getEntityID();
    BuffedAttrs buffed = round.setBuffAtkAttr(id, fighter.getAttrData().getDecryptAttrs());
    Effective effective{std::move(buffed.attrs), buffed.reduce_harm_add, buffed.reduce_harm_minus};
    if (withExtra) {
        if (const auto& extra = fighter.getCurAttackExtraArgs()) {
            if (const auto key = model::AttrHelper::getAttrStrFlag(extra->type)) {
                // A key that the map lacks is created at 0 first, so the extra counts even for an
                // attribute the fighter did not have.
                effective.attrs[std::string(*key)] += extra->value;
            }
        }
    }
    // Passives and then halos change the map in place, so they see values that already include
    // buffs and the attack's extra.
    round.setPassiveSkillAttr(id, effective.attrs);
    round.calcHaloAttr(id, effective.attrs, random);
    return effective;
}

// With attack 1000, factor 12000, net defence 1500 and real_harm 50, and no extra damage or
// passives, 1200 is halved to 600 and becomes 650 before bonus, reduction and spread.
double baseDamage(const HurtInput& input, const model::SkillVO* skill, const EntityBase& attacker, const Effective& atk,
                  const Effective& def, base::Random& random) {
    const double factor = skill != nullptr ? skill->_atkFactor : 0;
    // Covers a missing skill too, which makes the use of skill below valid. Returning here skips
    // the spread roll and the minimum of 1 at the end.
    if (factor == 0) return 0;
    double damage = atk.get("atk") * factor / 10000 + skill->_extraDamage;
    if (input.extraDamage != nullptr) {
        if (const auto extra = input.extraDamage->find(input.targetId); extra != input.extraDamage->end()) {
            damage += extra->second;
        }
    }
    // A defence broken by more than the base leaves the divisor at 1, where the formula meets it.
    const double divisor = std::max(def.get("pdef") - atk.get("def_break") + kDefenceBase, 1.0);
    // real_harm is added after the division, so defence does not lessen it, though the reductions
    // below do.
    damage = damage * kDefenceBase / divisor + atk.get("real_harm");
    damage = input.roundData->calcAtkPassiveSkillForStrike(input.attackerId, input.targetId, damage, AmountKind::HURT);
    const bool playerSide = attacker.getEntityType() == model::BattleType::ATTACKER;
    if (playerSide) damage *= 1 + input.damageBonus;

    // The buffs' minus share is usually negative: -0.2 with a reduce_harm of 1000 gives -0.1,
    // which raises damage by a tenth. The cap at 1 keeps this factor from turning negative.
    const double reduction = std::min(def.reduceHarmMinus + def.get("reduce_harm") / 10000, 1.0);
    damage *= (1 - reduction) * (1 - def.reduceHarmAdd);

    const auto spread = random.between(-5, 5);
    // 650 with a spread of -3 is 630.5 and rounds up to 631. The battle kind's factors come after
    // the rounding, so the result can be fractional again.
    damage = std::ceil(damage * static_cast<double>(100 + spread) / 100);

    if (const BattleContext* context = input.context) {
        if (context->battleType == model::BattleType::ARENA && !playerSide) damage *= 1.2;
        if (context->battleType == model::BattleType::GUILD_FIGHT) {
            if (!playerSide) {
                const double bonus =
                    0.1 + (context->fightArea == model::GuildFightArea::Power ? context->cheerPercent : 0);
                // In the Power area a cheer share of 0.05 gives a bonus of 0.15, so 200 becomes
                // 230; elsewhere the bonus is 0.1.
                damage += damage * bonus;
            } else if (context->fightArea == model::GuildFightArea::Defense) {
                damage *= 1 - context->cheerPercent;
            }
        }
    }
    // A skill with a factor deals at least 1 here, but block and the target's passives can still
    // take it lower.
    return damage <= 0 ? 1 : damage;
}

// A puzzle battle is won by which heroes fight and which skills they use, not by their strength: every hit deals
// its side's fixed damage at the skill's factor, whatever the levels, attributes, buffs and passives of either
// fighter and the player's stone bonus; nothing is dodged, blocked, critical, reflected or drained.
HurtResult puzzleHurt(const HurtInput& input, const EntityBase& attacker) {
    HurtResult result;
    const auto* skill = input.roundData->getRoundAttackSkillData(input.attackerId);
    const double factor = skill != nullptr ? skill->cfg._atkFactor : 0;
    const bool playerSide = attacker.getEntityType() == model::BattleType::ATTACKER;
    const double hit = playerSide ? kPuzzleHeroHit : kPuzzleMonsterHit;
    // A factor of 15000 gives a hero's hit 180 and a monster's 90; without a skill the hit is 0.
    result.hurtNumber = std::max(std::ceil(hit * factor / kWholeFactor), 0.0);
    // The context is used without a null check because calcAtkHurt comes here only after reading
    // the battle type from it.
    if (input.context->listener != nullptr) input.context->listener->onHurt(input.attackerId, result.hurtNumber);
    return result;
}

}  // namespace

bool rollChance(double chance, base::Random& random) {
    // No number is drawn for a hopeless chance, so whether a roll uses up the generator depends on
    // the attributes.
    if (chance <= 0) return false;
    return random.unit() <= std::min(chance, kChanceCap);
}

HurtResult calcAtkHurt(const HurtInput& input, base::Random& random) {
    HurtResult result;
    const auto& entities = EntityManager::getInstance();
    const EntityBase* attacker = entities.getEntityWithID(input.attackerId);
    const EntityBase* target = entities.getEntityWithID(input.targetId);
    // The result is then a plain hit of 0, not a miss, and nothing is reported to the listener.
    if (attacker == nullptr || target == nullptr || input.roundData == nullptr) return result;
    const RoundData& round = *input.roundData;
    if (input.context != nullptr && input.context->battleType == model::BattleType::RIDDLE_DUNGEON)
        return puzzleHurt(input, *attacker);

    const Effective atk = effectiveAttrs(*attacker, round, true, random);
    const Effective def = effectiveAttrs(*target, round, false, random);

    const int attackerLevel = attacker->getBaseInfo().getCurLevel();
    const int targetLevel = target->getBaseInfo().getCurLevel();
    // Only an attacker of higher level gains: 30 against 26 gives 4 to the power 1.5, which is 8
    // and takes 0.02 off the dodge chance.
    const double gap = attackerLevel > targetLevel ? std::pow(attackerLevel - targetLevel, 1.5) : 0;
    // A stare of 1000 is neutral. Evasion 150, a gap of 8 and stare 1020 give 0.15 - 0.02 - 0.02 =
    // 0.11.
    const double dodge = def.get("evasion") / 1000 - gap / 400 - (atk.get("stare") - 1000) / 1000;
    if (rollChance(dodge, random)) {
        result.isMiss = true;
        // A miss leaves before the listener and the target's passives, so it is neither counted
        // nor reflected.
        return result;
    }

    const auto* skillData = round.getRoundAttackSkillData(input.attackerId);
    double damage = baseDamage(input, skillData != nullptr ? &skillData->cfg : nullptr, *attacker, atk, def, random);

    result.isBlock = rollChance((def.get("block") - atk.get("break_atk")) / 1000, random);
    // Holding the buff makes the critical certain, past the cap of rollChance, and the short
    // circuit then draws no number.
    result.isCrit = round.getOneBuff(input.attackerId, model::BuffType::ADD_CRIT_PERCENT_ASSASSIN) != nullptr ||
                    rollChance((atk.get("crit") - def.get("tought")) / 1000, random);
    if (result.isBlock) damage *= 0.5;
    // Block and critical can both apply: 200 becomes 100, then 150.
    if (result.isCrit) damage *= 1.5;

    if (result.isBlock && round.getPassiveSkillWithScript(input.targetId, Script::SCRIPT_TYPE_20016) != nullptr) {
        damage = 0;
    }
    if (const auto* lessen = round.getPassiveSkillWithScript(input.targetId, Script::SCRIPT_TYPE_20019)) {
        // The passive's value is a share: 0.3 turns 200 into 140.
        damage -= damage * lessen->value;
    }
    // Yields the damage that goes on and, if there is any, the part reflected to the attacker.
    const auto [unchanged, reflected] = round.calcPassiveSkillStrike(input.targetId, damage, AmountKind::HURT);
    damage = unchanged;
    result.atkerHurtNumber = reflected.value_or(0);
    if (const auto* fixed = round.getPassiveSkillWithScript(input.targetId, Script::SCRIPT_TYPE_20024)) {
        // Replaces whatever was worked out so far, even the 0 of a blocked hit, while the
        // reflected number keeps the value taken from the earlier damage.
        damage = fixed->value;
    }
    // Drain follows the final damage in thousandths, rounded up: 200 with suck_blood 150 gives 30.
    result.vampireNumber = std::ceil(damage * atk.get("suck_blood") / 1000);
    if (input.context != nullptr && input.context->listener != nullptr) {
        input.context->listener->onHurt(input.attackerId, damage);
    }
    result.hurtNumber = std::max(damage, 0.0);
    return result;
}

}  // namespace battle
