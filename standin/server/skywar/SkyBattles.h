#pragma once
// What a sky war battle needs of the sky war and changes in it, for the battle's handlers: the opponent that the
// matching found for the player, and the settling of the battle's end in the player's points and counts.

#include "protocol/combat.pb.h"
#include "standin/server/arena/ArenaPlayers.h"

namespace standin {

class Request;
class Role;

// The opponent that the player's last match found; refused (err_combat_start) when the battle names another, when
// no match waits for its battle, or when today's battles are used up. The match is spent by the battle.
[[nodiscard]] MadeUpPlayer skyBattleOpponent(Request& request, Role& role, const pb::combat_info& info);
// Counts the battle among today's, adds its points to the player's (or takes some away) and moves both boards.
void settleSkyBattle(Request& request, Role& role, bool won);

}  // namespace standin
