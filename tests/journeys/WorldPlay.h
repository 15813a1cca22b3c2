#pragma once
// What two players of one world see of each other and of their guild's war: the power that the other's cards tell,
// as the owner's own screen shows it; a window left open that follows what the other did; and the town's war
// button, which a guild signed up for the war finds in a round's battle and which opens the war hall.

#include <cstddef>
#include <string>

#include "support/Player.h"

namespace test {

// The resource stage that a made-up player holds at first, which players of one world take from each other.
inline constexpr int kSharedVault = 90000;
// Opens the vault's window and plunders it by auto play to a won result; the plunder result is then shown, over
// the new guard that the win brought. `guardsAgainst` is the number of guards that the other player stationed
// there.
bool takeVault(Player& player, std::size_t guardsAgainst = 0);

// The power that the player's own screen shows for its team.
std::string ownPower(Player& player);
// The player card on the viewer's screen tells the owner's power as the owner's own screen shows it.
bool cardShowsPowerOf(Player& viewer, Player& owner);
// The viewer opens its guild hall and, from the owner's row, the owner's card, which tells his power as his own
// screen shows it; the card and the hall close again. The card's picture is saved under `shot`.
bool hallCardShowsPowerOf(Player& viewer, Player& owner,
                          const std::string& shot = "journey_two_players_guild_card_power");
// The open guild hall of a member whose post the server has just changed shows its management button, or hides
// it, without being opened again.
bool hallShowsManage(Player& member, bool shown);
// The open window of a resource stage that another player has just plundered from the player, and the stage's
// flag on the map behind it, tell that the other holds it, without being asked again.
bool stageShowsLost(Player& player, int stageId);
// The president, made the guild's President, signs it up for the war while the signup is open; in the first
// round's battle the town's war button shows on both screens, the President's with its dot once his client hears of
// the turn, and opens the war hall at its battle. The server's
// clock goes back to where it stood, and the button leaves the town with the war.
bool warButtonOpensWarHall(Player& president, Player& member);

}  // namespace test
