/*
 * Keeps the battle's fighters alive and indexes them by id, camp, wave and life. _owned holds the
 * shared pointers and the other tables hold raw pointers to the same fighters, so an entry is
 * valid only while its owner stays. Registration fills the tables, death and revival touch only
 * the living ones, and reset empties them all. Rounds, targets and replays read from these tables.
 */
#include "battle/rules/EntityManager.h"

#include "battle/rules/RoundData.h"
#include "battle/rules/SkillTargetScript.h"
#include "model/battle/BattleManager.h"

namespace battle {

namespace {

// Lives as long as the program, so getEnemyCurWaveDict can return a reference even for a wave with
// no fighters.
const EntityMap kNone;

bool isAlly(int camp) {
    return camp == model::BattleType::ATTACKER;
}

}  // namespace

// Camp and wave are read once, here; changing them later does not move the fighter to another
// table.
void EntityManager::registerEntity(int fighterId, std::shared_ptr<EntityBase> entity) {
    if (!entity) return;
    EntityBase* raw = entity.get();
    _owned[fighterId] = std::move(entity);
    _entityDict[fighterId] = raw;
    // A fighter that died before it was registered (a monster without hit points) is not among the living.
    const bool alive = !raw->getIsDead();
    if (isAlly(raw->getEntityType())) {
        _allyEntityDict[fighterId] = raw;
        if (alive) _allyAliveEntityDict[fighterId] = raw;
    } else {
        _enemyEntityDict[fighterId] = raw;
        if (alive) _enemyAliveEntityDict[fighterId] = raw;
        _enemyWaveEntityDict[raw->getPhaseIndex()][fighterId] = raw;
    }
}

EntityBase* EntityManager::getEntityWithID(int fighterId) const {
    const auto found = _entityDict.find(fighterId);
    return found == _entityDict.end() ? nullptr : found->second;
}

// With several matches the lowest fighter id wins, because the map is ordered.
EntityBase* EntityManager::getEntityWithBaseId(int fighterKind, int baseId) const {
    for (const auto& [id, entity] : _entityDict) {
        if (entity->getFighterType() == fighterKind && entity->getAvatorId() == baseId) return entity;
    }
    return nullptr;
}

void EntityManager::reset() {
    // Fighters leave the scene while the tables are still full, and _owned is emptied last so that
    // no table outlives what it points to.
    for (const auto& [id, entity] : _owned) {
        entity->uninit();
    }
    _entityDict.clear();
    _allyEntityDict.clear();
    _enemyEntityDict.clear();
    _enemyWaveEntityDict.clear();
    _allyAliveEntityDict.clear();
    _enemyAliveEntityDict.clear();
    _passTriggerTimesDict.clear();
    _owned.clear();
}

void EntityManager::generateNewRoundData(RoundData& roundData) const {
    for (const auto& [id, entity] : _allyEntityDict) {
        // Allies are left out only when dead, foes also when they have fled.
        if (!entity->getIsDead() || roundData.isReviveEntity(id)) roundData.pushAttackerTeam(id);
    }
    for (const auto& [id, entity] : getEnemyCurWaveDict()) {
        if (!entity->getIsOut() || roundData.isReviveEntity(id)) roundData.pushStrikerTeam(id);
    }
}

const EntityMap* EntityManager::getEnemyWaveEntityDict(int wave) const {
    const auto found = _enemyWaveEntityDict.find(wave);
    return found == _enemyWaveEntityDict.end() ? nullptr : &found->second;
}

const EntityMap& EntityManager::getEnemyCurWaveDict() const {
    const auto* wave = getEnemyWaveEntityDict(model::BattleManager::getInstance().getWaveIndex());
    return wave != nullptr ? *wave : kNone;
}

// Erasing an absent id does nothing, so the camp need not be known and an unregistered fighter may
// die.
void EntityManager::setEntityDead(int fighterId) {
    _allyAliveEntityDict.erase(fighterId);
    _enemyAliveEntityDict.erase(fighterId);
}

// Restores neither hit points nor the flee flag; set the HP after this call.
void EntityManager::setEntityRevive(int fighterId) {
    EntityBase* entity = getEntityWithID(fighterId);
    if (entity == nullptr) return;
    entity->setIsDead(false);
    (isAlly(entity->getEntityType()) ? _allyAliveEntityDict : _enemyAliveEntityDict)[fighterId] = entity;
}

void EntityManager::addPassTriggerTimes(int fighterId, int scriptId) {
    // A missing count starts at 0, so a stored one is at least 1 and lowHpPassive need only test
    // that it exists.
    ++_passTriggerTimesDict[fighterId][scriptId];
}

std::optional<int> EntityManager::getPassTriggerTimes(int fighterId, int scriptId) const {
    const auto fighter = _passTriggerTimesDict.find(fighterId);
    if (fighter == _passTriggerTimesDict.end()) return std::nullopt;
    const auto script = fighter->second.find(scriptId);
    if (script == fighter->second.end()) return std::nullopt;
    return script->second;
}

std::vector<EntityBase*> EntityManager::getTargetList(int targetType, int camp) const {
    const bool own = getSkillTargetCamp(targetType) == model::BattleType::SKILL_ALLY;
    // Equal values select the ally table. A foe aiming at its own side gives true == false, the
    // enemy table; a foe aiming at its opponents gives false == false, the ally table.
    const bool allySide = own == isAlly(camp);
    const EntityMap& side = allySide ? _allyAliveEntityDict : _enemyAliveEntityDict;
    std::vector<EntityBase*> list;
    for (const auto& [id, entity] : side) {
        list.push_back(entity);
    }
    return list;
}

}  // namespace battle
