/*
 * Turns hero, monster and guard data into one common record, builds fighters from it, and keeps
 * their hit points, shield and death in step with the rest of the battle. A change of current HP
 * goes through setCurrentHp, which lets the shield absorb a loss, applies floor and maximum, then
 * either reports a death to the registry and listener or gives the low-HP passive its chance, and
 * last tells the display. Round state, random source, replay and display come from the
 * EntityManager's context, which may lack some of them. The maximum HP has to be set before the
 * current HP, which is cut to it.
 */
#include "battle/rules/EntityBase.h"

#include <algorithm>
#include <cstdio>

#include "battle/rules/EntityManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "battle/rules/RoundData.h"
#include "framework/HelperEnums.h"
#include "framework/Log.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/battle/MonsterManager.h"
#include "model/core/AttrHelper.h"

namespace battle {

namespace {

namespace Buff = model::BuffType;
namespace Script = model::PassiveSkillScriptType;

FighterDisplay* display() {
    return EntityManager::getInstance().context().display;
}

// Null without a round state; callers read null as no buffs, so such a fighter is barred from
// nothing.
const std::vector<model::BuffEffectVO>* buffsOf(int fighterId) {
    const auto* round = EntityManager::getInstance().context().roundData;
    return round == nullptr ? nullptr : round->getBuff(fighterId);
}

// Hit points as the record writes them.
std::string hpText(double hp) {
    char buffer[32];
    // Fourteen significant digits drop the noise of binary fractions: 0.1 + 0.2 gives 0.3, and
    // 350.0 gives 350 without a decimal point. lowHpPassive compares this text with the record's,
    // so another format could stop recorded passives from matching.
    std::snprintf(buffer, sizeof buffer, "%.14g", hp);
    return buffer;
}

template <class Pred>
bool holdsAny(int fighterId, Pred pred) {
    const auto* buffs = buffsOf(fighterId);
    if (buffs == nullptr) return false;
    for (const auto& buff : *buffs) {
        if (pred(buff.id)) return true;
    }
    return false;
}

std::vector<FighterSkillSlot> slotsOf(const std::vector<model::HeroSkillInfo>& skills) {
    std::vector<FighterSkillSlot> slots;
    slots.reserve(skills.size());
    for (const auto& skill : skills) {
        slots.push_back({skill.getSkillId(), skill.getSkillLevel(), skill.isOpen()});
    }
    return slots;
}

}  // namespace

FighterRecord FighterRecord::fromHero(const model::BattleEncryptHeroData& hero) {
    FighterRecord record;
    // A base_id of 0 counts as unset, and the hero's own id takes its place.
    record.baseId = hero.base_id != 0 ? hero.base_id : hero.id;
    record.level = hero.getCurLevel();
    record.race = hero.race;
    record.atkType = hero.atk_type;
    record.modelId = hero.getModelId();
    record.activeSkills = slotsOf(hero.default_skills);
    record.passiveSkills = slotsOf(hero.pas_skills);
    return record;
}

namespace {

// The skills of a monster or a guard: its active skills at level 1 and its passive slots as they are.
template <class Skills, class Slots>
void takeSkills(FighterRecord& record, const Skills& active, const Slots& passive) {
    for (const int skill : active) {
        // An id of 0 still takes a slot, though a closed one, so later skills keep their index:
        // 11, 0, 13 leaves 13 at index 2.
        record.activeSkills.push_back({skill, 1, skill > 0});
    }
    for (const auto& slot : passive) {
        record.passiveSkills.push_back({slot.getSkillId(), slot.getSkillLevel(), slot.isOpen()});
    }
}

}  // namespace

FighterRecord FighterRecord::fromMonster(const model::MonsterInfo& monster) {
    FighterRecord record;
    record.baseId = monster.base_id;
    record.level = monster.getCurLevel();
    record.race = monster.race;
    record.atkType = monster.atk_type;
    record.modelId = monster.getModelId();
    record.monsterType = monster.monsterType;
    record.deadAudioId = monster.dead_audio_id;
    record.atkActions = monster.atk_actions;
    takeSkills(record, monster.default_skills, monster.getPasSkillDataList());
    return record;
}

FighterRecord FighterRecord::fromGuard(const model::ResGuardData& guard) {
    FighterRecord record;
    record.baseId = guard.baseId;
    record.level = guard.getCurLevel();
    record.race = guard.race;
    record.atkType = guard.atk_type;
    record.modelId = guard.getModelId();
    // Both lengths bound the copy: surplus actions of the guard are dropped, and entries it lacks
    // stay 0.
    for (std::size_t i = 0; i < record.atkActions.size() && i < guard.atk_actions.size(); ++i)
        record.atkActions[i] = guard.atk_actions[i];
    takeSkills(record, guard.default_skills, guard.getPasSkillDataList());
    return record;
}

// The state machine is the first member, so it receives a reference to a fighter whose other
// fields are not initialised yet; its constructor must not read them.
EntityBase::EntityBase(int camp) : stateMachine(*this), entityTypeId(camp) {
    initBase();
}

void EntityBase::initBase() {
    // Empty text marks hit points never set, which getCurrentHp can tell apart from a real 0.
    _currentHp.clear();
    setTotalHp(0);
    _shieldHp = 0;
    _currentShieldHp = 0;
    _minHp = 0;
    isDead = false;
    _isFlee = false;
    _isClearNode = false;
    forceAttackEntityId.reset();
}

double EntityBase::getAgility() const {
    return _attrData.getAttr(model::AttrHelper::atk_speed).value_or(0);
}

double EntityBase::getCurrentHp() const {
    if (_currentHp.empty()) return -1;  // not set yet: every fighter's is set at its creation
    return model::BattleManager::getInstance().getDecryptValue(_currentHp);
}

void EntityBase::setTotalHp(double hp) {
    _totalHp = model::BattleManager::getInstance().getEncryptValue(hp);
}

double EntityBase::getTotalHp() const {
    return model::BattleManager::getInstance().getDecryptValue(_totalHp);
}

// Sets the maximum only, and must run before the first setCurrentHp. With the maximum still 0,
// setting 500 would store min(500, 0) = 0 without marking the fighter dead, because the death test
// comes before the cut.
void EntityBase::keepAttrs(model::BattleEncryptAttrData attrs) {
    _attrData = std::move(attrs);
    setTotalHp(_attrData.getAttr(model::AttrHelper::hp).value_or(0));
}

void EntityBase::setCurrentHp(double hp, bool useShield, bool initial) {
    // To bring a fighter back, clear isDead first (setEntityRevive does) and set its HP
    // afterwards; in the other order the new HP is ignored.
    if (isDead) return;
    const double old = initial ? 0 : getCurrentHp();
    if (!initial && hp == old) return;

    // _shieldHp is the size the shield was given, _currentShieldHp what is left. At 500 HP with
    // 100 left, a hit of 30 leaves shield 70 and HP 500; a hit of 120 brings the shield to -20, so
    // HP becomes 480 and the shield 0. A used-up shield needs no case of its own: 0 - 50 = -50
    // passes the whole hit on.
    if (_shieldHp > 0 && useShield && hp < old) {
        _currentShieldHp -= old - hp;
        if (_currentShieldHp < 0) {
            hp = old + _currentShieldHp;
            _currentShieldHp = 0;
        } else {
            hp = old;
        }
    }
    // Applied after the shield, so the floor limits only what got through. A floor above 0 keeps
    // the fighter from dying here: with floor 1, a hit of 120 at 50 HP leaves 1.
    if (hp < _minHp) hp = _minHp;

    auto& entities = EntityManager::getInstance();
    const auto& context = entities.context();
    if (hp <= 0) {
        hp = 0;
        // The flag and the registry change before the listener is called, so it already finds the
        // fighter dead and off the living tables. The stored HP is written after that call;
        // getCurrentHp still gives the previous value during it.
        isDead = true;
        entities.setEntityDead(entityId);
        if (context.listener != nullptr) context.listener->onFighterDead(entityId);
        _currentHp = model::BattleManager::getInstance().getEncryptValue(0);
    } else {
        hp = std::min(hp, getTotalHp());
        _currentHp = model::BattleManager::getInstance().getEncryptValue(hp);
        // Runs once the new HP is stored, after heals as well as losses, and also when the shield
        // took the whole hit.
        if (!initial) lowHpPassive(hp);
    }

    if (auto* view = display()) {
        view->updateHp(entityId, hp, _currentShieldHp);
        view->showHpBar(entityId);
    }
}

void EntityBase::lowHpPassive(double hp) {
    auto& entities = EntityManager::getInstance();
    const auto& context = entities.context();
    if (context.roundData == nullptr) return;
    if (!context.isReplay()) {
        if (context.random == nullptr) return;
        // An empty result means the passive did not fire; then neither the round state nor the
        // listener hears of it.
        auto buffs = PassiveSkillManager::getInstance().generate20020(*this, *context.random);
        if (!buffs) return;
        context.roundData->addBuffDict(*buffs);
        if (context.listener != nullptr) context.listener->onLowHpPassive(entityId, hp, *buffs);
        return;
    }
    // A replay takes the buffs from the record, once a fighter and battle as in the battle recorded: a shield
    // that absorbs a later hit leaves the same hit points, and must not hand the buffs out again.
    if (entities.getPassTriggerTimes(entityId, Script::SCRIPT_TYPE_20020)) return;
    // The fighter stands as both attacker and entity, because its own HP sets the passive off.
    model::PassiveQuery query;
    query.attackTimes = 1;
    query.atkerId = entityId;
    query.entityId = entityId;
    query.scriptId = Script::SCRIPT_TYPE_20020;
    const auto entry = context.replay->getPassiveSkill(query);
    const auto* table = entry ? entry->table() : nullptr;
    if (table == nullptr) return;
    // The record may hold the HP as a number or as text. A number goes through hpText first, while
    // text must match exactly: 350 matches a current 350.0, but the text 350.0 does not.
    const auto recorded = table->get("hp");
    const std::string* text = recorded.text();
    if (!recorded.number() && text == nullptr) return;
    if ((text != nullptr ? *text : hpText(*recorded.number())) != hpText(hp)) return;
    // Counted only after a match, so a change to some other HP leaves the passive open for a later
    // one.
    entities.addPassTriggerTimes(entityId, Script::SCRIPT_TYPE_20020);
    auto buffs = model::BattlePlayReportData::handleBuff(table->get("buffDict"));
    context.roundData->addBuffDict(buffs);
}

// Needs the starting HP to be set, since an unset value would count as -1. Heals need no limit
// here: 480 + 50 with a maximum of 500 is cut to 500 in setCurrentHp.
void EntityBase::updateCurrentHp(double delta, bool useShield) {
    if (delta == 0) return;
    setCurrentHp(getCurrentHp() + delta, useShield);
}

void EntityBase::updateTotalHp(double hp) {
    if (hp == getTotalHp()) return;
    setTotalHp(hp);
    if (auto* view = display()) view->initHp(entityId, getCurrentHp(), hp);
}

// Replaces the old shield instead of adding to it: 40 left and a new 60 make 60. An amount of 0
// removes it, as setCurrentHp uses a shield only when its size is above 0.
void EntityBase::setShieldHp(double amount) {
    _shieldHp = amount;
    _currentShieldHp = amount;
    if (auto* view = display()) view->initShieldHp(entityId, amount);
}

bool EntityBase::canAction() const {
    if (getIsOut()) return false;
    return !holdsAny(entityId, [](int id) { return Buff::isProhibitAction(id); });
}

bool EntityBase::canUseSkill() const {
    if (!canAction()) return false;
    return !holdsAny(entityId, [](int id) { return Buff::isProhibitUseSkill(id); });
}

bool EntityBase::getIsChaos() const {
    return holdsAny(entityId, [](int id) { return id == Buff::CHAOS; });
}

// One other skill-barring buff makes this false, whatever the order of the list; buffs that bar no
// skill are passed over, and without a silence the answer is false too.
bool EntityBase::getOnlyHasSilent() const {
    const auto* buffs = buffsOf(entityId);
    if (buffs == nullptr) return false;
    bool silence = false;
    for (const auto& buff : *buffs) {
        if (!Buff::isProhibitUseSkill(buff.id)) continue;
        if (buff.id != Buff::SILENCE) return false;
        silence = true;
    }
    return silence;
}

void EntityBase::showHpBar() const {
    if (auto* view = display()) view->showHpBar(entityId);
}

void EntityBase::hideHpBar() const {
    if (auto* view = display()) view->hideHpBar(entityId);
}

void EntityBase::clearDisplayNode() {
    if (_isClearNode) return;
    // Raised before the display is called, so a nested call returns at once. Only initBase lowers
    // it; a revival does not.
    _isClearNode = true;
    if (auto* view = display()) view->clearDisplayNode(entityId);
}

// The display is found through the context, so EntityManager::reset has to run before clearContext
// for the display to be told.
void EntityBase::uninit() {
    clearDisplayNode();
}

std::shared_ptr<Role> Role::create(int camp, const model::BattleEncryptHeroData& hero) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Role> role(new Role(camp));
    role->setBaseInfo(FighterRecord::fromHero(hero));
    role->setAvatorId(role->getBaseInfo().baseId);
    role->setModel(hero.getModelId());
    role->setFighterType(model::BattleType::ROLE);
    role->setBaseAttrData(hero.getEncryptAttrData());
    return role;
}

