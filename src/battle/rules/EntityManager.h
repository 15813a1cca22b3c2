#pragma once
// The battle's registry of fighters: by fighter id, by camp, by wave and by life, and the number of times each
// fighter's passive scripts fired in this battle. It also holds the battle's context while a battle runs. The
// tables are ordered by fighter id, so that walking them "in any order" is the same in every run.
//
//   auto& entities = battle::EntityManager::getInstance();
//   entities.registerEntity(id, hero);                       // after setPhaseIndex
//   for (auto& [id, foe] : entities.getEnemyAliveEntityDict()) ...
//   entities.reset();                                        // the battle's end

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Run.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/EntityBase.h"

namespace battle {

class RoundData;

using EntityMap = std::map<int, EntityBase*>;

class EntityManager : public base::Singleton<EntityManager> {
public:
    // The running battle's context; a default one (no display, no listener, no round state) between battles.
    void setContext(const BattleContext& context) { _context = context; }
    void clearContext() { _context = {}; }
    [[nodiscard]] const BattleContext& context() const { return _context; }

    // Into the tables of its camp (and, for the opposing camp, of its wave) and among the living.
    void registerEntity(int fighterId, std::shared_ptr<EntityBase> entity);
    [[nodiscard]] EntityBase* getEntityWithID(int fighterId) const;
    // The first registered fighter of that kind with that base id.
    [[nodiscard]] EntityBase* getEntityWithBaseId(int fighterKind, int baseId) const;
    // Lets go of every fighter and empties every table, the passive counts included.
    void reset();
    // The round's fighters: the living (or about to revive) of the player's side, and of the current wave's foes
    // those still in the battle (or about to revive).
    void generateNewRoundData(RoundData& roundData) const;

    [[nodiscard]] const EntityMap& getEntityDict() const { return _entityDict; }
    [[nodiscard]] const EntityMap& getAllyEntityDict() const { return _allyEntityDict; }
    [[nodiscard]] const EntityMap& getEnemyEntityDict() const { return _enemyEntityDict; }
    [[nodiscard]] const EntityMap* getEnemyWaveEntityDict(int wave) const;
    // The foes of the wave that the battle has reached (an empty table before it is built).
    [[nodiscard]] const EntityMap& getEnemyCurWaveDict() const;
    [[nodiscard]] const EntityMap& getAllyAliveEntityDict() const { return _allyAliveEntityDict; }
    [[nodiscard]] const EntityMap& getEnemyAliveEntityDict() const { return _enemyAliveEntityDict; }

    void setEntityDead(int fighterId);
    // Clears the dead flag and puts it back among the living.
    void setEntityRevive(int fighterId);

    void addPassTriggerTimes(int fighterId, int scriptId);
    // Nothing when it never fired.
    [[nodiscard]] std::optional<int> getPassTriggerTimes(int fighterId, int scriptId) const;

    // The living fighters of the side that the target type aims at, seen from the camp.
    [[nodiscard]] std::vector<EntityBase*> getTargetList(int targetType, int camp) const;

private:
    friend base::Singleton<EntityManager>;
    EntityManager() = default;

    BattleContext _context;
    std::map<int, std::shared_ptr<EntityBase>> _owned;
    EntityMap _entityDict;
    EntityMap _allyEntityDict;
    EntityMap _enemyEntityDict;
    std::map<int, EntityMap> _enemyWaveEntityDict;
    EntityMap _allyAliveEntityDict;
    EntityMap _enemyAliveEntityDict;
    std::map<int, std::map<int, int>> _passTriggerTimesDict;
};

}  // namespace battle
