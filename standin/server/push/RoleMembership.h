#pragma once
// Guild and channel membership as the roles' own records give it: a role belongs to the guild that its snapshot
// names (base_info.guild.id); the world channel reaches every role of the zone, a guild's channel its members.

#include "standin/server/push/Membership.h"

namespace standin {

class Roles;

class RoleMembership final : public Membership {
public:
    static constexpr int kWorldChat = 1;
    static constexpr int kGuildChat = 2;

    explicit RoleMembership(Roles& roles) : _roles(roles) {}

    [[nodiscard]] std::vector<RoleKey> guildMembers(int zone, int guildId) override;
    [[nodiscard]] std::vector<RoleKey> channelListeners(int chatType, int zone, int guildId) override;

private:
    Roles& _roles;
};

}  // namespace standin
