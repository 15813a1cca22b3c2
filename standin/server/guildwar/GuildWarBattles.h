#pragma once
// What a guild-war battle needs of the war and changes in it, for the battle's handlers: the defence team that
// an attack names (refused unless the attacker's guild is in battle against its guild, the attacker has cooled
// down and still stands, and the team stands and is not being fought), the shares that the attacker's heroes
// start with, and the settling of the battle's end.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/combat.pb.h"
#include "standin/server/arena/ArenaPlayers.h"

namespace standin {

class Request;
class Role;

struct WarTarget {
    MadeUpPlayer player;
    std::map<int, HpShare> shares;  // by hero base id
};

// Marks the team as being fought. Nothing for a role outside any guild: as with the guild bosses, the stand-in
// lets it fight a guild-war battle against anyone, outside any war.
[[nodiscard]] std::optional<WarTarget> warTarget(Request& request, Role& role, const pb::role_id& target);
// The attack heroes' shares, by hero id; a hero without one is at full health.
[[nodiscard]] std::map<int, HpShare> warOwnShares(Request& request, const Role& role);
// Settles the attack from the hit points that the result reports: both sides' shares, the attacker's cooldown,
// count and score. Attaches the war's change (the attacker's shares and the opponent's teams) to the reply and
// to the next reply of the attacker's guild-mates, and tells the connected ones at once.
void settleWarBattle(Request& request, Role& role, std::int64_t targetAccount, bool won,
                     const pb::combat_result_req_inner& outcome);

// The developer commands "war rounds N" (2 to 9 rounds a week, at once), "war guild LEVEL FUNDS" (the role's
// guild at that level with those funds), "war wounds LEFT WHOLE [HERO...]" (the role's attack heroes, or those
// named, at that share of their hit points this week) and "war recruits N" (N made-up members join the role's
// guild); nothing for another command.
[[nodiscard]] std::optional<std::string> warDeveloperCommand(Request& request, const std::vector<std::string>& words);

}  // namespace standin
