#pragma once
// What the tables of the server's state share to read and write their rows: values bound to a statement's
// parameters in order, the rows of a query read one way, and a statement that changes the state run at once.
//
//   SQLite::Statement query(db, "SELECT ... FROM guild_members WHERE account = ? AND zone = ?");
//   return sql::firstRow(sql::bindAll(query, role), memberOfRow);   // a role key binds its account and zone
//   sql::change(db, "DELETE FROM guild_skills WHERE guild_id = ?", guildId);
//
// A table binds a record of its own by a bindNext (statement, at, record) in namespace standin, found by the
// record's type.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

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
template <class Value>
void bindNext(SQLite::Statement& statement, int& at, const Value& value) {
    statement.bind(at++, value);
}

// Binds the values to the statement's parameters in order, from the first.
template <class... Values>
SQLite::Statement& bindAll(SQLite::Statement& statement, const Values&... values) {
    int at = 1;
    (bindNext(statement, at, values), ...);
    return statement;
}

// The role key of two columns from `first` on: the account, then the zone.
inline RoleKey roleAt(SQLite::Statement& row, int first) {
    return {row.getColumn(first).getInt64(), row.getColumn(first + 1).getInt()};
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

// Runs a statement that changes the state, with the values bound.
template <class... Values>
void change(SQLite::Database& db, const std::string& text, const Values&... values) {
    SQLite::Statement statement(db, text);
    bindAll(statement, values...);
    statement.exec();
}

}  // namespace standin::sql
