#pragma once
// What the battle's flow hands the rules for one battle: the battle's random generator (the screen never draws
// from it), its round state, the display that shows what changes, the listener that counts and records it, the
// record being replayed (none in a fought battle) and the battle kind's values that the damage reads. The flow
// sets it on EntityManager when a battle begins and clears it at the battle's end.
//
//   battle::BattleContext context{&random, &roundData, &display, &listener};
//   battle::EntityManager::getInstance().setContext(context);

#include <map>
#include <vector>

#include "base/Random.h"
#include "battle/rules/FighterDisplay.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/battle/BuffEffectVO.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuildFightArea.h"

namespace battle {

class RoundData;

// Fighter id -> the buffs made for it, in the order made.
using BuffResult = std::map<int, std::vector<model::BuffEffectVO>>;

// What the rules report to the battle's statistics and record. Every hook does nothing by default.
class BattleListener {
public:
    virtual ~BattleListener() = default;
    // A fighter's hit points reached 0.
    virtual void onFighterDead(int /*fighterId*/) {}
    // The low-HP passive of a fighter fired in a fought battle, at these hit points, with these buffs.
    virtual void onLowHpPassive(int /*fighterId*/, double /*hp*/, const BuffResult& /*buffs*/) {}
    // A landed hit of this attacker dealt this damage.
    virtual void onHurt(int /*attackerId*/, double /*hurt*/) {}
};

struct BattleContext {
    base::Random* random = nullptr;
    RoundData* roundData = nullptr;
    FighterDisplay* display = nullptr;
    BattleListener* listener = nullptr;
    // The record being replayed: every rolled or computed result is taken from it.
    const model::BattlePlayReportData* replay = nullptr;
    int battleType = model::BattleType::DUNGEON;  // a BattleType::Kind
    model::GuildFightArea fightArea = model::GuildFightArea::Common;
    double cheerPercent = 0;  // a share: the start option over 100

    [[nodiscard]] bool isReplay() const { return replay != nullptr; }
};

}  // namespace battle
