#pragma once
// What the tables of the server's state share to read and write their rows: values bound to a statement's
// parameters in order and read from a row's columns in order, the rows of a query read one way, and a statement
// that changes the state run at once.
//
//   GuildMember memberOfRow(SQLite::Statement& row) {      // a role key reads and binds its account and zone
//       GuildMember member;
//       sql::readAll(row, member.guildId, member.role, member.post, ...);
//       return member;
//   }
//   return sql::firstRow(db, "SELECT ... FROM guild_members WHERE account = ? AND zone = ?", memberOfRow, role);
//   sql::change(db, "DELETE FROM guild_skills WHERE guild_id = ?", guildId);
//
// A table binds a record of its own by a bindNext (statement, at, record) in namespace standin, found by the
// record's type.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "standin/server/role/Role.h"

namespace standin::sql {

// Binds one value at the next parameter: a role key takes two, its account and its zone; a flag binds 0 or 1.
inline void bindNext(SQLite::Statement& statement, int& at, RoleKey role) {
    statement.bind(at++, role.account);
    statement.bind(at++, role.zone);
}
inline void bindNext(SQLite::Statement& statement, int& at, bool flag) {
    statement.bind(at++, flag ? 1 : 0);
}
// Bytes that bind as a blob, not as text: a record's serialised message.
struct Blob {
    const std::string& bytes;
};
inline void bindNext(SQLite::Statement& statement, int& at, const Blob& blob) {
    statement.bind(at++, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
}
template <class Value>
void bindNext(SQLite::Statement& statement, int& at, const Value& value) {
    statement.bind(at++, value);
}

// Binds the values to the statement's parameters in order, from the first.
template <class... Values>
SQLite::Statement& bindAll(SQLite::Statement& statement, const Values&... values) {
    [[maybe_unused]] int at = 1;  // a statement may have no parameters
    (bindNext(statement, at, values), ...);
    return statement;
}

// The role key of two columns from `first` on: the account, then the zone.
inline RoleKey roleAt(SQLite::Statement& row, int first) {
    return {row.getColumn(first).getInt64(), row.getColumn(first + 1).getInt()};
}

// Reads the column at `at` into the value and moves on, as bindNext binds: a role key reads two columns, a flag
// is set by any value but 0.
inline void readNext(SQLite::Statement& row, int& at, int& value) {
    value = row.getColumn(at++).getInt();
}
inline void readNext(SQLite::Statement& row, int& at, std::int64_t& value) {
    value = row.getColumn(at++).getInt64();
}
inline void readNext(SQLite::Statement& row, int& at, double& value) {
    value = row.getColumn(at++).getDouble();
}
inline void readNext(SQLite::Statement& row, int& at, bool& flag) {
    flag = row.getColumn(at++).getInt() != 0;
}
inline void readNext(SQLite::Statement& row, int& at, std::string& text) {
    text = row.getColumn(at++).getString();
}
inline void readNext(SQLite::Statement& row, int& at, RoleKey& role) {
    role = roleAt(row, at);
    at += 2;
}

// Parses the blob of the column into the message; false when its bytes are not one.
template <class Message>
bool parseBlob(const SQLite::Column& column, Message& message) {
    return message.ParsePartialFromArray(column.getBlob(), column.getBytes());
}

// Reads the row's columns, from the first, into the values in order.
template <class... Values>
void readAll(SQLite::Statement& row, Values&... values) {
    int at = 0;
    (readNext(row, at, values), ...);
}

// Every row of the query, each read by `read`, in the query's order.
template <class Read>
auto rowsOf(SQLite::Statement& query, Read read) {
    std::vector<std::decay_t<decltype(read(query))>> rows;
    while (query.executeStep())
        rows.push_back(read(query));
    return rows;
}

// The query's first row, read by `read`; nothing when it has none.
template <class Read>
auto firstRow(SQLite::Statement& query, Read read) -> std::optional<std::decay_t<decltype(read(query))>> {
    if (!query.executeStep()) return std::nullopt;
    return read(query);
}

// Every row of the query text with the values bound, each read by `read`, in the query's order.
template <class Read, class... Values>
auto rowsOf(SQLite::Database& db, const std::string& text, Read read, const Values&... values) {
    SQLite::Statement query(db, text);
    return rowsOf(bindAll(query, values...), read);
}

// The first row of the query text with the values bound, read by `read`; nothing when it has none.
template <class Read, class... Values>
auto firstRow(SQLite::Database& db, const std::string& text, Read read, const Values&... values) {
    SQLite::Statement query(db, text);
    return firstRow(bindAll(query, values...), read);
}

// Runs a statement that changes the state, with the values bound: the number of rows that it changed.
template <class... Values>
int change(SQLite::Database& db, const std::string& text, const Values&... values) {
    SQLite::Statement statement(db, text);
    bindAll(statement, values...);
    return statement.exec();
}

}  // namespace standin::sql
