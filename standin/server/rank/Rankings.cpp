/*
 * Keeps scores in one SQLite table, a row per board, zone and account. Ranks are not stored:
 * entryOf counts the rows ahead, while top numbers its sorted rows. Both order by score, then
 * time, then account, so they agree on a role's rank only while the two queries keep the same
 * order.
 */
#include "standin/server/rank/Rankings.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

Rankings::Rankings(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS rankings (board TEXT NOT NULL, zone INTEGER NOT NULL, account INTEGER NOT NULL, "
        "score INTEGER NOT NULL, reached_at INTEGER NOT NULL, PRIMARY KEY (board, zone, account))");
}

// Replaces even a higher score, and takes the new time even when the score is unchanged, which can
// drop the role behind others with that score.
void Rankings::set(std::string_view board, RoleKey role, std::int64_t score, std::int64_t at) {
    sql::change(_store.db(),
                "INSERT OR REPLACE INTO rankings (board, zone, account, score, reached_at) VALUES (?, ?, ?, ?, ?)",
                std::string(board), role.zone, role.account, score, at);
}

bool Rankings::raise(std::string_view board, RoleKey role, std::int64_t score, std::int64_t at) {
    const auto kept = entryOf(board, role);
    // An equal score is refused too, so the role keeps its earlier time and its place among ties.
    if (kept && kept->score >= score) return false;
    set(board, role, score, at);
    return true;
}

std::optional<RankingEntry> Rankings::entryOf(std::string_view board, RoleKey role) {
    // The subquery counts the rows ahead of the role's own. With scores 90, 80 and 80, the later
    // 80 has two ahead and gets rank 3.
    SQLite::Statement query(
        _store.db(),
        "SELECT r.score, r.reached_at, (SELECT COUNT(*) FROM rankings o WHERE o.board = r.board AND o.zone = r.zone "
        "AND (o.score > r.score OR (o.score = r.score AND (o.reached_at < r.reached_at OR (o.reached_at = "
        "r.reached_at AND o.account < r.account))))) FROM rankings r WHERE r.board = ? AND r.zone = ? AND "
        "r.account = ?");
    return sql::firstRow(sql::bindAll(query, std::string(board), role.zone, role.account), [&](SQLite::Statement& row) {
        RankingEntry entry{role};
        int above = 0;
        sql::readAll(row, entry.score, entry.at, above);
        entry.rank = above + 1;
        return entry;
    });
}

std::vector<RankingEntry> Rankings::top(std::string_view board, int zone, int count) {
    auto entries = sql::rowsOf(
        _store.db(),
        "SELECT account, score, reached_at FROM rankings WHERE board = ? AND zone = ? ORDER BY score DESC, "
        "reached_at, account LIMIT ?",
        [&](SQLite::Statement& row) {
            RankingEntry entry{{0, zone}};
            sql::readAll(row, entry.role.account, entry.score, entry.at);
            return entry;
        },
        std::string(board), zone, count);
    // Position gives the rank because the query starts at the board's first row.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].rank = static_cast<int>(i) + 1;
    return entries;
}

void Rankings::clear(std::string_view board, int zone) {
    sql::change(_store.db(), "DELETE FROM rankings WHERE board = ? AND zone = ?", std::string(board), zone);
}

namespace {

const Handlers rankingsShared([](Registry& r) { r.shared<Rankings>(); });

}  // namespace

}  // namespace standin
