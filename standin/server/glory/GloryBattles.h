#pragma once
// What a Sky Altar battle needs of the Sky Altar and changes in it, for the battle's handlers: the keeper of the
// station to fight next with the hit points that his heroes kept, the shares that the player's heroes start with,
// and the settling of the battle's end.

#include <map>

#include "protocol/combat.pb.h"
#include "standin/server/arena/ArenaPlayers.h"

namespace standin {

class Request;
class Role;

struct GloryKeeper {
    MadeUpPlayer player;
    std::map<int, HpShare> shares;  // by hero base id
};

// The keeper of that station; refused (err_combat_start) unless it is the station to fight next.
[[nodiscard]] GloryKeeper gloryKeeper(Request& request, Role& role, int station);
// The shares of the player's heroes, by hero id; a hero without one is at full health.
[[nodiscard]] std::map<int, HpShare> gloryOwnShares(const Role& role);
// Settles the battle at that station from the hit points that the result reports, and attaches the Sky Altar's
// change (own shares and the station's keeper) to the reply.
void settleGloryBattle(Request& request, Role& role, int station, bool won, const pb::combat_result_req_inner& outcome);

}  // namespace standin
