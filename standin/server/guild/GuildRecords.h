#pragma once
// What the guild's handlers share: the wire records of a guild and of a member (real, made-up or a figure of a
// guild), the member limit of a guild's level, the made-up guilds that each zone starts with, and the refunds
// that a role's leaving owes it.

#include <utility>

#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/guild.pb.h"
#include "standin/server/guild/Guilds.h"

namespace standin {

class Core;
class Request;
class Role;

// Figures of made-up guilds have account ids from here on.
inline constexpr std::int64_t kFirstFigure = 910001;
[[nodiscard]] inline bool isFigure(RoleKey key) {
    return key.account >= kFirstFigure;
}

[[nodiscard]] int teamLevel(const Role& role);
// The role's id as the wire carries it.
void setGuildRoleId(pb::role_id& id, RoleKey key);
// The role's member record and its guild, the guild's day begun; refused as guildless when it has none.
std::pair<GuildMember, Guild> guildMembership(Request& request);
// Wide characters count two.
[[nodiscard]] int nameUnits(const std::string& name);
// The members that a guild of its level takes.
[[nodiscard]] int memberLimit(Core& core, const Guild& guild);
// The guild as the client is sent it, with its size, limit, skills and war section.
[[nodiscard]] pb::guild_info guildRecord(Core& core, const Guild& guild);
// A member or applicant as the client is sent it: its card, contribution, heroes and war record.
[[nodiscard]] pb::guild_members memberRecord(Request& request, const GuildMember& member);
// The made-up guilds of a zone, made the first time that a role of the zone asks for guilds.
void seedZoneGuilds(Core& core, int zone, std::int64_t now);
// The guild's own day: at its first use after 05:00 the funds of the day and its members' worships of the day
// start again, whether or not those members come that day.
void startGuildDay(Core& core, Guild& guild, std::int64_t now);
// Hands back a leaving role's bids on the guild's open auctions.
void refundBids(Request& request, int guildId, RoleKey role);
// The management operations that are not the hall's own: worship, gifts, donations, skills, mail and bosses.
bool runMoreOperation(Request& request, const pb::handle_guild_info& handle, GuildMember& me, Guild& guild,
                      pb::guild_handle_rsp& response);

}  // namespace standin
