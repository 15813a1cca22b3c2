#pragma once
// What the battle manager needs of the battle itself, which lies in a higher layer: the application fills it in.
// beginBattle builds the fighters and the scene from the manager's start data (or, in a replay, from the record)
// and has the scene running when it returns; endBattle tears it down and shows the main scene again. The rest
// are the battle's counts that the result request carries, and its record.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace model {

// One fighter's hit points at the end, for the result of a battle against another player's heroes.
struct BattleHeroHp {
    int heroId = 0;  // its base id
    int left = 0;
    int total = 0;
};

struct BattleSummary {
    int deadNums = 0;                        // the player's fighters that died
    std::map<int, int> killedMonsters;       // monster base id -> deaths
    std::vector<BattleHeroHp> selfHeroes;    // the player's side
    std::vector<BattleHeroHp> targetHeroes;  // the opposing side
    std::optional<double> allyTotalHurt;     // damage dealt by the player's side
    int enemyHurtTimes = 0;                  // hits that the opposing side took
};

// The head of a battle's record.
struct BattleRecordInit {
    int pvType = 0;
    int id = 0;
    int subId = 0;
    std::optional<int> resDungeonStatus;
};

class BattleRunner {
public:
    virtual ~BattleRunner() = default;
    virtual void beginBattle() = 0;
    virtual void endBattle() = 0;
    [[nodiscard]] virtual BattleSummary summary() = 0;
    [[nodiscard]] virtual int enemyHurtTimes() = 0;
    virtual void clearStatistics() = 0;
    virtual void resetRecord(const BattleRecordInit& init) = 0;
    // The text of the battle just fought.
    [[nodiscard]] virtual std::string generateReport() = 0;
    // The battle's speed: the time scale of its actions, armatures and timers.
    virtual void setTimeScale(double scale) = 0;
};

}  // namespace model
