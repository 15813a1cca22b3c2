/*
 * Collects hurt and deaths by fighter id during a battle and turns them into summaries on request.
 * Sides, positions and hit points are not stored here but read from EntityManager, so fighters
 * must still be registered when a total is added or a summary made. clearData has to run between
 * battles, or totals and the kept death summary carry over.
 */
#include "battle/flow/BattleStatisticManager.h"

#include <cmath>

#include "battle/rules/EntityManager.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"
#include "model/core/BattleEnums.h"

namespace battle {

// Hurt for an unregistered id is kept under that id but cannot join the player's total, since its
// side is unknown. That total stays empty, not 0, until a first amount arrives.
void BattleStatisticManager::addHurt(int fighterId, double amount) {
    _hurtRecordDict[fighterId] += amount;
    const EntityBase* fighter = EntityManager::getInstance().getEntityWithID(fighterId);
    if (fighter != nullptr && fighter->getEntityType() == model::BattleType::ATTACKER)
        _allyTotalHurt = _allyTotalHurt.value_or(0) + amount;
}

void BattleStatisticManager::addEnemyHurtTimes() {
    // Raised before the event goes out, so listeners read the new count.
    ++_enemyHurtTimes;
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_UPDATE_ENEMY_HURT_TIMES);
}

std::optional<double> BattleStatisticManager::getHurt(int fighterId) const {
    const auto found = _hurtRecordDict.find(fighterId);
    if (found == _hurtRecordDict.end()) return std::nullopt;
    return found->second;
}

HurtSummary BattleStatisticManager::getHurtSummaryData(int pvType, int type,
                                                       std::optional<int> resDungeonStatus) const {
    HurtSummary summary;
    summary.allyTotalHurt = _allyTotalHurt;
    summary.pvType = pvType;
    summary.type = type;
    summary.resDungeonStatus = resDungeonStatus;
    const auto add = [this](std::vector<HurtSummaryEntry>& list, const EntityMap& fighters) {
        for (const auto& [id, fighter] : fighters) {
            // Amounts are rounded up one by one but the team total is not: two entries of 10.2
            // show as 11 each beside a total of 20.4. A fighter without recorded hurt shows 0.
            HurtSummaryEntry entry{id, std::ceil(getHurt(id).value_or(0)), fighter->getBaseInfo(),
                                   fighter->getBattleFieldPosition()};
            auto at = list.begin();
            // Keeps the list ordered by position; equal positions stay in the order of the map.
            while (at != list.end() && at->pos <= entry.pos)
                ++at;
            list.insert(at, std::move(entry));
        }
    };
    const auto& entities = EntityManager::getInstance();
    add(summary.allyTeam, entities.getAllyEntityDict());
    add(summary.enemyTeam, entities.getEnemyCurWaveDict());
    return summary;
}

// An empty value removes the entry and false stores one; the summary counts neither as dead.
void BattleStatisticManager::setDead(int fighterId, std::optional<bool> dead) {
    if (dead) {
        _deadRecordDict[fighterId] = *dead;
    } else {
        _deadRecordDict.erase(fighterId);
    }
}

// Built on the first call and kept until clearData, so deaths set later do not appear in it. Ask
// only when the deaths are final.
const DeadSummary& BattleStatisticManager::getDeadSummaryData() {
    if (_deadSummaryData) return *_deadSummaryData;
    DeadSummary summary;
    const auto& entities = EntityManager::getInstance();
    for (const auto& [id, dead] : _deadRecordDict) {
        const EntityBase* fighter = entities.getEntityWithID(id);
        if (!dead || fighter == nullptr) continue;
        if (fighter->getEntityType() == model::BattleType::ATTACKER) {
            ++summary.allyNumDead;
        } else if (fighter->getFighterType() == model::BattleType::MONSTER) {
            ++summary.monsterDeadDict[fighter->getBaseInfo().baseId];
        }
    }
    _deadSummaryData = summary;
    return *_deadSummaryData;
}

// Keyed by getAvatorId within a side, so if two fighters share that id, the later one in the map
// replaces the earlier.
std::pair<TeamHp, TeamHp> BattleStatisticManager::getTeamHpData() const {
    std::pair<TeamHp, TeamHp> teams;
    for (const auto& [id, fighter] : EntityManager::getInstance().getEntityDict()) {
        auto& side = fighter->getEntityType() == model::BattleType::ATTACKER ? teams.first : teams.second;
        side[fighter->getAvatorId()] = {fighter->getCurrentHp(), fighter->getTotalHp()};
    }
    return teams;
}

void BattleStatisticManager::clearData() {
    _hurtRecordDict.clear();
    _deadRecordDict.clear();
    _allyTotalHurt.reset();
    _deadSummaryData.reset();
    _enemyHurtTimes = 0;
}

}  // namespace battle
