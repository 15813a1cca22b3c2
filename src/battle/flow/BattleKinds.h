#pragma once
// What a battle kind brings to a battle beyond the waves' monsters, declared by the kind's feature in its
// registration: the arena, the Sky Altar, the guild war and the sky war fight another player's line-up, the guild
// boss starts with the hit points that its guild has left it, and a held resource dungeon fights its holder's
// guards. A kind that nobody declares (the campaign, the tower, the puzzle dungeon) fights the waves' monsters.
//
//   battle::BattleKinds::getInstance().add(model::BattleType::ARENA, battle::BattleKinds::opponent(true));
//
// The ready-made kinds are built in BattleSceneManager.cpp, beside the fighters that they make.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/Run.h"
#include "battle/flow/Battle.h"
#include "model/battle/BattleManager.h"

namespace battle {

struct BattleKind {
    // The enemies of a fought wave; nothing when the wave's monsters fight.
    std::function<std::optional<std::vector<FighterSpec>>(const model::BattleStartData&, int wave)> enemies;
    // The hit points that a wave's monster of this base id starts with; nothing for those of its table.
    std::function<std::optional<double>(const model::BattleStartData&, int baseId)> monsterHp;
    // Whether a replay's recorded enemies are the guards of the player's records rather than monsters.
    std::function<bool(const model::BattleStartData&)> replaysGuards;
    // The opposing player's team sprite fights beside its heroes.
    bool rivalSprite = false;
};

class BattleKinds : public base::Singleton<BattleKinds> {
public:
    // A kind is declared once: a second declaration throws.
    void add(int battleType, BattleKind kind);
    // The declared kind, or null.
    [[nodiscard]] const BattleKind* find(int battleType) const;
    [[nodiscard]] std::vector<int> declared() const;

    // Another player's line-up, the same in every wave; with its team sprite or without.
    [[nodiscard]] static BattleKind opponent(bool rivalSprite);
    // The wave's monsters, the guild boss among them with the hit points of the start reply.
    [[nodiscard]] static BattleKind guildBoss();
    // A resource dungeon: another player's guards fight as guards, the player's own or a keeper's as the monster
    // of their type, and a dungeon without guards fights its waves' monsters.
    [[nodiscard]] static BattleKind heldDungeon();

private:
    friend base::Singleton<BattleKinds>;
    BattleKinds() = default;

    std::map<int, BattleKind> _kinds;
};

}  // namespace battle
