#pragma once
// A battle's life from the battle manager's start data to the player's return: BattleInterface is the entry
// object that begins and ends battles; a BattleSceneManager is made for each battle and builds the fighters of
// both sides by battle kind (the player's formation or the guide's prologue team; the wave's monsters, or what the
// kind's feature declares in BattleKinds: another player's line-up, the guild boss with its hit points, a held
// resource dungeon's guards), or in a replay from the record, and each wave's enemies when the battle manager raises
// BATTLE_UPDATE_WAVE. It writes the players' cards and each wave into the battle's record.
//
//   battle::BattleStartData start;             // the manager's start data, the seed, the player's card
//   battle::BattleInterface& entry = battle::BattleInterface::create();
//   entry.beginBattle(start, &outcome);
//   entry.battle()->runToEnd();
//   entry.endBattle();

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "battle/flow/Battle.h"
#include "framework/Notifier.h"
#include "model/battle/BattleEncryptHeroData.h"
#include "model/battle/BattleManager.h"
#include "model/hero/HeroInfo.h"

namespace model {
class BattlePlayReportData;
}

namespace battle {

struct BattleStartData {
    // The battle manager's start data: the definition and kind, the formation, the start reply's heroes, the
    // opponent, the guild boss and the guards.
    model::BattleStartData data;
    int pvType = model::BattleType::PVE;
    bool allyAttackFirst = true;
    int teamLevel = 0;
    std::uint64_t seed = 1;
    std::optional<ReportRole> role;  // the player's card for the record
    GuideHooks guide;
    std::function<GemColorData(int wave, int round)> chain;
    std::function<void()> beginPlay;  // the stone board's turn
    // The record replayed: both sides come from it and the player's own hero records.
    const model::BattlePlayReportData* replay = nullptr;
};

class BattleSceneManager : public base::Owner {
public:
    // Listens to BATTLE_UPDATE_WAVE until endBattle.
    explicit BattleSceneManager(BattleStartData start);
    ~BattleSceneManager();
    BattleSceneManager(const BattleSceneManager&) = delete;
    BattleSceneManager& operator=(const BattleSceneManager&) = delete;

    // Both sides of wave 1 and everything else the battle needs; a battle made from it fetches each wave's enemies
    // from this manager and has it write the players' cards into the record.
    [[nodiscard]] BattleSetup makeSetup(BattleOutcome* outcome);
    // The battle made from the setup, before it begins: the next waves are built into it.
    void setBattle(Battle* battle) { _battle = battle; }
    // Stops listening and empties both sides.
    void endBattle();

    // The player's side of a fought battle: battle position -> hero data of the formation, or of the guide's
    // prologue team. A test battle takes the player's own hero records, unmasked; any other the start reply's.
    [[nodiscard]] static std::vector<FighterSpec> allySide(const model::BattleStartData& start);
    // The enemy side of a fought wave, by battle kind.
    [[nodiscard]] static std::vector<FighterSpec> enemySide(const model::BattleStartData& start, int wave);
    // Both sides of a replay, from the record's fighters: the heroes copied from the player's own records, with
    // the recorded ids, models and hit points; the player's heroes take the portrait slots from the highest
    // position down.
    [[nodiscard]] static std::vector<FighterSpec> replayAllySide(const model::BattlePlayReportData& record);
    [[nodiscard]] static std::vector<FighterSpec> replayEnemySide(const model::BattlePlayReportData& record,
                                                                  const model::BattleStartData& start, int wave);
    // A hero's battle data from one of the player's hero records, with its own attributes unmasked.
    [[nodiscard]] static model::BattleEncryptHeroData fromHeroRecord(const model::HeroInfo& hero);
    // A hero's battle data from another player's hero, its attributes held as the server masked them.
    [[nodiscard]] static model::BattleEncryptHeroData fromOtherHero(const model::HeroInfo& hero);

private:
    void onUpdateWave();
    // The enemy side of the manager's current wave, told to the record in a fought battle.
    std::vector<FighterSpec> fightWave(int wave);
    void beginRecord() const;

    model::BattleManager& _bm;
    BattleStartData _startData;
    Battle* _battle = nullptr;
    std::vector<FighterSpec> _allyDict;
    std::vector<FighterSpec> _enemyDict;
    framework::Notifier::Stays<void> _onUpdateWaveFunc;
    bool _listening = false;
};

class BattleInterface : public base::Singleton<BattleInterface> {
public:
    static BattleInterface& create() { return getInstance(); }
    void beginBattle(const BattleStartData& start, BattleOutcome* outcome);
    // Tears the battle down.
    void endBattle();
    [[nodiscard]] Battle* battle() { return _battle.get(); }

private:
    friend base::Singleton<BattleInterface>;
    BattleInterface() = default;

    std::unique_ptr<BattleSceneManager> _battleSceneManager;
    std::unique_ptr<Battle> _battle;
};

}  // namespace battle
