#pragma once
// What the arena window's combined button and an opponent card's challenge button share: the VIP text of each
// number of purchases, and the offer of a challenge when no free one is left.

#include <optional>
#include <string_view>

#include "model/core/RoleId.h"

namespace screens::arena {

// The text that tells which VIP level buys the next challenge, for the purchases made today; past the table's
// end, its last text.
[[nodiscard]] std::string_view vipPurchaseText(int bought);

// No free challenge left: a box that offers one for 10 diamonds while the VIP level allows another purchase, or the
// toast that names the level that does.
void offerChallenge();

// The cooldown runs: the box that clears it (for diamonds below VIP 6, free from VIP 6), with `paidText` below VIP 6.
// Confirmed, it asks the server, and once the server confirms, the formation opens for `opponent` when one is given.
void offerCooldownReset(std::string_view paidText, std::optional<model::RoleId> opponent);

// True while the cooldown before the next challenge runs.
[[nodiscard]] bool coolingDown();

}  // namespace screens::arena
