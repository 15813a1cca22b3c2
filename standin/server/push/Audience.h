#pragma once
// Who a push goes to: one role, or every connected role of a zone, of a guild or of a chat channel. A push reaches
// only the roles that are connected when it is written; what a role must learn whenever it next asks goes with
// Request::attachTo() instead.
//
//   request.pushTo(Audience::everyoneIn(request.role().key.zone), notice);   // every player of the zone, now
//   request.pushTo(Audience::guild(guildId), news);
//   request.pushTo(Audience::channel({.type = channel::kWorld, .zone = zone}), line);

#include "standin/server/role/Role.h"

namespace standin {

// The channels, as the client numbers them.
namespace channel {
inline constexpr int kWorld = 1;
inline constexpr int kGuild = 2;
}  // namespace channel

// One channel: a zone's world channel, or a guild's.
struct ChatChannel {
    int type = channel::kWorld;
    int zone = 0;     // the world channel's zone
    int guildId = 0;  // the guild channel's guild
    friend bool operator==(const ChatChannel&, const ChatChannel&) = default;
};

struct Audience {
    enum class Kind { Role, Zone, Guild, Channel };

    Kind kind = Kind::Role;
    RoleKey role;      // Role: the role
    int zone = 0;      // Zone: the zone
    int guildId = 0;   // Guild: the guild
    ChatChannel chat;  // Channel: the channel

    static Audience of(RoleKey key) { return {Kind::Role, key, key.zone, 0, {}}; }
    static Audience everyoneIn(int zone) { return {Kind::Zone, {}, zone, 0, {}}; }
    static Audience guild(int guildId) { return {Kind::Guild, {}, 0, guildId, {}}; }
    static Audience channel(const ChatChannel& chat) { return {Kind::Channel, {}, chat.zone, chat.guildId, chat}; }
};

}  // namespace standin
