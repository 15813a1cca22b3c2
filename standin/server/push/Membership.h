#pragma once
// Who belongs to a guild or hears a chat channel, as the push routing asks it: the member roles' keys. It is read
// inside the request's transaction, so that a member who joined in the same request is among them.

#include <vector>

#include "standin/server/role/Role.h"

namespace standin {

class Membership {
public:
    virtual ~Membership() = default;
    // The member roles of a guild; none for an unknown guild or guild 0.
    [[nodiscard]] virtual std::vector<RoleKey> guildMembers(int zone, int guildId) = 0;
    // The roles that hear a chat channel: a zone's world channel (1) or a guild's (2).
    [[nodiscard]] virtual std::vector<RoleKey> channelListeners(int chatType, int zone, int guildId) = 0;
};

}  // namespace standin
