#pragma once
// The counts of one battle: the damage each fighter dealt, the player's side's total, who is dead now and how
// many hits with a loss of hit points the opposing side took. The result request, the statistics window and the
// record read them; they are emptied when a battle is left.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/Run.h"
#include "battle/rules/EntityBase.h"

namespace battle {

struct HurtSummaryEntry {
    int fighterId = 0;
    double hurt = 0;  // rounded up
    FighterRecord baseInfo;
    int pos = 0;
};

struct HurtSummary {
    std::optional<double> allyTotalHurt;
    std::vector<HurtSummaryEntry> allyTeam;  // ascending position
    std::vector<HurtSummaryEntry> enemyTeam;
    int pvType = 0;
    int type = 0;
    std::optional<int> resDungeonStatus;
};

struct DeadSummary {
    int allyNumDead = 0;
    std::map<int, int> monsterDeadDict;  // base id -> killed
};

// Base id -> (current HP, total HP), for each side.
using TeamHp = std::map<int, std::pair<double, double>>;

class BattleStatisticManager : public base::Singleton<BattleStatisticManager> {
public:
    void addHurt(int fighterId, double amount);
    [[nodiscard]] std::optional<double> getHurt(int fighterId) const;
    [[nodiscard]] const std::map<int, double>& getHurtDict() const { return _hurtRecordDict; }
    [[nodiscard]] std::optional<double> getAllyTotalHurt() const { return _allyTotalHurt; }
    // The battle kind's values are the caller's (the battle manager's).
    [[nodiscard]] HurtSummary getHurtSummaryData(int pvType, int type, std::optional<int> resDungeonStatus) const;
    // Nothing for dead clears the mark (a revival).
    void setDead(int fighterId, std::optional<bool> dead);
    [[nodiscard]] const std::map<int, bool>& getDeadDict() const { return _deadRecordDict; }
    // Made on the first call after clearData and kept.
    const DeadSummary& getDeadSummaryData();
    // One more hit taken by the opposing side; raises BATTLE_UPDATE_ENEMY_HURT_TIMES.
    void addEnemyHurtTimes();
    [[nodiscard]] int getEnemyHurtTimes() const { return _enemyHurtTimes; }
    [[nodiscard]] std::pair<TeamHp, TeamHp> getTeamHpData() const;
    void clearData();

private:
    friend base::Singleton<BattleStatisticManager>;
    BattleStatisticManager() = default;

    std::map<int, double> _hurtRecordDict;
    std::map<int, bool> _deadRecordDict;
    std::optional<double> _allyTotalHurt;
    std::optional<DeadSummary> _deadSummaryData;
    int _enemyHurtTimes = 0;
};

}  // namespace battle
