#include "standin/server/push/Membership.h"

#include "standin/server/guild/Guilds.h"

namespace standin {

std::vector<RoleKey> TableMembership::guildMembers(int guildId) {
    return _guilds.memberKeys(guildId);
}

std::vector<RoleKey> TableMembership::channelListeners(const ChatChannel& channel) {
    return _chat.listeners(channel);
}

}  // namespace standin
