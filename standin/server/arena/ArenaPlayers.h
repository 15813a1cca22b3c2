#pragma once
// The holders of ladder places as the arena and the Sky Altar show them to a player: a made-up player as the state
// keeps him, or a real role with its name, face, level, power and formation.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "protocol/common.pb.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/role/Role.h"

namespace standin {

class Request;

// Account ids from this one up are made-up players.
inline constexpr std::int64_t kFirstMadeUpAccount = 900001;

// The player who holds that role key: a made-up player, or the real role with its arena defence (its normal
// formation while it has set none). Nothing for a key that names nobody.
[[nodiscard]] std::optional<MadeUpPlayer> ladderPlayer(Request& request, RoleKey key);

// A hero's hit points as a share: what is left of the most it had.
struct HpShare {
    int molecular = 1;
    int denominator = 1;
};

// What a card carries for a battle: the battle's mask, and the hit points that each hero (by base id) starts with
// when it is not at full health.
struct BattleCard {
    std::int64_t mask = 0;
    std::map<int, HpShare> shares;
};

// The player's card on the zone: id, name, level, power, face, the rank that the ladder gives him, wins, guild,
// sex and heroes (each at its team slot). With a battle, every hero also carries its masked attributes and skills.
void fillCard(Request& request, pb::other_role_info& card, const MadeUpPlayer& player, int zone,
              const std::optional<BattleCard>& battle = std::nullopt);

// A hero's most hit points at its level and stars, as its battle starts it.
[[nodiscard]] int heroMaxHp(Request& request, int baseId, int level, int stars);

}  // namespace standin
