#pragma once
// Directs one battle from its first frame to its settlement: makes the fighters of both sides, plays their
// entrances, waits for the guide's stories, starts the round driver, decides after every round whether the
// battle goes on, moves to the next wave or ends, and settles the end.

#include <vector>

#include "base/Owner.h"
#include "battle/flow/BattleClock.h"

namespace battle {

class Battle;
struct FighterSpec;
struct WaveSetup;

class BattleSchedule : public base::Owner {
public:
    explicit BattleSchedule(Battle& battle) : _battle(battle) {}

    void setWaveData(const WaveSetup& wave);
    void createAllyTeam(const std::vector<FighterSpec>& side);
    void createEnemyTeam(const std::vector<FighterSpec>& side);
    // The story before the battle, then the entrance of wave 1.
    void begin();
    // The guide has played the story that the battle waits for (PerStoryComplete of GuideEvent, heard once).
    void storyComplete();
    // The next wave's enemies are made: the survivors move on and the enemies enter.
    void beginNextFight();
    // A round is over.
    void reqRoundEnd();
    void setPause(bool paused);
    // The player's side picks its stones.
    void startGemClearSys();
    void showBattleResult();
    // A replay reached the end of its record before the battle ended: it settles with the recorded result.
    void recordExhausted();
    void terminateBattle();

    // CONTINUE, VICTORY or FAIL.
    [[nodiscard]] int getBattleResult() const;
    [[nodiscard]] const std::vector<int>& allies() const { return _allyFighterList; }
    [[nodiscard]] const std::vector<int>& enemies() const { return _enemyFighterList; }

private:
    void makeFighter(const FighterSpec& spec, int camp);
    [[nodiscard]] int monsterJoinType() const;
    void enter(const std::vector<int>& ids, int joinType, bool firstWave);
    void entered();
    void entranceCheck();
    void roundEndCheck();
    void checkWaveEnd();
    void waveDecision();
    void posStoryCheck();

    Battle& _battle;
    std::vector<int> _allyFighterList;
    std::vector<int> _enemyFighterList;
    const WaveSetup* _waveData = nullptr;
    int _numEnterFighter = 0;
    int _battleResultType = 0;
    bool _isRequestRoundEnd = false;
    bool _isRequestNextWave = false;
    bool _paused = false;
    bool _hasIntoPlot = false;
    bool _waitingStory = false;
    bool _settling = false;
    bool _waveDecided = false;
    BattleClock::TimerId _deadWait = 0;
};

}  // namespace battle
