#pragma once
// The counters of the running battle: the round within the wave and the wave, the number of waves, whether the
// battle is against monsters or another player, and which side acts first in every round.

#include <optional>

namespace model {

class BattleProcessData {
public:
    // Adds a round and raises BATTLE_UPDATE_ROUND.
    void increaseRound();
    // Round 1 again, without an event.
    void resetRound() { _roundIndex = 1; }
    // Adds a wave and raises BATTLE_UPDATE_WAVE.
    void setNextWave();

    [[nodiscard]] int getRoundIndex() const { return _roundIndex; }
    [[nodiscard]] int getWaveIndex() const { return _waveIndex; }
    void setRoundIndex(int round) { _roundIndex = round; }
    void setWaveIndex(int wave) { _waveIndex = wave; }
    void setWaveTotalIndex(int n) { _waveTotalIndex = n; }
    [[nodiscard]] int getWaveTotalIndex() const { return _waveTotalIndex; }
    void setPvType(int type) { _pvType = type; }
    [[nodiscard]] int getPvType() const { return _pvType; }
    void setAllyAttackFirst(bool first) { _isAllyAttackFirst = first; }
    [[nodiscard]] std::optional<bool> isAllyAttackFirst() const { return _isAllyAttackFirst; }

private:
    int _roundIndex = 1;
    int _waveIndex = 0;
    int _waveTotalIndex = 0;
    int _pvType = 0;
    std::optional<bool> _isAllyAttackFirst;
};

}  // namespace model
