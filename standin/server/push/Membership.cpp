/*
 * Answers each question from the core's shared Guilds or ChatChannels at the time of the call and
 * keeps no member list of its own.
 */
#include "standin/server/push/Membership.h"

#include "standin/server/Core.h"
#include "standin/server/chat/ChatChannels.h"
#include "standin/server/guild/Guilds.h"

namespace standin {

std::vector<RoleKey> TableMembership::guildMembers(int guildId) {
    return _core.shared<Guilds>().memberKeys(guildId);
}

std::vector<RoleKey> TableMembership::channelListeners(const ChatChannel& channel) {
    return _core.shared<ChatChannels>().listeners(channel);
}

}  // namespace standin
