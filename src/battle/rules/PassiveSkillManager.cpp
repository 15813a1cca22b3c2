/*
 * Works out which passive skills fire at a given moment of a battle and answers them as plain
 * values. For an action, generatePassiveSkill walks the open passives of the attacker, then of
 * each target, finds the table row of the script, asks its gate whether the skill fits and lets
 * its run function build a result. Scripts outside that table have a generate method of their own,
 * which looks the passive up and tests its conditions. Randomness comes from the caller's
 * generator, so the order of draws is part of the outcome. Trigger counts live in EntityManager,
 * and BuffManager makes the buffs.
 */
#include "battle/rules/PassiveSkillManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/rules/BuffManager.h"
#include "battle/rules/SkillTargetScript.h"
#include "model/battle/BattleUtil.h"
#include "model/core/AttrHelper.h"
#include "model/core/SkillManager.h"

namespace battle {

namespace {

namespace Script = model::PassiveSkillScriptType;
namespace Skill = model::SkillScriptType;
namespace Pos = model::BattlePosType;
namespace Target = model::SkillTargetType;
using base::literal::Value;
using Args = std::vector<Value>;

// Being a double, it keeps the HP comparisons and the divisions below in floating point, so an
// argument of 1500 becomes 0.15 and not 0.
constexpr double kRateBase = 10000;

// Arguments are counted from 1 here, so num(args, 1) reads args[0]. A missing argument or one that
// is not a number reads as 0, which lets a short row pass without a bounds check in each script.
double num(const Args& args, std::size_t n) {
    return n >= 1 && n <= args.size() ? args[n - 1].number().value_or(0) : 0;
}
// The cast drops the fraction, so 2.9 reads as 2.
int whole(const Args& args, std::size_t n) {
    return static_cast<int>(num(args, n));
}
// A flag that AttrHelper cannot translate gives an empty key, not an absent result.
std::string attrKey(const Args& args, std::size_t n) {
    const auto key = model::AttrHelper::getAttrStrFlag(whole(args, n));
    return key ? std::string(*key) : std::string();
}
// Packs the values into one table, in order, for the skill scripts that expect a buff row as a
// single argument.
Value listOf(std::vector<Value> items) {
    auto table = base::literal::Table::make();
    for (auto& item : items)
        table->append(std::move(item));
    return Value(table);
}

// An empty kind equals neither constant, so a skill that neither attacks nor heals fails this test
// and isTreat alike.
bool isAttack(std::optional<int> kind) {
    return kind == SkillEffectType::ATTACK_GROUP || kind == SkillEffectType::ATTACK_SINGLE;
}
bool isTreat(std::optional<int> kind) {
    return kind == SkillEffectType::TREAT_GROUP || kind == SkillEffectType::TREAT_SINGLE;
}

// A roll of a rate over 10000.
bool roll(base::Random& random, double rate) {
    return model::BattleUtil::checkPercent(random, rate);
}

// A vector of plain pointers does not convert to one of const pointers, so the list is copied.
// Null entries are carried over.
std::vector<const EntityBase*> constTargets(const std::vector<EntityBase*>& targets) {
    return {targets.begin(), targets.end()};
}

// The fighters of the camp opposite this one that are still alive.
const EntityMap& livingFoesOf(const EntityBase& fighter) {
    const auto& entities = EntityManager::getInstance();
    return fighter.getEntityType() == model::BattleType::ATTACKER ? entities.getEnemyAliveEntityDict()
                                                                  : entities.getAllyAliveEntityDict();
}

// The neighbours that a splash on a fighter at this position reaches.
std::array<int, 3> splashNeighbours(int pos) {
    // The relation is not mutual: a splash on FRONT_1 reaches MIDDLE_2, but one on MIDDLE_2 does
    // not reach FRONT_1. Each occupied slot has exactly three neighbours.
    switch (pos) {
        case Pos::FRONT_1:
            return {Pos::FRONT_2, Pos::MIDDLE_1, Pos::MIDDLE_2};
        case Pos::FRONT_2:
            return {Pos::FRONT_1, Pos::MIDDLE_1, Pos::MIDDLE_2};
        case Pos::MIDDLE_1:
            return {Pos::FRONT_1, Pos::MIDDLE_2, Pos::BACK_1};
        case Pos::MIDDLE_2:
            return {Pos::FRONT_2, Pos::MIDDLE_1, Pos::BACK_2};
        case Pos::BACK_1:
            return {Pos::MIDDLE_1, Pos::MIDDLE_2, Pos::BACK_2};
        case Pos::BACK_2:
            return {Pos::MIDDLE_1, Pos::MIDDLE_2, Pos::BACK_1};
        default:
            return {0, 0, 0};
    }
}

// What an action's passive script sees.
struct ScriptCall {
    // Everything here except kind is a reference, so a ScriptCall must not outlive the single gate
    // and run for which it is built. The owner is the fighter whose passive is evaluated: the
    // attacker itself on the attacker's side, one of the targets on the other.
    const model::SkillVO& skill;
    std::optional<int> kind;
    const EntityBase& owner;
    const EntityBase& attacker;
    const std::vector<EntityBase*>& targets;
    const Args& args;
    base::Random& random;
};

// A script answers its result when it fires.
using Run = std::optional<PassiveResult> (*)(const ScriptCall&);
// Whether the skill of the action lets the script run.
using Gate = bool (*)(const ScriptCall&);

// One row of the dispatch table. The two side flags say whether the script runs for a passive of
// the attacker, of a target or of both. The gate is asked before run, so a skill that does not fit
// consumes no random number.
struct ActionScript {
    int scriptId;
    bool attackerSide;
    bool targetSide;
    Gate gate;
    Run run;
};

bool anySkill(const ScriptCall&) {
    return true;
}
bool attackKind(const ScriptCall& call) {
    return isAttack(call.kind);
}
bool nearAttack(const ScriptCall& call) {
    // The range alone is not enough: a heal marked as near must not wake the melee scripts.
    return call.skill._nearFarType == model::SkillDataCfg::NEAR_SKILL && isAttack(call.kind);
}
bool groupAttack(const ScriptCall& call) {
    return call.kind == SkillEffectType::ATTACK_GROUP;
}
bool singleAttack(const ScriptCall& call) {
    return call.kind == SkillEffectType::ATTACK_SINGLE;
}
bool treatKind(const ScriptCall& call) {
    return isTreat(call.kind);
}

// An empty result still counts as having fired; not firing is std::nullopt. Scripts whose whole
// effect is that they fired use this.
PassiveResult fired() {
    return {};
}
PassiveResult withValue(double value) {
    PassiveResult result;
    result.value = value;
    return result;
}
std::set<int> idsOf(const std::vector<EntityBase*>& targets) {
    std::set<int> ids;
    for (const auto* target : targets) {
        // Null entries are dropped here, so the scripts may hand over target lists unfiltered.
        if (target != nullptr) ids.insert(target->getEntityID());
    }
    return ids;
}
std::set<int> idsOf(const EntityMap& targets) {
    std::set<int> ids;
    for (const auto& [id, target] : targets)
        ids.insert(id);
    return ids;
}

// Every step of HP lost raises the attribute by a share.
std::optional<PassiveResult> run20000(const ScriptCall& call) {
    // Counts whole steps of lost HP. With 1000 total, 650 left and a step of 1000 (a tenth), 350 *
    // 10000 / (1000 * 1000) is 3.5, so 3 steps; a third argument of 500 then gives a bonus of
    // 0.15.
    const double total = call.owner.getTotalHp();
    const double step = num(call.args, 1);
    // Both values end up in the divisor below, so zero has to leave first.
    if (total <= 0 || step <= 0) return std::nullopt;
    const double steps = std::floor((total - call.owner.getCurrentHp()) * kRateBase / (total * step));
    const double bonus = steps * num(call.args, 3) / kRateBase;
    // At full HP there are no steps, and the passive counts as not fired instead of adding an
    // empty bonus.
    if (bonus <= 0) return std::nullopt;
    PassiveResult result;
    result.attrs.emplace_back(attrKey(call.args, 2), bonus);
    return result;
}

// At or under an HP share, the attribute rises by a share.
std::optional<PassiveResult> run20001(const ScriptCall& call) {
    // Comparing products avoids dividing by the total. With an argument of 3000 and 2000 total HP
    // the script fires at 600 HP and below, the limit included.
    if (call.owner.getCurrentHp() * kRateBase > num(call.args, 1) * call.owner.getTotalHp()) return std::nullopt;
    PassiveResult result;
    result.attrs.emplace_back(attrKey(call.args, 2), num(call.args, 3) / kRateBase);
    return result;
}

// A melee attacker takes back a share of its damage.
std::optional<PassiveResult> run20002(const ScriptCall& call) {
    // With an argument of 2500 the draws 1 to 2500 fire and the rest do not, which makes a quarter
    // of the cases. An argument of 0 never fires.
    if (call.random.between(1, 10000) > num(call.args, 1)) return std::nullopt;
    return withValue(num(call.args, 2) / kRateBase);
}

// More damage to the foes that the target type picks among the targets.
std::optional<PassiveResult> run20003(const ScriptCall& call) {
    const int type = whole(call.args, 1);
    // The candidates are the targets of an attack, so a target type that points at the own camp
    // has nothing to pick from and the script does not fire.
    if (getSkillTargetCamp(type) != model::BattleType::SKILL_ENEMY) return std::nullopt;
    ValidTargetQuery query{type, whole(call.args, 2), call.targets, call.attacker.getEntityID()};
    PassiveResult result = withValue(num(call.args, 3) / kRateBase);
    // The pick is narrowed to the action's own targets, so the bonus cannot reach a fighter that
    // the skill did not hit. If none of them fits, the result still fires, with an empty set.
    result.targets = idsOf(PassiveSkillManager::getInstance().validTarget(query, call.random));
    return result;
}

// Dodges a melee blow; the record notes it.
std::optional<PassiveResult> run20004(const ScriptCall& call) {
    if (call.random.between(1, 10000) > num(call.args, 1)) return std::nullopt;
    return fired();
}

// One foe of a group attack takes more.
std::optional<PassiveResult> run20005(const ScriptCall& call) {
    if (call.targets.empty()) return std::nullopt;
    // The draw starts at 1, hence the minus one when indexing. The empty list was turned away
    // above because there would be no valid range to draw from.
    const auto pick = call.random.between(1, static_cast<std::int64_t>(call.targets.size()));
    PassiveResult result = withValue(num(call.args, 1) / kRateBase);
    result.targets = idsOf(std::vector<EntityBase*>{call.targets[static_cast<std::size_t>(pick - 1)]});
    return result;
}

// Heals add a share of the healed fighter's maximum HP.
std::optional<PassiveResult> run20006(const ScriptCall& call) {
    PassiveResult result = withValue(num(call.args, 1) / kRateBase);
    result.targets = idsOf(call.targets);
    return result;
}

// Heals on the owner are stronger.
std::optional<PassiveResult> run20007(const ScriptCall& call) {
    // No target ids are needed: this runs on the target's side, so the result is already filed
    // under the healed fighter.
    return withValue(num(call.args, 1) / kRateBase);
}

// Heals on the wounded are stronger.
std::optional<PassiveResult> run20008(const ScriptCall& call) {
    std::vector<EntityBase*> wounded;
    for (auto* target : call.targets) {
        // The limit is inclusive: with an argument of 5000, a fighter at exactly half its HP
        // counts as wounded.
        if (target != nullptr && target->getCurrentHp() * kRateBase <= num(call.args, 1) * target->getTotalHp()) {
            wounded.push_back(target);
        }
    }
    // One wounded target is enough to fire, and the value then applies to the listed ids alone.
    if (wounded.empty()) return std::nullopt;
    PassiveResult result = withValue(num(call.args, 2) / kRateBase);
    result.targets = idsOf(wounded);
    return result;
}

// A single hit splashes onto the main target's neighbours.
std::optional<PassiveResult> run20009(const ScriptCall& call) {
    // The roll comes first, so it is drawn even when the action has several targets; swapping the
    // conditions would shift later draws. The test is on the actual number of targets, so a group
    // skill that found a single one can splash too.
    if (!roll(call.random, num(call.args, 1)) || call.targets.size() != 1 || call.targets.front() == nullptr) {
        return std::nullopt;
    }
    const EntityBase& main = *call.targets.front();
    const auto neighbours = splashNeighbours(main.getBattleFieldPosition());
    std::vector<int> candidates;
    // The neighbours are looked up among the living, because they are not part of the action's
    // targets. An empty slot or a dead fighter simply yields no candidate.
    for (const auto& [id, foe] : livingFoesOf(call.attacker)) {
        if (id == main.getEntityID()) continue;
        if (std::find(neighbours.begin(), neighbours.end(), foe->getBattleFieldPosition()) != neighbours.end()) {
            candidates.push_back(id);
        }
    }
    if (candidates.empty()) return std::nullopt;
    PassiveResult result = withValue(num(call.args, 2) / kRateBase);
    // Draws without putting back: each chosen id leaves the candidates, so nobody is hit twice.
    // With two candidates and a third argument of 3, both are taken and the loop ends early.
    for (int n = whole(call.args, 3); n > 0 && !candidates.empty(); --n) {
        const auto pick = call.random.between(1, static_cast<std::int64_t>(candidates.size()));
        const auto at = candidates.begin() + (pick - 1);
        result.targets.insert(*at);
        candidates.erase(at);
    }
    return result;
}

// Blows lay a buff, read the way the named skill script reads its row.
std::optional<PassiveResult> run20011(const ScriptCall& call) {
    if (!roll(call.random, num(call.args, 1))) return std::nullopt;
    const int script = whole(call.args, 2);
    const Value buffId = call.args.size() >= 3 ? call.args[2] : Value();
    const Value params = call.args.size() >= 4 ? call.args[3] : Value();
    // Scripts that take one row read the buff id and its parameters as two separate arguments; the
    // others expect each argument to be a row, so the pair is wrapped in a table. Passing the
    // wrong shape would make them read the id where a row belongs.
    const Args rows = BuffManager::takesOneRow(script) ? Args{buffId, params} : Args{listOf({buffId, params})};
    PassiveResult result;
    // When no buff comes out, the passive is still reported as fired, with an empty BuffResult.
    result.buffs = BuffManager::getInstance()
                       .generateBuffWithPassiveSkill(script, rows, call.owner, constTargets(call.targets), call.random)
                       .value_or(BuffResult{});
    return result;
}

// Against a wounded foe the attacker gains flat attributes, more the lower the foe.
std::optional<PassiveResult> run20012(const ScriptCall& call) {
    // Only the first target is read, which fits the gate: the table lets this script run for
    // single attacks alone.
    if (call.targets.empty() || call.targets.front() == nullptr) return std::nullopt;
    const EntityBase& target = *call.targets.front();
    if (target.getTotalHp() <= 0) return std::nullopt;
    const double share = target.getCurrentHp() * kRateBase / target.getTotalHp();
    const double threshold = num(call.args, 1);
    if (share > threshold) return std::nullopt;
    PassiveResult result;
    // This flat bonus is granted as soon as the foe is at or under the threshold. The stepped
    // bonus below comes on top of it and may name another attribute.
    result.attrs.emplace_back(attrKey(call.args, 2), num(call.args, 3));
    const double step = num(call.args, 4);
    // Whole steps under the threshold count. With a threshold of 5000, a share of 3200 and a step
    // of 500, 1800 / 500 is 3.6, so 3 steps; a sixth argument of 20 then adds 60. A step of 0
    // means no stepped bonus and avoids the division.
    const double steps = step > 0 ? std::floor((threshold - share) / step) : 0;
    if (steps > 0) result.attrs.emplace_back(attrKey(call.args, 5), steps * num(call.args, 6));
    return result;
}

// More damage to foes of the listed races.
std::optional<PassiveResult> run20013(const ScriptCall& call) {
    std::vector<double> races;
    if (!call.args.empty()) {
        // The races come as a table in the first argument. If it is anything else the list stays
        // empty, nothing matches and the script does not fire.
        if (const auto* list = call.args[0].table()) {
            for (const auto& race : list->sequence())
                races.push_back(race.number().value_or(-1));
        }
    }
    std::vector<EntityBase*> matching;
    for (auto* target : call.targets) {
        if (target == nullptr) continue;
        const double race = target->getBaseInfo().race;
        if (std::find(races.begin(), races.end(), race) != races.end()) matching.push_back(target);
    }
    if (matching.empty()) return std::nullopt;
    PassiveResult result;
    result.targets = idsOf(matching);
    result.numberType = whole(call.args, 2);
    const bool percent = result.numberType == model::BattleType::numberType::PERCENT;
    // Only PERCENT is scaled to a ratio: 2000 becomes 0.2 there, while any other number type keeps
    // 2000 as it is. Whoever applies the result must look at numberType before using value.
    result.value = percent ? num(call.args, 3) / kRateBase : num(call.args, 3);
    return result;
}

// Shrugs off a blocked hit and every curse while it holds.
std::optional<PassiveResult> run20016(const ScriptCall& call) {
    if (!roll(call.random, num(call.args, 1))) return std::nullopt;
    return fired();
}

// The owner's poisons grow every round.
std::optional<PassiveResult> run20017(const ScriptCall& call) {
    // Passed on unscaled, unlike the ratios of the other scripts.
    return withValue(num(call.args, 1));
}

// Takes less from group attacks.
std::optional<PassiveResult> run20019(const ScriptCall& call) {
    if (!roll(call.random, num(call.args, 1))) return std::nullopt;
    return withValue(num(call.args, 2) / kRateBase);
}

// A landed hit only deals a fixed amount.
std::optional<PassiveResult> run20024(const ScriptCall& call) {
    if (!roll(call.random, num(call.args, 1))) return std::nullopt;
    // An amount of HP and not a rate, so it is not divided by kRateBase.
    return withValue(num(call.args, 2));
}

// The scripts that an action runs, with the side whose passives they are and the skills that let them run.
constexpr std::array<ActionScript, 17> kActionScripts{{
    {Script::SCRIPT_TYPE_20000, true, true, anySkill, run20000},
    {Script::SCRIPT_TYPE_20001, true, true, anySkill, run20001},
    {Script::SCRIPT_TYPE_20002, false, true, nearAttack, run20002},
    {Script::SCRIPT_TYPE_20003, true, false, attackKind, run20003},
    {Script::SCRIPT_TYPE_20004, false, true, nearAttack, run20004},
    {Script::SCRIPT_TYPE_20005, true, false, groupAttack, run20005},
    {Script::SCRIPT_TYPE_20006, true, false, treatKind, run20006},
    {Script::SCRIPT_TYPE_20007, false, true, treatKind, run20007},
    {Script::SCRIPT_TYPE_20008, true, false, treatKind, run20008},
    {Script::SCRIPT_TYPE_20009, true, false, attackKind, run20009},
    {Script::SCRIPT_TYPE_20011, true, false, attackKind, run20011},
    {Script::SCRIPT_TYPE_20012, true, false, singleAttack, run20012},
    {Script::SCRIPT_TYPE_20013, true, false, attackKind, run20013},
    {Script::SCRIPT_TYPE_20016, false, true, attackKind, run20016},
    {Script::SCRIPT_TYPE_20017, false, true, anySkill, run20017},
    {Script::SCRIPT_TYPE_20019, false, true, groupAttack, run20019},
    {Script::SCRIPT_TYPE_20024, false, true, attackKind, run20024},
}};

// Returns null for a script that no action runs, such as 20010 or 20014, which is how
// generatePassiveSkill skips passives that belong to other moments. The pointer leads into the
// constant table and stays valid.
const ActionScript* actionScript(int scriptId) {
    for (const auto& script : kActionScripts) {
        if (script.scriptId == scriptId) return &script;
    }
    return nullptr;
}

// The passive slots of a column, drawn per call.
std::vector<int> slotSet(int type, base::Random& random) {
    // Types six apart share their slots: which side is meant is settled by the candidates that the
    // caller supplies, so it plays no part here.
    switch (type) {
        case Target::targetType_0:
        case Target::targetType_6:
            return {Pos::FRONT_1, Pos::FRONT_2};
        case Target::targetType_1:
        case Target::targetType_7:
            return {Pos::MIDDLE_1, Pos::MIDDLE_2};
        case Target::targetType_2:
        case Target::targetType_8:
            return {Pos::BACK_1, Pos::BACK_2};
        case Target::targetType_3:
        case Target::targetType_9:
            return {Pos::FRONT_1, Pos::FRONT_2, Pos::MIDDLE_1, Pos::MIDDLE_2};
        case Target::targetType_4:
        case Target::targetType_10:
            return {Pos::MIDDLE_1, Pos::MIDDLE_2, Pos::BACK_1, Pos::BACK_2};
        case Target::targetType_5:
        case Target::targetType_11:
            return {Pos::FRONT_1, Pos::FRONT_2, Pos::MIDDLE_1, Pos::MIDDLE_2, Pos::BACK_1, Pos::BACK_2};
        case Target::targetType_16:
            // One draw chooses between the two files of the formation with even odds. It is the
            // only type that consumes a random number here, so calling this twice for one
            // selection could give two different files.
            if (random.between(1, 10) <= 5) return {Pos::FRONT_1, Pos::MIDDLE_1, Pos::BACK_1};
            return {Pos::FRONT_2, Pos::MIDDLE_2, Pos::BACK_2};
        default:
            return {};
    }
}

// A start past the end gives an empty list, so a row that holds only its leading argument is fine.
Args tail(const Args& args, std::size_t from) {
    return from < args.size() ? Args(args.begin() + static_cast<std::ptrdiff_t>(from), args.end()) : Args{};
}

std::vector<EntityBase*> fightersOf(const EntityMap& side) {
    std::vector<EntityBase*> list;
    for (const auto& [id, fighter] : side)
        list.push_back(fighter);
    return list;
}

}  // namespace

std::optional<int> skillEffectType(const model::SkillVO& skill) {
    // Group or single follows the configured number of targets, not how many were found. A skill
    // made for three targets that reaches one is still a group skill for the gates.
    const bool group = skill._targetNum > 1;
    switch (skill._atkScriptId) {
        case Skill::NONE:
        case Skill::ATTACK_EXTRA_DAMAGE:
        case Skill::BATTER:
        case Skill::DARTLE:
        case Skill::BUFF_FOR_TARGET:
        case Skill::ATTACK_PHANTOM:
            return group ? SkillEffectType::ATTACK_GROUP : SkillEffectType::ATTACK_SINGLE;
        case Skill::TREAT:
        case Skill::DISPERSE_AND_TREAT:
        case Skill::TREAT_AND_BUFF:
            return group ? SkillEffectType::TREAT_GROUP : SkillEffectType::TREAT_SINGLE;
        default:
            return std::nullopt;
    }
}

std::vector<const model::SkillPassiveVO*> PassiveSkillManager::_getEntityOpenPassiveSkill(
    const EntityBase& fighter) const {
    std::vector<const model::SkillPassiveVO*> open;
    auto& skills = model::SkillManager::getInstance();
    for (const auto& slot : fighter.getBaseInfo().passiveSkills) {
        // Closed slots and slots without a skill are skipped before the lookup. Passives with no
        // data for their level, or with script id 0, are dropped next, so callers get non-null
        // pointers with a real script id. The pointers are not owned by the caller.
        if (!slot.open || slot.skillId <= 0) continue;
        const auto* passive = skills.getPassiveSkillData(slot.skillId, slot.level);
        if (passive == nullptr || passive->scriptId == 0) continue;
        open.push_back(passive);
    }
    return open;
}

const model::SkillPassiveVO* PassiveSkillManager::_getEntityOpenPassiveSkill(const EntityBase& fighter,
                                                                             int scriptId) const {
    // The first match in slot order wins. The generate methods that use this therefore run one
    // passive per script, while generatePassiveSkill runs each open one, even when two share a
    // script.
    for (const auto* passive : _getEntityOpenPassiveSkill(fighter)) {
        if (passive->scriptId == scriptId) return passive;
    }
    return nullptr;
}

std::map<int, std::vector<PassiveResult>> PassiveSkillManager::generatePassiveSkill(
    const model::SkillVO& skill, const EntityBase& attacker, const std::vector<EntityBase*>& targets,
    base::Random& random) const {
    std::map<int, std::vector<PassiveResult>> results;
    const auto kind = skillEffectType(skill);
    const auto runSide = [&](const EntityBase& owner, bool attackerSide) {
        for (const auto* passive : _getEntityOpenPassiveSkill(owner)) {
            const auto* script = actionScript(passive->scriptId);
            // The same owner passes through here as attacker or as target, and the flag picks
            // which side's permission counts. 20003 on a target, for instance, is skipped although
            // the script exists.
            if (script == nullptr || !(attackerSide ? script->attackerSide : script->targetSide)) continue;
            const ScriptCall call{skill, kind, owner, attacker, targets, passive->scriptArgs, random};
            if (!script->gate(call)) continue;
            auto result = script->run(call);
            if (!result) continue;
            // The run functions leave both ids at 0; they are stamped here, in one place, so that
            // a result can be traced to its passive.
            result->skillId = passive->id;
            result->scriptId = passive->scriptId;
            results[owner.getEntityID()].push_back(std::move(*result));
        }
    };
    // The attacker goes first and the targets follow in list order. This fixes both the sequence
    // of random draws and the order of results under an id when the attacker is also a target.
    runSide(attacker, true);
    for (const auto* target : targets) {
        if (target != nullptr) runSide(*target, false);
    }
    return results;
}

std::optional<double> PassiveSkillManager::generate20010(const EntityBase& fighter) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20010);
    if (passive == nullptr) return std::nullopt;
    auto& entities = EntityManager::getInstance();
    // A fighter that has not yet revived has no count, which is read as 0. Once the count reaches
    // MAX_REVIVE the passive stays silent.
    if (entities.getPassTriggerTimes(fighter.getEntityID(), Script::SCRIPT_TYPE_20010).value_or(0) >=
        Skill::MAX_REVIVE) {
        return std::nullopt;
    }
    // Counted at the moment the answer is given, so calling this a second time for the same death
    // would use up another revival.
    entities.addPassTriggerTimes(fighter.getEntityID(), Script::SCRIPT_TYPE_20010);
    return num(passive->scriptArgs, 2);
}

