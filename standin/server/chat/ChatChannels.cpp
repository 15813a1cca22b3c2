#include "standin/server/chat/ChatChannels.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "standin/server/Store.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/role/Roles.h"

namespace standin {

namespace {

// A channel is stored under its type and one place: the zone of the world channel, the guild of a guild's.
int placeOf(const ChatChannel& channel) {
    return channel.type == channel::kGuild ? channel.guildId : channel.zone;
}

}  // namespace

ChatChannels::ChatChannels(Store& store, Roles& roles, Guilds& guilds) : _store(store), _roles(roles), _guilds(guilds) {
    auto& db = _store.db();
    db.exec(
        "CREATE TABLE IF NOT EXISTS chat_lines (number INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, "
        "place INTEGER NOT NULL, line BLOB NOT NULL)");
    db.exec("CREATE INDEX IF NOT EXISTS chat_lines_by_channel ON chat_lines (type, place, number)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS chat_seen (account INTEGER NOT NULL, zone INTEGER NOT NULL, type INTEGER NOT "
        "NULL, place INTEGER NOT NULL, number INTEGER NOT NULL, PRIMARY KEY (account, zone, type, place))");
}

std::int64_t ChatChannels::say(const ChatChannel& channel, const pb::chat_msg_info& line) {
    const std::string bytes = line.SerializePartialAsString();
    SQLite::Statement insert(_store.db(), "INSERT INTO chat_lines (type, place, line) VALUES (?, ?, ?)");
    insert.bind(1, channel.type);
    insert.bind(2, placeOf(channel));
    insert.bind(3, bytes.data(), static_cast<int>(bytes.size()));
    insert.exec();
    const std::int64_t number = _store.db().getLastInsertRowid();
    SQLite::Statement prune(_store.db(), "DELETE FROM chat_lines WHERE type = ? AND place = ? AND number <= ?");
    prune.bind(1, channel.type);
    prune.bind(2, placeOf(channel));
    SQLite::Statement oldest(_store.db(),
                             "SELECT number FROM chat_lines WHERE type = ? AND place = ? ORDER BY number DESC "
                             "LIMIT 1 OFFSET ?");
    oldest.bind(1, channel.type);
    oldest.bind(2, placeOf(channel));
    oldest.bind(3, kKeptLines);
    if (oldest.executeStep()) {
        prune.bind(3, oldest.getColumn(0).getInt64());
        prune.exec();
    }
    return number;
}

std::vector<ChatLine> ChatChannels::lines(const ChatChannel& channel, std::int64_t after, int count) {
    SQLite::Statement query(_store.db(),
                            "SELECT number, line FROM chat_lines WHERE type = ? AND place = ? AND number > ? "
                            "ORDER BY number DESC LIMIT ?");
    query.bind(1, channel.type);
    query.bind(2, placeOf(channel));
    query.bind(3, after);
    query.bind(4, count);
    std::vector<ChatLine> lines;
    while (query.executeStep()) {
        ChatLine line;
        line.number = query.getColumn(0).getInt64();
        const SQLite::Column column = query.getColumn(1);
        line.line.ParsePartialFromArray(column.getBlob(), column.getBytes());
        lines.push_back(std::move(line));
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

std::vector<RoleKey> ChatChannels::listeners(const ChatChannel& channel) {
    if (channel.type == channel::kGuild) return _guilds.memberKeys(channel.guildId);
    return _roles.inZone(channel.zone);
}

std::int64_t ChatChannels::seen(RoleKey role, const ChatChannel& channel) {
    SQLite::Statement query(_store.db(),
                            "SELECT number FROM chat_seen WHERE account = ? AND zone = ? AND type = ? AND place = ?");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    query.bind(3, channel.type);
    query.bind(4, placeOf(channel));
    return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

void ChatChannels::markSeen(RoleKey role, const ChatChannel& channel, std::int64_t number) {
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO chat_seen (account, zone, type, place, number) "
                             "VALUES (?, ?, ?, ?, ?)");
    update.bind(1, role.account);
    update.bind(2, role.zone);
    update.bind(3, channel.type);
    update.bind(4, placeOf(channel));
    update.bind(5, number);
    update.exec();
}

}  // namespace standin
