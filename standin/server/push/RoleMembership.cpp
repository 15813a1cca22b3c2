/*
 * Finds members by going through the roles of one zone, with a guild's channel handed on to
 * guildMembers().
 */
#include "standin/server/push/RoleMembership.h"

#include "standin/server/role/Roles.h"

namespace standin {

std::vector<RoleKey> RoleMembership::guildMembers(int zone, int guildId) {
    std::vector<RoleKey> members;
    if (guildId == 0) return members;  // 0 is no guild
    for (const RoleKey& key : _roles.inZone(zone)) {
        // Every role of the zone is loaded to read its guild; a key that loads nothing is skipped.
        const auto role = _roles.load(key);
        if (role && role->snapshot.base_info().guild().id() == guildId) members.push_back(key);
    }
    return members;
}

std::vector<RoleKey> RoleMembership::channelListeners(int chatType, int zone, int guildId) {
    if (chatType == kWorldChat) return _roles.inZone(zone);
    if (chatType == kGuildChat) return guildMembers(zone, guildId);
    return {};
}

}  // namespace standin