void Role::setModel(int modelId) {
    // The new id is kept even when its animation data is missing; that case is only logged.
    if (modelId == getModelId()) return;
    setModelId(modelId);
    if (framework::EffectManager::getInstance().getActionData(modelId) == nullptr) {
        framework::cclog("////////////////The following cartoon model cannot be found in the battle:  %d", modelId);
    }
}

std::shared_ptr<Monster> Monster::create(int camp, int baseId) {
    std::shared_ptr<Monster> monster(new Monster(camp));
    monster->setAvatorId(baseId);
    if (const auto* info = model::MonsterManager::getInstance().getBaseInfo(baseId)) {
        monster->setBaseInfo(FighterRecord::fromMonster(*info));
        monster->setModelId(info->getModelId());
    } else {
        framework::cclog("battle >> monster %d has no row", baseId);
        // A monster without a row still becomes a fighter, at level 1 and with no skills, so
        // callers need no null check.
        FighterRecord record;
        record.baseId = baseId;
        monster->setBaseInfo(std::move(record));
    }
    monster->setFighterType(model::BattleType::MONSTER);
    monster->setAttackBaseArgs();
    return monster;
}

void Monster::setAttackBaseArgs() {
    std::map<std::string, double> attrs;
    model::MonsterManager::getInstance().setMonsterAtkAttr(getAvatorId(), attrs);
    model::BattleEncryptAttrData holder;
    // These attributes are plain numbers, unlike a hero's; the maximum and current HP taken from
    // them are stored masked all the same.
    holder.setIsEncrypt(false);
    holder.setClientAttrs(attrs);
    keepAttrs(std::move(holder));
    // If the hp attribute is 0 or absent, this marks the monster dead at once, before it is
    // registered.
    setCurrentHp(getTotalHp(), false, true);
}

double Monster::getArmatureScale() const {
    return getBaseInfo().monsterType == static_cast<int>(framework::Helper::monsterType::BOSS) ? 1.2 : 1.0;
}

std::shared_ptr<BattleGuard> BattleGuard::create(int camp, const model::ResGuardData& guard) {
    auto entity = create(camp, FighterRecord::fromGuard(guard));
    entity->setBaseAttrData(guard.getEncryptAttrData());
    return entity;
}

// Leaves the maximum HP at 0; a caller using this overload directly must give the attributes
// before the hit points.
std::shared_ptr<BattleGuard> BattleGuard::create(int camp, FighterRecord guard) {
    std::shared_ptr<BattleGuard> entity(new BattleGuard(camp));
    entity->setAvatorId(guard.baseId);
    entity->setModelId(guard.modelId);
    // Moves the record away, so the ids are read from it first.
    entity->setBaseInfo(std::move(guard));
    entity->setFighterType(model::BattleType::GUARD);
    return entity;
}

}  // namespace battle
