#pragma once
// The chat channels of the server, in a table of the state: the lines said in each zone's world channel and in
// each guild's channel, kept as the records that the client is sent, in the order said. A channel keeps its
// latest lines; a poll asks for those after the last line that the role has seen.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/common.pb.h"
#include "standin/server/push/Audience.h"
#include "standin/server/role/Role.h"

namespace standin {

class Store;
class Guilds;
class Roles;

struct ChatLine {
    std::int64_t number = 0;  // counts up across the server, in the order said
    pb::chat_msg_info line;
};

class ChatChannels {
public:
    // The lines that a channel keeps.
    static constexpr int kKeptLines = 200;

    ChatChannels(Store& store, Roles& roles, Guilds& guilds);

    // Adds a line to the channel; its number. The channel's oldest lines past kKeptLines are forgotten.
    std::int64_t say(const ChatChannel& channel, const pb::chat_msg_info& line);
    // The channel's lines after the one numbered `after` (0: from the oldest kept), oldest first, at most `count`
    // of the latest.
    [[nodiscard]] std::vector<ChatLine> lines(const ChatChannel& channel, std::int64_t after, int count);
    // Every role that hears the channel: each role of the zone, or each member of the guild.
    [[nodiscard]] std::vector<RoleKey> listeners(const ChatChannel& channel);

    // The number of the last line of the channel that the role has been sent (0 for none).
    [[nodiscard]] std::int64_t seen(RoleKey role, const ChatChannel& channel);
    void markSeen(RoleKey role, const ChatChannel& channel, std::int64_t number);

private:
    Store& _store;
    Roles& _roles;
    Guilds& _guilds;
};

}  // namespace standin