std::vector<RoundEndHp> PassiveSkillManager::generate20014(const EntityMap& allies, const EntityMap& enemies,
                                                           base::Random& random) const {
    std::vector<RoundEndHp> list;
    for (const auto& [id, owner] : allies) {
        const auto* passive = _getEntityOpenPassiveSkill(*owner, Script::SCRIPT_TYPE_20014);
        if (passive == nullptr) continue;
        const int type = whole(passive->scriptArgs, 1);
        // Only passives of the allied fighters are evaluated here, so the own camp is simply the
        // allies and no entity type has to be checked.
        const bool own = getSkillTargetCamp(type) == model::BattleType::SKILL_ALLY;
        ValidTargetQuery query{type, whole(passive->scriptArgs, 2), fightersOf(own ? allies : enemies), id};
        RoundEndHp entry{validTarget(query, random), num(passive->scriptArgs, 3)};
        if (entry.hp > 0) {
            // Inserting at the front puts heals before losses, and it also reverses the heals
            // among themselves: if A, B and C come in turn with +50, -30 and +20, the list reads
            // C, A, B.
            list.insert(list.begin(), std::move(entry));
        } else {
            list.push_back(std::move(entry));
        }
    }
    return list;
}

bool PassiveSkillManager::generate20015(const EntityBase& fighter, base::Random& random) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20015);
    // Without the passive the right-hand side is not evaluated, so no random number is drawn.
    return passive != nullptr && roll(random, num(passive->scriptArgs, 1));
}

