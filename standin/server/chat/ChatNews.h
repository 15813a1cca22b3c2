#pragma once
// A line said in a channel reaches its other listeners as news on their next reply, whoever says it: a real role
// through its chat request, or a made-up member of a guild through the developer console.

#include <optional>
#include <string>
#include <vector>

#include "protocol/common.pb.h"
#include "standin/server/chat/ChatChannels.h"

namespace standin {

class Request;

// Adds the line to the channel and tells every other listener that has a role of its own, once, on its next
// reply; a listener that blacklisted the speaker hears no news of it.
void sayAndTell(Request& request, const ChatChannel& channel, const pb::chat_msg_info& line);
// "guildsay TEXT": a made-up member of the role's guild says the text in the guild's channel. The answer text;
// nothing for a command that is not this one.
std::optional<std::string> chatDeveloperCommand(Request& request, const std::vector<std::string>& words);

}  // namespace standin
