#pragma once
// A battle's life from the battle manager's start data to the player's return: BattleInterface is the entry
// object that begins and ends battles; BattleSceneManager builds the fighters of both sides of one battle (and of
// each wave) and hands them with the battle's rules to a Battle.
//
//   battle::BattleStartData start;             // the definition, kind and seed; the start reply's heroes
//   battle::BattleInterface& entry = battle::BattleInterface::create();
//   entry.beginBattle(start, &outcome);
//   entry.battle()->runToEnd();
//   entry.endBattle();

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Run.h"
#include "battle/flow/Battle.h"
#include "model/battle/BattleEncryptHeroData.h"
#include "model/battle/CombatInitData.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/team/TeamManager.h"

namespace battle {

struct BattleStartData {
    model::CombatInitData definition;
    int battleType = model::BattleType::DUNGEON;
    bool test = false;  // a developer's battle: no start reply, the player's own hero records
    model::TeamType teamType = model::TeamType::Normal;
    model::BattleEncryptRoleData selfRoleData;  // the start reply's heroes by hero id
    int teamLevel = 0;
    std::uint64_t seed = 1;
    std::optional<ReportRole> role;
    GuideHooks guide;
    std::function<GemColorData(int wave, int round)> chain;
    std::function<void()> beginPlay;  // the stone board's turn
    // The opposing player of a battle against another player's heroes, whose team sprite enters too.
    std::shared_ptr<const model::OtherRoleInfo> otherRoleInfo;
};

class BattleSceneManager {
public:
    // The player's side: battle position -> hero data of the formation. A test battle takes the player's own hero
    // records, unmasked; any other the start reply's heroes.
    [[nodiscard]] static std::vector<FighterSpec> allySide(const BattleStartData& start);
    // The wave's monsters.
    [[nodiscard]] static std::vector<FighterSpec> enemySide(const BattleStartData& start, int wave);
    // A hero's battle data from one of the player's hero records, with its own attributes unmasked.
    [[nodiscard]] static model::BattleEncryptHeroData fromHeroRecord(const model::HeroInfo& hero);
    [[nodiscard]] static BattleSetup makeSetup(const BattleStartData& start, BattleOutcome* outcome);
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

    std::unique_ptr<Battle> _battle;
};

}  // namespace battle
