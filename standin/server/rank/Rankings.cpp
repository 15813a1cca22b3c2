#include "standin/server/rank/Rankings.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Store.h"

namespace standin {

Rankings::Rankings(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS rankings (board TEXT NOT NULL, zone INTEGER NOT NULL, account INTEGER NOT NULL, "
        "score INTEGER NOT NULL, reached_at INTEGER NOT NULL, PRIMARY KEY (board, zone, account))");
}

void Rankings::set(std::string_view board, RoleKey role, std::int64_t score, std::int64_t at) {
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO rankings (board, zone, account, score, reached_at) "
                             "VALUES (?, ?, ?, ?, ?)");
    update.bind(1, std::string(board));
    update.bind(2, role.zone);
    update.bind(3, role.account);
    update.bind(4, score);
    update.bind(5, at);
    update.exec();
}

bool Rankings::raise(std::string_view board, RoleKey role, std::int64_t score, std::int64_t at) {
    const auto kept = entryOf(board, role);
    if (kept && kept->score >= score) return false;
    set(board, role, score, at);
    return true;
}

std::optional<RankingEntry> Rankings::entryOf(std::string_view board, RoleKey role) {
    SQLite::Statement query(
        _store.db(),
        "SELECT r.score, r.reached_at, (SELECT COUNT(*) FROM rankings o WHERE o.board = r.board AND o.zone = r.zone "
        "AND (o.score > r.score OR (o.score = r.score AND (o.reached_at < r.reached_at OR (o.reached_at = "
        "r.reached_at AND o.account < r.account))))) FROM rankings r WHERE r.board = ? AND r.zone = ? AND "
        "r.account = ?");
    query.bind(1, std::string(board));
    query.bind(2, role.zone);
    query.bind(3, role.account);
    if (!query.executeStep()) return std::nullopt;
    return RankingEntry{role, query.getColumn(0).getInt64(), query.getColumn(1).getInt64(),
                        query.getColumn(2).getInt() + 1};
}

std::vector<RankingEntry> Rankings::top(std::string_view board, int zone, int count) {
    SQLite::Statement query(_store.db(),
                            "SELECT account, score, reached_at FROM rankings WHERE board = ? AND zone = ? "
                            "ORDER BY score DESC, reached_at, account LIMIT ?");
    query.bind(1, std::string(board));
    query.bind(2, zone);
    query.bind(3, count);
    std::vector<RankingEntry> entries;
    while (query.executeStep()) {
        entries.push_back({{query.getColumn(0).getInt64(), zone},
                           query.getColumn(1).getInt64(),
                           query.getColumn(2).getInt64(),
                           static_cast<int>(entries.size()) + 1});
    }
    return entries;
}

void Rankings::clear(std::string_view board, int zone) {
    SQLite::Statement forget(_store.db(), "DELETE FROM rankings WHERE board = ? AND zone = ?");
    forget.bind(1, std::string(board));
    forget.bind(2, zone);
    forget.exec();
}

}  // namespace standin
