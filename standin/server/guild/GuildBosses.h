#pragma once
// A guild's bosses as its battles meet them, and the auction of what a felled boss drops. The boss list, the
// damage ranking, the opening and the auction's requests are this folder's handlers; the battle handlers call
// these two at a guild boss battle's start and at its result.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/guild/Guilds.h"

namespace pb {
class guild_handle_rsp;
}

namespace standin {

class Request;
class Role;

// Boss fights that a member may start a day.
inline constexpr int kBossFightsADay = 2;
// How long a felled boss's drop is up for auction, in seconds.
inline constexpr std::int64_t kAuctionSeconds = 43200;

// The boss's hit points for a battle of the role's guild against it, counting the day's fight: refused for a
// boss that is not open or already felled, and for a fight past the day's two.
[[nodiscard]] double startGuildBossFight(Request& request, Role& role, int bossId);
// The wounds of a battle's result: the boss keeps them, the role's damage joins the ranking, a felled boss puts
// its drops up for auction, and the result carries the boss's hit points, the shown ranking and the day's fights.
void woundGuildBoss(Request& request, Role& role, int bossId, std::int64_t wounds);
// The role's boss fights today.
[[nodiscard]] int bossFightsToday(const Role& role);
// Opens the boss, or resets it, for guild funds: officers only, the guild's level and the boss before it felled
// once, two openings a day.
void openGuildBoss(Request& request, Guild& guild, const GuildMember& me, int bossId, pb::guild_handle_rsp& response);
// The guild's developer commands: "guildboss BOSS HP" leaves the role's guild's boss open with those hit points;
// "outbid PRICE" has a made-up bidder bid that much on the guild's oldest open auction. The answer text; nothing
// for a command that is not one of these, or not understood.
std::optional<std::string> guildDeveloperCommand(Request& request, const std::vector<std::string>& words);
// Closes the guild's auctions whose time is up: each goes to its highest bid, mailed to the winner, and every
// other bid is paid back.
void closeDueAuctions(Request& request, int guildId);

}  // namespace standin
