#pragma once
// The tower's climb as the server keeps it, in the role's state under "tower":
//
//   history    the highest difficulty unlocked, 1 to 3
//   diff       the climb's difficulty
//   floor      the climb's current floor
//   stars      difficulty -> floor -> the stars of the floor's last win
//   passed     difficulty -> the floors won in the current climb of that difficulty
//   boxes      difficulty -> the chests claimed in the current climb of that difficulty
//   cooldowns  difficulty -> floor -> when the floor's 600 s cooldown began (a lost battle starts it)
//
// Resets used today are the daily counter climbing_num. The battles are started and settled by the battle's
// handlers, which ask here first and tell the outcome here.

#include <cstdint>

namespace tbl {
class ziv_climbing_data_ziv_normal_difficulty_unit;
}

namespace standin {

class Request;
class Role;

// A floor's cooldown, in seconds.
inline constexpr int kTowerCooldown = 600;

// Refuses the start of a floor's battle when the floor is not reached in the climb, or cools down.
void checkTowerStart(Request& request, Role& role, int battleId);
// The end of a tower battle: a win of the current floor moves the climb on; a loss starts the floor's cooldown.
void settleTowerBattle(Request& request, Role& role, int battleId, bool won, int stars);

}  // namespace standin
