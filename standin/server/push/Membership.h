#pragma once
// Who belongs to a guild or hears a chat channel, as the push routing asks it: the member roles' keys. It is read
// inside the request's transaction, so that a member who joined in the same request is among them. The server's
// own answers it from the guild and chat tables (TableMembership); a test may hand in another.

#include <vector>

#include "standin/server/push/Audience.h"
#include "standin/server/role/Role.h"

namespace standin {

class Core;

class Membership {
public:
    virtual ~Membership() = default;
    // The member roles of a guild, made-up players among them; none for an unknown guild.
    [[nodiscard]] virtual std::vector<RoleKey> guildMembers(int guildId) = 0;
    // The roles that hear a chat channel: every role of the zone for its world channel, a guild's members for its.
    [[nodiscard]] virtual std::vector<RoleKey> channelListeners(const ChatChannel& channel) = 0;
};

// Membership as the guild and chat tables of the state give it.
class TableMembership final : public Membership {
public:
    explicit TableMembership(Core& core) : _core(core) {}

    [[nodiscard]] std::vector<RoleKey> guildMembers(int guildId) override;
    [[nodiscard]] std::vector<RoleKey> channelListeners(const ChatChannel& channel) override;

private:
    Core& _core;
};

}  // namespace standin
