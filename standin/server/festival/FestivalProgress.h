#pragma once
// What the holiday events learn from the rest of the server: a recharge, diamonds spent and an enchant. Each
// counts towards the entries of the festivals that run at the request's time, in the role's state.

#include <cstdint>

namespace standin {

class Request;
class Role;

// A recharge of this many diamonds was delivered: it opens a holiday first recharge and counts towards the
// cumulative and repeated recharges.
void festivalCharged(Request& request, Role& role, std::int64_t diamonds);
// An enchant took a piece of gear from one level to another: every rewarded level passed waits to be claimed.
void festivalEnchanted(Request& request, Role& role, int fromLevel, int toLevel);

// Diamonds spent count from the role's running total (Role::payDiamonds keeps it); an entry counts what was spent
// since its first request while it runs.
inline constexpr const char* kFestivalSpentKey = "diamonds_spent";

}  // namespace standin