bool PassiveSkillManager::generate20018(const model::SkillVO& skill, const EntityBase& fighter,
                                        base::Random& random) const {
    // Checked before the lookup and the roll, so group attacks and heals draw nothing.
    if (skillEffectType(skill) != SkillEffectType::ATTACK_SINGLE) return false;
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20018);
    return passive != nullptr && roll(random, num(passive->scriptArgs, 1));
}

std::optional<BuffResult> PassiveSkillManager::generate20020(const EntityBase& fighter, base::Random& random) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20020);
    if (passive == nullptr) return std::nullopt;
    auto& entities = EntityManager::getInstance();
    const int id = fighter.getEntityID();
    // The presence of any count is enough to stop here, which makes the passive fire once. Testing
    // it before the HP is cheap, because this runs at every change of HP.
    if (entities.getPassTriggerTimes(id, Script::SCRIPT_TYPE_20020)) return std::nullopt;
    if (fighter.getTotalHp() <= 0 ||
        fighter.getCurrentHp() * kRateBase > num(passive->scriptArgs, 1) * fighter.getTotalHp()) {
        return std::nullopt;
    }
    // Recorded before the buffs are made, so it is spent even if none comes out. A fighter above
    // the limit has left already and keeps its chance.
    entities.addPassTriggerTimes(id, Script::SCRIPT_TYPE_20020);
    // The first argument is the HP limit and does not belong to the buffs, so only the arguments
    // after it are handed on. The fighter is its own target.
    return BuffManager::getInstance()
        .generateBuffWithPassiveSkill(Script::SCRIPT_TYPE_20020, tail(passive->scriptArgs, 1), fighter,
                                      std::vector<const EntityBase*>{&fighter}, random)
        .value_or(BuffResult{});
}

