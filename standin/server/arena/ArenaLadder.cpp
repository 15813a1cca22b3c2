/*
 * Keeps each zone's ranking and its roles' battle records in the store's SQLite tables. Lookups by
 * role, by rank or from the top first pass through seed, which fills a new zone with made-up
 * players or tops up one already seeded. Entering adds a role below the last rank, and a won
 * challenge exchanges two ranks; both write through put. Battles are kept apart from the ranking
 * and need no seeding.
 */
#include "standin/server/arena/ArenaLadder.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"
#include "standin/server/players/MadeUpPlayers.h"

namespace standin {

namespace {

// Accounts from this number up are counted as made-up players by topUp.
constexpr int kFirstMadeUp = 900001;

// Expects the columns account, rank, best in that order; the zone comes from the caller because
// the queries don't select it.
LadderPlace placeOfRow(SQLite::Statement& query, int zone) {
    return {{query.getColumn(0).getInt64(), zone}, query.getColumn(1).getInt(), query.getColumn(2).getInt()};
}

}  // namespace

ArenaLadder::ArenaLadder(Store& store) : _store(store) {
    auto& db = _store.db();
    // Within a zone the two keys allow one role per rank and one rank per role.
    db.exec(
        "CREATE TABLE IF NOT EXISTS arena_ladder (zone INTEGER NOT NULL, rank INTEGER NOT NULL, account INTEGER NOT "
        "NULL, best INTEGER NOT NULL, PRIMARY KEY (zone, rank), UNIQUE (zone, account))");
    db.exec("CREATE TABLE IF NOT EXISTS arena_seeded (zone INTEGER PRIMARY KEY)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS arena_battles (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, "
        "zone INTEGER NOT NULL, battle BLOB NOT NULL)");
}

void ArenaLadder::seed(int zone) {
    SQLite::Statement seeded(_store.db(), "SELECT 1 FROM arena_seeded WHERE zone = ?");
    if (sql::bindAll(seeded, zone).executeStep()) {
        topUp(zone);
        return;
    }
    // The mark limits the full seeding to once per zone. Repeating it would put made-up players
    // back at their first ranks and, through put's REPLACE, delete the roles now holding them.
    sql::change(_store.db(), "INSERT INTO arena_seeded (zone) VALUES (?)", zone);
    for (const auto& seed : madeUpSeeds())
        put({{seed.player.uin, zone}, seed.rank, seed.rank});
}

// A ladder seeded before the made-up crowd grew takes in those it lacks, each at its first rank while nobody
// holds that rank; real roles keep their places.
void ArenaLadder::topUp(int zone) {
    SQLite::Statement count(_store.db(), "SELECT COUNT(*) FROM arena_ladder WHERE zone = ? AND account >= ?");
    sql::bindAll(count, zone, kFirstMadeUp).executeStep();
    if (count.getColumn(0).getInt() >= static_cast<int>(madeUpSeeds().size())) return;
    for (const auto& seed : madeUpSeeds()) {
        SQLite::Statement held(_store.db(), "SELECT 1 FROM arena_ladder WHERE zone = ? AND (rank = ? OR account = ?)");
        if (!sql::bindAll(held, zone, seed.rank, seed.player.uin).executeStep())
            put({{seed.player.uin, zone}, seed.rank, seed.rank});
    }
}

// REPLACE deletes a row that clashes on either key: the rank's previous holder and the role's own
// row at another rank.
void ArenaLadder::put(const LadderPlace& place) {
    sql::change(_store.db(), "INSERT OR REPLACE INTO arena_ladder (zone, rank, account, best) VALUES (?, ?, ?, ?)",
                place.role.zone, place.rank, place.role.account, place.best);
}

std::optional<LadderPlace> ArenaLadder::placeOf(RoleKey role) {
    seed(role.zone);
    return sql::firstRow(
        _store.db(), "SELECT account, rank, best FROM arena_ladder WHERE zone = ? AND account = ?",
        [&](SQLite::Statement& row) { return placeOfRow(row, role.zone); }, role.zone, role.account);
}

LadderPlace ArenaLadder::enter(RoleKey role) {
    if (auto place = placeOf(role)) return *place;
    // MAX over no rows is NULL, so COALESCE makes the first role of an empty ladder rank 1; with
    // 50 as the last rank, the newcomer gets 51, also as its best.
    SQLite::Statement last(_store.db(), "SELECT COALESCE(MAX(rank), 0) FROM arena_ladder WHERE zone = ?");
    sql::bindAll(last, role.zone).executeStep();
    const int rank = last.getColumn(0).getInt() + 1;
    const LadderPlace place{role, rank, rank};
    put(place);
    return place;
}

std::optional<LadderPlace> ArenaLadder::at(int zone, int rank) {
    seed(zone);
    return sql::firstRow(
        _store.db(), "SELECT account, rank, best FROM arena_ladder WHERE zone = ? AND rank = ?",
        [&](SQLite::Statement& row) { return placeOfRow(row, zone); }, zone, rank);
}

std::vector<LadderPlace> ArenaLadder::top(int zone, int count) {
    seed(zone);
    return sql::rowsOf(
        _store.db(), "SELECT account, rank, best FROM arena_ladder WHERE zone = ? ORDER BY rank LIMIT ?",
        [&](SQLite::Statement& row) { return placeOfRow(row, zone); }, zone, count);
}

int ArenaLadder::swapAfterWin(RoleKey winner, RoleKey loser) {
    if (winner.zone != loser.zone) throw std::logic_error("an arena challenge across zones");
    auto won = placeOf(winner);
    auto lost = placeOf(loser);
    // Rank 1 is the top, so a loser with the larger number already stands below the winner and
    // nothing moves.
    if (!won || !lost || lost->rank >= won->rank) return 0;
    const int risen = won->rank - lost->rank;
    std::swap(won->rank, lost->rank);
    // With the winner at 12 (best 10) and the loser at 5, risen is 7, the ranks become 5 and 12,
    // and the winner's best becomes 5. The loser's best stays, as its rank only worsened.
    won->best = std::min(won->best, won->rank);
    // Each rank is held once: the loser's old row goes before the winner takes its rank.
    sql::change(_store.db(), "DELETE FROM arena_ladder WHERE zone = ? AND account IN (?, ?)", winner.zone,
                winner.account, loser.account);
    put(*won);
    put(*lost);
    return risen;
}

// Newest first, so a caller that stops early keeps the latest battles; a row that doesn't parse is
// skipped.
std::vector<pb::arena_combat_info> ArenaLadder::battles(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT battle FROM arena_battles WHERE account = ? AND zone = ? ORDER BY id DESC");
    sql::bindAll(query, role);
    std::vector<pb::arena_combat_info> battles;
    while (query.executeStep()) {
        pb::arena_combat_info battle;
        if (sql::parseBlob(query.getColumn(0), battle)) battles.push_back(std::move(battle));
    }
    return battles;
}

void ArenaLadder::addBattle(RoleKey role, const pb::arena_combat_info& battle) {
    const std::string bytes = battle.SerializePartialAsString();
    // The role fills the first two parameters, account then zone, so the column list must keep
    // that order.
    sql::change(_store.db(), "INSERT INTO arena_battles (account, zone, battle) VALUES (?, ?, ?)", role,
                sql::Blob{bytes});
}

namespace {

const Handlers arenaLadderShared([](Registry& r) { r.shared<ArenaLadder>(); });

}  // namespace

}  // namespace standin
