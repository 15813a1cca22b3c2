#pragma once
// Who a push goes to: one role, or every connected role of a zone, of a guild or of a chat channel. A push reaches
// only the roles that are connected when it is written; what a role must learn whenever it next asks goes with
// Request::attachTo() instead.
//
//   request.pushTo(Audience::everyoneIn(request.role().key.zone), notice);   // every player of the zone, now
//   request.pushTo(Audience::guild(zone, guildId), news);
//   request.pushTo(Audience::channel(kWorldChat, zone, 0), line);

#include "standin/server/role/Role.h"

namespace standin {

struct Audience {
    enum class Kind { Role, Zone, Guild, Channel };

    Kind kind = Kind::Role;
    RoleKey role;      // Role: the role
    int zone = 0;      // Zone, Guild and Channel: the zone
    int guildId = 0;   // Guild, and a guild's chat channel: the guild
    int chatType = 0;  // Channel: the channel as the client numbers it (1 the zone's world, 2 a guild's)

    static Audience of(RoleKey key) { return {Kind::Role, key, key.zone, 0, 0}; }
    static Audience everyoneIn(int zone) { return {Kind::Zone, {}, zone, 0, 0}; }
    static Audience guild(int zone, int guildId) { return {Kind::Guild, {}, zone, guildId, 0}; }
    static Audience channel(int chatType, int zone, int guildId) {
        return {Kind::Channel, {}, zone, guildId, chatType};
    }
};

}  // namespace standin
