#pragma once
// The door into and out of a battle. So far it holds what the battle's records need of it: the mask with which
// the battle's values are held, and the wave and round that the battle has reached (each counted from 1; the round
// starts again at 1 in every wave).
//
//   auto& battles = model::BattleManager::getInstance();
//   const std::string masked = battles.getEncryptValue(1250);
//   double hp = battles.getDecryptValue(masked);   // 1250

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"
#include "model/battle/BattleStart.h"
#include "model/battle/CombatInitData.h"

namespace model {

// The start record of a battle: its definition (or stage) id and sub id (difficulty).
struct BattleStartData {
    int id = 0;
    int subId = 0;
};

// The last battle's result as the server accepted it: a BattleResultType.
struct BattleResultData {
    int resultType = 0;
};

class BattleManager : public base::Singleton<BattleManager> {
public:
    // The mask of the battle starting now, as its start reply gives it.
    void setEncryptMask(std::int64_t mask) { _encryptMask = mask; }
    [[nodiscard]] std::int64_t getEncryptMask() const { return _encryptMask; }

    [[nodiscard]] std::string getEncryptValue(double value) const;
    // The plain value of a masked text; 0 for a text that holds no masked value.
    [[nodiscard]] double getDecryptValue(std::string_view masked) const;

    // Whether a battle runs now; until battles can be fought, none ever does.
    [[nodiscard]] bool isBattle() const { return _isBattle; }
    // Resends the battle's last request (the "Retry" of a broken connection during a battle); while the battle
    // has sent none, the sender's last packet.
    void sendLastPkg();

    // The developer console's battles. Battles cannot be fought in this build yet: each only says so in the log.
    // The opening story battle (definition 50000, sub id 1), without a request to the server; for now it tells the
    // player that the feature is still to come.
    void reqBattlePlot();
    void reqHandleRecord(int kind);
    // The player leaves a finished battle: BATTLE_RSP_END is raised when a result is held.
    void reqBattleEnd();
    void reqBattleTest(const CombatInitData& battle);
    // A battle started from the formation window or a feature's start button; the start request is not in this
    // build, so it is kept (lastStartRequest) and the player is told that the feature is still to come.
    void reqBattleStart(const BattleStartRequest& request);
    [[nodiscard]] const std::optional<BattleStartRequest>& lastStartRequest() const { return _lastStart; }

    // A fighter id that no fighter of this run has had: the count starts at 1 and is never reset.
    [[nodiscard]] int generateFighterId() { return ++_fighterId; }
    // The start record of the running battle, kept after its end until the next one starts; none before the
    // first battle of the run.
    [[nodiscard]] const std::optional<BattleStartData>& getStartData() const { return _startData; }
    // Whether the battle shows its speed button; no battle shows one until battles can be fought.
    [[nodiscard]] bool showAccelerate() const { return _showAccelerate; }
    // Set by the start of a battle.
    void setStartData(std::optional<BattleStartData> start) { _startData = start; }
    void setShowAccelerate(bool shown) { _showAccelerate = shown; }

    // Whether the battle is a replay that the player watches, and the last battle's result once the server has
    // accepted it (none before); set by the battle's flow.
    void setIsOB(bool observed) { _isOB = observed; }
    void setBattleResultData(std::optional<BattleResultData> result) { _result = result; }
    [[nodiscard]] bool getIsOB() const { return _isOB; }
    [[nodiscard]] const std::optional<BattleResultData>& getBattleResultData() const { return _result; }

    void setWaveIndex(int wave) { _waveIndex = wave; }
    void setRoundIndex(int round) { _roundIndex = round; }
    [[nodiscard]] int getWaveIndex() const { return _waveIndex; }
    [[nodiscard]] int getRoundIndex() const { return _roundIndex; }

private:
    friend base::Singleton<BattleManager>;
    BattleManager() = default;

    std::int64_t _encryptMask = 0;
    bool _isBattle = false;
    int _fighterId = 0;
    std::optional<BattleStartData> _startData;
    std::optional<BattleStartRequest> _lastStart;
    bool _showAccelerate = false;
    int _waveIndex = 1;
    int _roundIndex = 1;
    bool _isOB = false;
    std::optional<BattleResultData> _result;
};

}  // namespace model
