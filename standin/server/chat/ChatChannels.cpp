/*
 * Keeps chat lines and each role's read position in two SQLite tables, both addressed by channel
 * type and place. The row number that say gives a line links them: lines filters by it and
 * markSeen stores it. A poll reads seen, passes it to lines, then marks the last number it got.
 */
#include "standin/server/chat/ChatChannels.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/role/Roles.h"

namespace standin {

namespace {

// A channel is stored under its type and one place: the zone of the world channel, the guild of a guild's.
int placeOf(const ChatChannel& channel) {
    // Every type but the guild's goes by zone. Zone 5 and guild 5 share a place, so queries must
    // match the type as well.
    return channel.type == channel::kGuild ? channel.guildId : channel.zone;
}

}  // namespace

ChatChannels::ChatChannels(Store& store, Roles& roles, Guilds& guilds) : _store(store), _roles(roles), _guilds(guilds) {
    auto& db = _store.db();
    // AUTOINCREMENT never gives a number twice, even after deletions, so a stored read position
    // cannot run ahead of new lines.
    db.exec(
        "CREATE TABLE IF NOT EXISTS chat_lines (number INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, "
        "place INTEGER NOT NULL, line BLOB NOT NULL)");
    // The column order serves the queries below: type and place are matched exactly, then number
    // is walked from the newest without sorting.
    db.exec("CREATE INDEX IF NOT EXISTS chat_lines_by_channel ON chat_lines (type, place, number)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS chat_seen (account INTEGER NOT NULL, zone INTEGER NOT NULL, type INTEGER NOT "
        "NULL, place INTEGER NOT NULL, number INTEGER NOT NULL, PRIMARY KEY (account, zone, type, place))");
}

std::int64_t ChatChannels::say(const ChatChannel& channel, const pb::chat_msg_info& line) {
    const std::string bytes = line.SerializePartialAsString();
    sql::change(_store.db(), "INSERT INTO chat_lines (type, place, line) VALUES (?, ?, ?)", channel.type,
                placeOf(channel), sql::Blob{bytes});
    const std::int64_t number = _store.db().getLastInsertRowid();
    // Skips the newest kKeptLines and takes the next: with 201 lines it finds the oldest, and the
    // delete leaves 200. A channel with no more than 200 gives nothing, and nothing is deleted.
    const auto oldest = sql::firstRow(
        _store.db(), "SELECT number FROM chat_lines WHERE type = ? AND place = ? ORDER BY number DESC LIMIT 1 OFFSET ?",
        [](SQLite::Statement& row) { return row.getColumn(0).getInt64(); }, channel.type, placeOf(channel), kKeptLines);
    if (oldest)
        sql::change(_store.db(), "DELETE FROM chat_lines WHERE type = ? AND place = ? AND number <= ?", channel.type,
                    placeOf(channel), *oldest);
    return number;
}

std::vector<ChatLine> ChatChannels::lines(const ChatChannel& channel, std::int64_t after, int count) {
    auto lines = sql::rowsOf(
        _store.db(),
        "SELECT number, line FROM chat_lines WHERE type = ? AND place = ? AND number > ? ORDER BY number DESC LIMIT ?",
        [](SQLite::Statement& row) {
            ChatLine line;
            line.number = row.getColumn(0).getInt64();
            sql::parseBlob(row.getColumn(1), line.line);
            return line;
        },
        channel.type, placeOf(channel), after, count);
    std::reverse(lines.begin(), lines.end());
    return lines;
}

// The speaker is among these keys; sayAndTell skips it.
std::vector<RoleKey> ChatChannels::listeners(const ChatChannel& channel) {
    if (channel.type == channel::kGuild) return _guilds.memberKeys(channel.guildId);
    return _roles.inZone(channel.zone);
}

// The role fills two placeholders, account and zone. Numbers start at 1, so 0 for an unread
// channel lets every kept line through.
std::int64_t ChatChannels::seen(RoleKey role, const ChatChannel& channel) {
    return sql::firstRow(
               _store.db(), "SELECT number FROM chat_seen WHERE account = ? AND zone = ? AND type = ? AND place = ?",
               [](SQLite::Statement& row) { return row.getColumn(0).getInt64(); }, role, channel.type, placeOf(channel))
        .value_or(0);
}

// Stores the number as given, even a lower one; sendLines passes the larger of old and new so that
// the position never moves back.
void ChatChannels::markSeen(RoleKey role, const ChatChannel& channel, std::int64_t number) {
    sql::change(_store.db(),
                "INSERT OR REPLACE INTO chat_seen (account, zone, type, place, number) VALUES (?, ?, ?, ?, ?)", role,
                channel.type, placeOf(channel), number);
}

namespace {

const Handlers chatChannelsShared([](Registry& r) {
    r.shared<ChatChannels>(
        [](Core& core) { return std::make_unique<ChatChannels>(core.store, core.roles, core.shared<Guilds>()); });
});

}  // namespace

}  // namespace standin
