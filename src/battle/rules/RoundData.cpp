/*
 * Applies the rules that change a battle's state. Buffs made during an action gather in
 * _tempBuffDict and enter buffDict through addBuff, which filters them by passives and immunity
 * and stacks those whose id is already held; they stay there until updateRound or a removal takes
 * them out. Buffs newly held or removed one by one pass through takeBuff and loseBuff, which keep
 * forced target, shield and shown effects in step. Stored passive results are read back to adjust
 * attributes, damage and healing. Fighters are known by id and looked up in EntityManager when
 * needed.
 */
#include "battle/rules/RoundData.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/AIManager.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "framework/Log.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleStoneType.h"

namespace battle {

namespace {

namespace Buff = model::BuffType;
namespace Script = model::PassiveSkillScriptType;

int now() {
    return model::BattleManager::getInstance().getRoundIndex();
}

bool isValueOrPercent(int argType) {
    return argType == model::BuffArgType::VALUE || argType == model::BuffArgType::PERCENT;
}

}  // namespace

// uninit marks the buffs as dropped, so the flag must be lowered after it; otherwise getBuff would
// answer null until the first addBuff. The pending dictionary comes last because clear, run inside
// uninit, resets it.
void RoundData::init() {
    uninit();
    _buffsDropped = false;
    _tempBuffDict.emplace();
}

void RoundData::clear() {
    attackerTeam.clear();
    strikerTeam.clear();
    selfTeamAttackFirst = true;
    invokedGemClearSys = false;
    roundNeedStateUpdateEntityOrder.clear();
    _allyOrderList.clear();
    _enemyOrderList.clear();
    _roundAttackTargets.clear();
    _roundAttackSkillData.clear();
    _gemColorData.reset();
    gemColorSkillId = 1;
    _aiData.reset();
    _passiveSkillDict.clear();
    _tempBuffDict.reset();
    _campHonorDict.clear();
    _isPlayUpanisad = false;
    _allyGemColor = -1;
    _enemyGemColor = -1;
    _currentActionId = 0;
}

void RoundData::uninit() {
    clear();
    buffDict.clear();
    _buffsDropped = true;
    _deadProcessEntityList.clear();
    _reviveEntityList.clear();
    _entityHaloDict.clear();
}

void RoundData::setInvokedGemSys(const GemColorData& report) {
    _gemColorData = report;
    _allyGemColor = report.gemColor;
    gemColorSkillId = model::BattleStoneType::forSkillType(report.gemColor);
    invokedGemClearSys = true;
}

void RoundData::generateEnemySkill(base::Random& random) {
    _aiData = AIManager::getInstance().generateEnemyAI(random);
    _enemyGemColor = model::AIConfigType::skillIndex(_aiData->behavior).value_or(-1);
}

// The answers without a skill differ in level. An unknown fighter, one with no active skills, or a
// colour outside its slots gives id 0 and no level; an AI row that is absent or not of the
// USE_SKILL kind gives id 0 with level 1.
EnemySkill RoundData::getEnemySkill(int fighterId) const {
    const EntityBase* fighter = EntityManager::getInstance().getEntityWithID(fighterId);
    if (fighter == nullptr || fighter->getBaseInfo().activeSkills.empty()) {
        framework::cclog("==========When acquiring skills, AI did not find this data: %d", fighterId);
        return {};
    }
    if (!_aiData || _aiData->behaviorType != model::AIConfigType::USE_SKILL) {
        framework::cclog("=========This AI does not produce monsters");
        return {0, 1};
    }
    const auto& skills = fighter->getBaseInfo().activeSkills;
    // Colours count from 1 and slots from 0: colour 2 reads skills[1], while the unset colour -1
    // becomes -2 and fails the range check.
    const int index = _enemyGemColor - 1;
    if (index < 0 || index >= static_cast<int>(skills.size())) return {};
    const auto& slot = skills[static_cast<std::size_t>(index)];
    if (fighter->getFighterType() == model::BattleType::ROLE) return {slot.skillId, slot.level};
    return {slot.skillId, 1};
}

// The next attacker is the last element, so the orders stored beforehand must run from last to
// first: {7, 5, 9} yields 9, 5, 7 and then nothing.
std::optional<int> RoundData::popCurrentAttackFighter(int camp) {
    auto& stack = camp == model::BattleType::ATTACKER ? _allyOrderList : _enemyOrderList;
    if (stack.empty()) return std::nullopt;
    const int id = stack.back();
    stack.pop_back();
    return id;
}

const TargetGroup* RoundData::getRoundAttackTargets(int id) const {
    const auto found = _roundAttackTargets.find(id);
    return found == _roundAttackTargets.end() ? nullptr : &found->second;
}

const model::SkillDetailCfg* RoundData::getRoundAttackSkillData(int id) const {
    const auto found = _roundAttackSkillData.find(id);
    return found == _roundAttackSkillData.end() ? nullptr : &found->second;
}

// Called only for a buff new to the list; repeats are handled inside addBuff. The shield is set
// outright, and to 0 when the buff has no value.
void RoundData::takeBuff(int id, const model::BuffEffectVO& buff) {
    EntityBase* fighter = EntityManager::getInstance().getEntityWithID(id);
    if (fighter == nullptr) return;
    if (buff.id == Buff::TAUNT) fighter->setForceAttackTarget(buff.attackerId);
    if (buff.id == Buff::ADD_SHIELD) {
        fighter->setShieldHp(buff.attrArg.value_or(0));
        fighter->showHpBar();
    }
    if (auto* view = EntityManager::getInstance().context().display) view->addBuffEffects(id, buff);
}

// Expects a buff already taken out of its list. Losing a taunt clears the forced target whichever
// attacker set it.
void RoundData::loseBuff(int id, const model::BuffEffectVO& buff) {
    EntityBase* fighter = EntityManager::getInstance().getEntityWithID(id);
    if (fighter == nullptr) return;
    if (buff.id == Buff::TAUNT) fighter->setForceAttackTarget(std::nullopt);
    if (buff.id == Buff::ADD_SHIELD) fighter->setShieldHp(0);
    if (auto* view = EntityManager::getInstance().context().display) view->removeBuffEffects(id, buff);
}

void RoundData::addBuffDict(BuffResult& buffs) {
    for (auto& [id, list] : buffs) {
        addBuff(id, list);
    }
}

// Works in two passes: an arrival whose id is already held changes that entry in place, while the
// others wait in added and are appended afterwards. The search thus sees only buffs held before
// the call, and no push_back can invalidate the iterator in use.
void RoundData::addBuff(int id, std::vector<model::BuffEffectVO>& buffs) {
    if (getPassiveSkillWithScript(id, Script::SCRIPT_TYPE_20016) != nullptr) {
        std::erase_if(buffs, [](const auto& buff) { return buff.nature == model::BuffNatureType::MALIGNANT; });
    }
    if (getOneBuff(id, Buff::ADD_IMMUNITY) != nullptr) {
        std::erase_if(buffs, [](const auto& buff) { return Buff::isProhibitUseSkill(buff.id); });
    }
    _buffsDropped = false;
    const int round = now();
    auto& held = buffDict[id];
    EntityBase* fighter = EntityManager::getInstance().getEntityWithID(id);
    std::vector<model::BuffEffectVO> added;
    for (const auto& incoming : buffs) {
        const auto same = std::find_if(held.begin(), held.end(), [&](const auto& b) { return b.id == incoming.id; });
        if (same == held.end()) {
            added.push_back(incoming);
            continue;
        }
        const double value = incoming.attrArg.value_or(0);
        if (isValueOrPercent(incoming.argType)) {
            const double heldValue = same->attrArg.value_or(0);
            // Overlay sums: 10 held and 5 arriving make 15, and the held buff's own length starts
            // again.
            if (incoming.impactValueType == Buff::impactType::OVERLAY) {
                same->attrArg = heldValue + value;
                same->currentRound = round;
            } else if (std::abs(value) > std::abs(heldValue)) {
                *same = incoming;
                // A stronger arrival replaces the whole record, its length included, so the stamp
                // has to be set again. Sizes are compared without sign: -30 beats 20.
                same->currentRound = round;
            } else if (std::abs(value) == std::abs(heldValue) && round - same->currentRound < incoming.round) {
                // At equal strength the duration restarts only if fewer rounds have passed than
                // the arrival lasts. For a buff stamped in round 3, in round 5 a 3-round arrival
                // moves the stamp to 5 and a 2-round one changes nothing.
                same->currentRound = round;
            }
        } else if (round - same->currentRound < incoming.round) {
            same->currentRound = round;
        }
        if (fighter == nullptr) continue;
        // Reached even when the repeat left the held entry unchanged, so the latest taunt decides
        // the target.
        if (incoming.id == Buff::TAUNT) fighter->setForceAttackTarget(incoming.attackerId);
        // A repeat can raise the shield but not lower it: 50 against a remaining 30 sets 50,
        // against 80 it leaves 80.
        if (incoming.id == Buff::ADD_SHIELD && value > fighter->getCurrentShieldHp()) fighter->setShieldHp(value);
    }
    for (auto& buff : added) {
        buff.currentRound = round;
        held.push_back(buff);
        takeBuff(id, held.back());
    }
}

// Copies the matches and erases them before any loseBuff call, so by then the list holds only what
// remains. A list left empty loses its map entry, after which getBuff gives null. Pointers taken
// from the list earlier must not be used again.
template <class Pred>
void RoundData::removeBuffsIf(int id, Pred pred, bool firstOnly) {
    const auto found = buffDict.find(id);
    if (found == buffDict.end()) return;
    auto& list = found->second;
    std::vector<model::BuffEffectVO> lost;
    for (auto it = list.begin(); it != list.end();) {
        if (pred(*it)) {
            lost.push_back(*it);
            it = list.erase(it);
            if (firstOnly) break;
        } else {
            ++it;
        }
    }
    if (list.empty()) buffDict.erase(found);
    for (const auto& buff : lost) {
        loseBuff(id, buff);
    }
}

void RoundData::removeBuff(int id, int buffId) {
    removeBuffsIf(
        id, [buffId](const auto& buff) { return buff.id == buffId; }, true);
}

void RoundData::removeDominateBuff(int id) {
    removeBuffsIf(id, [](const auto& buff) { return Buff::isProhibitAction(buff.id); });
}

void RoundData::clearEntityBuff(int id, int nature) {
    removeBuffsIf(id,
                  [nature](const auto& buff) { return nature == model::BuffNatureType::ALL || buff.nature == nature; });
}

// Elapsed rounds decide: a 2-round buff stamped in round 3 stays at round 4 (1 < 2) and goes at
// round 5. An emptied list keeps its map entry, because erasing it would break the loop over
// buffDict; getBuff then gives an empty list, not null.
void RoundData::updateRound(int round) {
    for (auto& [id, list] : buffDict) {
        std::vector<model::BuffEffectVO> lost;
        std::erase_if(list, [&](const auto& buff) {
            if (round - buff.currentRound < buff.round) return false;
            lost.push_back(buff);
            return true;
        });
        for (const auto& buff : lost) {
            loseBuff(id, buff);
        }
    }
}

const std::vector<model::BuffEffectVO>* RoundData::getBuff(int id) const {
    if (_buffsDropped) return nullptr;
    const auto found = buffDict.find(id);
    return found == buffDict.end() ? nullptr : &found->second;
}

// The index is a place in the list from getBuff and holds only until that list changes. A place
// past the end does nothing; a missing value counts as 0.
void RoundData::growBuff(int id, std::size_t index, double amount) {
    const auto found = buffDict.find(id);
    if (found == buffDict.end() || index >= found->second.size()) return;
    auto& buff = found->second[index];
    buff.attrArg = buff.attrArg.value_or(0) + amount;
}

const model::BuffEffectVO* RoundData::getOneBuff(int id, int buffId) const {
    const auto* list = getBuff(id);
    if (list == nullptr) return nullptr;
    for (const auto& buff : *list) {
        if (buff.id == buffId) return &buff;
    }
    return nullptr;
}

BuffedAttrs RoundData::setBuffAtkAttr(int id, const std::map<std::string, double>& attrs) const {
    static const std::vector<model::BuffEffectVO> kNoBuffs;
    const auto* buffs = getBuff(id);
    return BuffManager::getInstance().calcBuffAttr(buffs != nullptr ? buffs : &kNoBuffs, attrs);
}

// Recreates the dictionary if clear or clearTempBuffDict has removed it, then appends without
// stacking, which is left to addBuff.
void RoundData::addTempBuffDict(const BuffResult& buffs) {
    if (!_tempBuffDict) _tempBuffDict.emplace();
    for (const auto& [id, list] : buffs) {
        auto& pending = (*_tempBuffDict)[id];
        pending.insert(pending.end(), list.begin(), list.end());
    }
}

const std::vector<model::BuffEffectVO>* RoundData::getTempBuff(int id) const {
    if (!_tempBuffDict) return nullptr;
    const auto found = _tempBuffDict->find(id);
    return found == _tempBuffDict->end() ? nullptr : &found->second;
}

// addBuff works on the pending vector itself, so buffs refused there vanish from it as well. The
// rest stay pending until clear or clearTempBuffDict, and a second call would apply them again.
void RoundData::addTempBuffToEntity(int id) {
    if (!_tempBuffDict) return;
    const auto found = _tempBuffDict->find(id);
    if (found == _tempBuffDict->end()) return;
    addBuff(id, found->second);
}

const std::vector<PassiveResult>* RoundData::getPassiveSkillList(int id) const {
    const auto found = _passiveSkillDict.find(id);
    return found == _passiveSkillDict.end() ? nullptr : &found->second;
}

const PassiveResult* RoundData::getPassiveSkillWithScript(int id, int scriptId) const {
    const auto* list = getPassiveSkillList(id);
    if (list == nullptr) return nullptr;
    for (const auto& result : *list) {
        if (result.scriptId == scriptId) return &result;
    }
    return nullptr;
}

// Results apply in list order: the ratio scripts scale the value reached so far, 20012 adds a flat
// one. From 100, a ratio of 0.2 and then a flat 10 give 130; the reverse order gives 132. Keys
// that attrs lacks are skipped.
void RoundData::setPassiveSkillAttr(int id, std::map<std::string, double>& attrs) const {
    const auto* list = getPassiveSkillList(id);
    if (list == nullptr) return;
    for (const auto& result : *list) {
        const bool ratio = result.scriptId == Script::SCRIPT_TYPE_20000 || result.scriptId == Script::SCRIPT_TYPE_20001;
        if (!ratio && result.scriptId != Script::SCRIPT_TYPE_20012) continue;
        for (const auto& [key, value] : result.attrs) {
            const auto attr = attrs.find(key);
            if (attr == attrs.end()) continue;
            attr->second += ratio ? attr->second * value : value;
        }
    }
}

double RoundData::calcAtkPassiveSkillForStrike(int attackerId, int targetId, double amount, AmountKind kind) const {
    const auto* list = getPassiveSkillList(attackerId);
    if (list == nullptr) return amount;
    for (const auto& result : *list) {
        const int script = result.scriptId;
        const bool hurt = script == Script::SCRIPT_TYPE_20003 || script == Script::SCRIPT_TYPE_20005 ||
                          script == Script::SCRIPT_TYPE_20013;
        const bool treat = script == Script::SCRIPT_TYPE_20006 || script == Script::SCRIPT_TYPE_20008;
        if (!(kind == AmountKind::HURT ? hurt : treat)) continue;
        if (result.targets.count(targetId) == 0) continue;
        // The share is taken from the target's full hit points, not from the healing: 1000 hit
        // points at 0.05 add 50.
        if (script == Script::SCRIPT_TYPE_20006) {
            const EntityBase* target = EntityManager::getInstance().getEntityWithID(targetId);
            if (target != nullptr) amount += target->getTotalHp() * result.value;
        } else if (script == Script::SCRIPT_TYPE_20013) {
            amount +=
                result.numberType == model::BattleType::numberType::PERCENT ? amount * result.value : result.value;
        } else {
            amount += amount * result.value;
        }
    }
    return amount;
}

// Reflection leaves the damage itself whole: 200 with a share of 0.3 returns 200 and 60. When
// several results reflect, the last one counts, whereas healing results compound.
std::pair<double, std::optional<double>> RoundData::calcPassiveSkillStrike(int targetId, double amount,
                                                                           AmountKind kind) const {
    double reflected = 0;
    if (const auto* list = getPassiveSkillList(targetId)) {
        for (const auto& result : *list) {
            if (kind == AmountKind::HURT && result.scriptId == Script::SCRIPT_TYPE_20002) {
                reflected = amount * result.value;
            } else if (kind == AmountKind::TREAT && result.scriptId == Script::SCRIPT_TYPE_20007) {
                amount += amount * result.value;
            }
        }
    }
    return {amount, reflected != 0 ? std::optional<double>(reflected) : std::nullopt};
}

void RoundData::calcPassiveSkillBuff(int attackerId) {
    const auto* list = getPassiveSkillList(attackerId);
    if (list == nullptr) return;
    for (const auto& result : *list) {
        if (result.scriptId == Script::SCRIPT_TYPE_20011) addTempBuffDict(result.buffs);
    }
}

void RoundData::addHalo(int id, std::optional<Halo> halo) {
    if (halo) _entityHaloDict[id] = std::move(*halo);
}

// Each halo is resolved from its owner's view: the owner's side gives the candidates, validTarget
// chooses among them, and the halo counts only if id is chosen. An owner that cannot be found
// contributes nothing.
void RoundData::calcHaloAttr(int id, std::map<std::string, double>& attrs, base::Random& random) const {
    const auto& entities = EntityManager::getInstance();
    for (const auto& [ownerId, halo] : _entityHaloDict) {
        const EntityBase* owner = entities.getEntityWithID(ownerId);
        if (owner == nullptr) continue;
        ValidTargetQuery query;
        query.targetType = halo.targetType;
        query.numTarget = 6;
        query.targetList = entities.getTargetList(halo.targetType, owner->getEntityType());
        query.attackerId = ownerId;
        const auto chosen = PassiveSkillManager::getInstance().validTarget(query, random);
        if (chosen.count(id) == 0) continue;
        // A key that attrs lacks is created from 0 here, unlike in setPassiveSkillAttr, and halos
        // on one key add up.
        attrs[halo.attrKey] += halo.value;
    }
}

std::optional<int> RoundData::getSkillHonor(int camp) const {
    const auto found = _campHonorDict.find(camp);
    if (found == _campHonorDict.end()) return std::nullopt;
    return found->second;
}

// An id is listed once at most, so the single erase in removeDeadProcessEntity is enough.
void RoundData::addDeadProcessEntity(int id) {
    if (std::find(_deadProcessEntityList.begin(), _deadProcessEntityList.end(), id) == _deadProcessEntityList.end()) {
        _deadProcessEntityList.push_back(id);
    }
}

void RoundData::removeDeadProcessEntity(int id) {
    const auto found = std::find(_deadProcessEntityList.begin(), _deadProcessEntityList.end(), id);
    if (found != _deadProcessEntityList.end()) _deadProcessEntityList.erase(found);
}

// Removes the first entry only. addReviveEntity does not check for repeats, so an id added twice
// still counts as reviving.
void RoundData::removeReviveEntity(int id) {
    const auto found = std::find_if(_reviveEntityList.begin(), _reviveEntityList.end(),
                                    [id](const auto& pair) { return pair.first == id; });
    if (found != _reviveEntityList.end()) _reviveEntityList.erase(found);
}

bool RoundData::isReviveEntity(int id) const {
    return std::any_of(_reviveEntityList.begin(), _reviveEntityList.end(),
                       [id](const auto& pair) { return pair.first == id; });
}

}  // namespace battle