std::optional<Halo> PassiveSkillManager::generate20021(const EntityBase& fighter) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20021);
    if (passive == nullptr) return std::nullopt;
    return Halo{whole(passive->scriptArgs, 1), attrKey(passive->scriptArgs, 2), num(passive->scriptArgs, 3)};
}

bool PassiveSkillManager::generate20022(const EntityBase& fighter, base::Random& random) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20022);
    return passive != nullptr && roll(random, num(passive->scriptArgs, 1));
}

std::optional<BuffResult> PassiveSkillManager::generate20023(const EntityBase& fighter, int killerId,
                                                             base::Random& random) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20023);
    if (passive == nullptr) return std::nullopt;
    const EntityBase* killer = EntityManager::getInstance().getEntityWithID(killerId);
    std::vector<const EntityBase*> targets;
    // If the id matches no fighter the target list stays empty, yet the buffs are still requested.
    if (killer != nullptr) targets.push_back(killer);
    return BuffManager::getInstance()
        .generateBuffWithPassiveSkill(Script::SCRIPT_TYPE_20023, Args{listOf(passive->scriptArgs)}, fighter, targets,
                                      random)
        .value_or(BuffResult{});
}

std::optional<BuffResult> PassiveSkillManager::generate20025(const EntityBase& fighter, int waveIndex, int roundIndex,
                                                             const EntityMap& allies, const EntityMap& enemies,
                                                             base::Random& random) const {
    const auto* passive = _getEntityOpenPassiveSkill(fighter, Script::SCRIPT_TYPE_20025);
    if (passive == nullptr) return std::nullopt;
    const auto& args = passive->scriptArgs;
    bool now = false;
    // The first argument is a table of (wave, round) pairs; one that equals the current wave and
    // round is enough. With the pairs (1, 2) and (3, 1), the passive acts in round 2 of wave 1 and
    // round 1 of wave 3. Without a table it does not act.
    if (const auto* pairs = args.empty() ? nullptr : args[0].table()) {
        for (const auto& pair : pairs->sequence()) {
            const auto* table = pair.table();
            if (table != nullptr && table->get(1).number() == waveIndex && table->get(2).number() == roundIndex) {
                now = true;
            }
        }
    }
    if (!now) return std::nullopt;
    const int type = whole(args, 2);
    const bool ownSide = getSkillTargetCamp(type) == model::BattleType::SKILL_ALLY;
    // Turns own or other side into allies or enemies, whichever camp the owner is in. An ATTACKER
    // with an own-side type gets the allies; a fighter of the other camp gets the enemies for an
    // own-side type and the allies for the opposite one.
    const bool allySide = ownSide == (fighter.getEntityType() == model::BattleType::ATTACKER);
    ValidTargetQuery query{type, whole(args, 3), fightersOf(allySide ? allies : enemies), fighter.getEntityID()};
    std::vector<const EntityBase*> targets;
    for (const auto& [id, target] : validTarget(query, random))
        targets.push_back(target);
    const Value buffId = args.size() >= 4 ? args[3] : Value();
    const Value params = args.size() >= 5 ? args[4] : Value();
    auto made = BuffManager::getInstance().generateBuffWithPassiveSkill(
        Script::SCRIPT_TYPE_20025, Args{listOf({buffId, params})}, fighter, targets, random);
    // Unlike the death and low-HP buffs, an empty outcome is reported here as nothing, so a caller
    // that gets a value has at least one buff to lay.
    if (!made || made->empty()) return std::nullopt;
    return made;
}

