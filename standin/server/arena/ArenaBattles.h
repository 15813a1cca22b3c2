#pragma once
// What an arena challenge changes, for the battle's handlers: a challenge may start only with a free challenge
// left and no cooldown running; its result takes the challenge, starts the cooldown, swaps the ranks after a win
// as the ladder then stands, and files the battle in both players' records.

#include <string>

#include "standin/server/role/Role.h"

namespace standin {

class Request;

// The seconds between two challenges.
inline constexpr int kArenaCooldown = 600;

// Refuses a challenge without a free challenge left (err_not_enough_num) or in the cooldown (err_in_cooldown).
void checkArenaChallenge(Request& request, Role& role);

// Settles the challenge of `opponent` by `role` and attaches the challenger's arena record to the reply; a real
// opponent learns of it at its next reply (its record, and the news of the battle).
void settleArenaBattle(Request& request, Role& role, RoleKey opponent, bool won, const std::string& recordKey);

}  // namespace standin