EntityMap PassiveSkillManager::validTarget(const ValidTargetQuery& query, base::Random& random) const {
    EntityMap chosen;
    const int type = query.targetType;
    // Results are keyed by id, so the map does not keep the order in which fighters were picked.
    const auto take = [&](EntityBase* fighter) { chosen[fighter->getEntityID()] = fighter; };
    std::vector<EntityBase*> candidates;
    for (auto* fighter : query.targetList) {
        if (fighter != nullptr) candidates.push_back(fighter);
    }
    // A negative number is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned count.
    const auto count = static_cast<std::size_t>(std::max(query.numTarget, 0));

    if (type == Target::targetType_12 || type == Target::targetType_14 || type == Target::targetType_13 ||
        type == Target::targetType_15) {
        // Types 12 and 14 take the lowest current HP, 13 and 15 the highest. It is absolute HP and
        // not a share: 300 of 3000 ranks as lower than 400 of 400.
        const bool lowest = type == Target::targetType_12 || type == Target::targetType_14;
        // The stable sort keeps fighters with equal HP in the caller's order, so ties resolve the
        // same way on each run.
        std::stable_sort(candidates.begin(), candidates.end(), [lowest](const auto* a, const auto* b) {
            return lowest ? a->getCurrentHp() < b->getCurrentHp() : a->getCurrentHp() > b->getCurrentHp();
        });
        for (std::size_t i = 0; i < candidates.size() && chosen.size() < count; ++i)
            take(candidates[i]);
        return chosen;
    }
    // Draws up to count fighters at random without putting back, one draw for each pick. It stops
    // when the candidates run out.
    if (type == Target::targetType_18 || type == Target::targetType_19) {
        for (std::size_t n = 0; n < count && !candidates.empty(); ++n) {
            const auto pick = random.between(1, static_cast<std::int64_t>(candidates.size()));
            const auto at = candidates.begin() + (pick - 1);
            take(*at);
            candidates.erase(at);
        }
        return chosen;
    }
    // Picks the acting fighter itself, and only if it is among the candidates. The requested
    // number is not consulted.
    if (type == Target::targetType_17) {
        for (auto* fighter : candidates) {
            if (fighter->getEntityID() == query.attackerId) take(fighter);
        }
        return chosen;
    }
    // Reached only after the other kinds have returned, so the draw that type 16 makes is spent on
    // that type alone. A type that slotSet does not know picks nobody.
    const auto slots = slotSet(type, random);
    if (slots.empty()) return chosen;
    // Candidates are taken in the caller's order, not by slot, until the number is reached. With
    // FRONT_1 and FRONT_2 both filled and a count of 1, the one listed first is chosen.
    for (auto* fighter : candidates) {
        if (std::find(slots.begin(), slots.end(), fighter->getBattleFieldPosition()) != slots.end()) take(fighter);
        if (chosen.size() >= count) break;
    }
    return chosen;
}

}  // namespace battle
