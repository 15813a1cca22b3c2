#include "standin/server/arena/ArenaLadder.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

#include "standin/server/Store.h"
#include "standin/server/players/MadeUpPlayers.h"

namespace standin {

namespace {

constexpr int kFirstMadeUp = 900001;

LadderPlace placeOfRow(SQLite::Statement& query, int zone) {
    return {{query.getColumn(0).getInt64(), zone}, query.getColumn(1).getInt(), query.getColumn(2).getInt()};
}

}  // namespace

ArenaLadder::ArenaLadder(Store& store) : _store(store) {
    auto& db = _store.db();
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
    seeded.bind(1, zone);
    if (seeded.executeStep()) {
        topUp(zone);
        return;
    }
    SQLite::Statement mark(_store.db(), "INSERT INTO arena_seeded (zone) VALUES (?)");
    mark.bind(1, zone);
    mark.exec();
    for (const auto& seed : madeUpSeeds())
        put({{seed.player.uin, zone}, seed.rank, seed.rank});
}

// A ladder seeded before the made-up crowd grew takes in those it lacks, each at its first rank while nobody
// holds that rank; real roles keep their places.
void ArenaLadder::topUp(int zone) {
    SQLite::Statement count(_store.db(), "SELECT COUNT(*) FROM arena_ladder WHERE zone = ? AND account >= ?");
    count.bind(1, zone);
    count.bind(2, kFirstMadeUp);
    count.executeStep();
    if (count.getColumn(0).getInt() >= static_cast<int>(madeUpSeeds().size())) return;
    for (const auto& seed : madeUpSeeds()) {
        SQLite::Statement held(_store.db(), "SELECT 1 FROM arena_ladder WHERE zone = ? AND (rank = ? OR account = ?)");
        held.bind(1, zone);
        held.bind(2, seed.rank);
        held.bind(3, seed.player.uin);
        if (!held.executeStep()) put({{seed.player.uin, zone}, seed.rank, seed.rank});
    }
}

void ArenaLadder::put(const LadderPlace& place) {
    SQLite::Statement insert(_store.db(),
                             "INSERT OR REPLACE INTO arena_ladder (zone, rank, account, best) VALUES (?, ?, ?, ?)");
    insert.bind(1, place.role.zone);
    insert.bind(2, place.rank);
    insert.bind(3, place.role.account);
    insert.bind(4, place.best);
    insert.exec();
}

std::optional<LadderPlace> ArenaLadder::placeOf(RoleKey role) {
    seed(role.zone);
    SQLite::Statement query(_store.db(), "SELECT account, rank, best FROM arena_ladder WHERE zone = ? AND account = ?");
    query.bind(1, role.zone);
    query.bind(2, role.account);
    if (!query.executeStep()) return std::nullopt;
    return placeOfRow(query, role.zone);
}

LadderPlace ArenaLadder::enter(RoleKey role) {
    if (auto place = placeOf(role)) return *place;
    SQLite::Statement last(_store.db(), "SELECT COALESCE(MAX(rank), 0) FROM arena_ladder WHERE zone = ?");
    last.bind(1, role.zone);
    last.executeStep();
    const int rank = last.getColumn(0).getInt() + 1;
    const LadderPlace place{role, rank, rank};
    put(place);
    return place;
}

std::optional<LadderPlace> ArenaLadder::at(int zone, int rank) {
    seed(zone);
    SQLite::Statement query(_store.db(), "SELECT account, rank, best FROM arena_ladder WHERE zone = ? AND rank = ?");
    query.bind(1, zone);
    query.bind(2, rank);
    if (!query.executeStep()) return std::nullopt;
    return placeOfRow(query, zone);
}

std::vector<LadderPlace> ArenaLadder::top(int zone, int count) {
    seed(zone);
    SQLite::Statement query(_store.db(),
                            "SELECT account, rank, best FROM arena_ladder WHERE zone = ? ORDER BY rank LIMIT ?");
    query.bind(1, zone);
    query.bind(2, count);
    std::vector<LadderPlace> places;
    while (query.executeStep())
        places.push_back(placeOfRow(query, zone));
    return places;
}

int ArenaLadder::swapAfterWin(RoleKey winner, RoleKey loser) {
    if (winner.zone != loser.zone) throw std::logic_error("an arena challenge across zones");
    auto won = placeOf(winner);
    auto lost = placeOf(loser);
    if (!won || !lost || lost->rank >= won->rank) return 0;
    const int risen = won->rank - lost->rank;
    std::swap(won->rank, lost->rank);
    won->best = std::min(won->best, won->rank);
    // Each rank is held once: the loser's old row goes before the winner takes its rank.
    SQLite::Statement clear(_store.db(), "DELETE FROM arena_ladder WHERE zone = ? AND account IN (?, ?)");
    clear.bind(1, winner.zone);
    clear.bind(2, winner.account);
    clear.bind(3, loser.account);
    clear.exec();
    put(*won);
    put(*lost);
    return risen;
}

std::vector<pb::arena_combat_info> ArenaLadder::battles(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT battle FROM arena_battles WHERE account = ? AND zone = ? ORDER BY id DESC");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    std::vector<pb::arena_combat_info> battles;
    while (query.executeStep()) {
        const SQLite::Column column = query.getColumn(0);
        pb::arena_combat_info battle;
        if (battle.ParsePartialFromArray(column.getBlob(), column.getBytes())) battles.push_back(std::move(battle));
    }
    return battles;
}

void ArenaLadder::addBattle(RoleKey role, const pb::arena_combat_info& battle) {
    const std::string bytes = battle.SerializePartialAsString();
    SQLite::Statement insert(_store.db(), "INSERT INTO arena_battles (account, zone, battle) VALUES (?, ?, ?)");
    insert.bind(1, role.account);
    insert.bind(2, role.zone);
    insert.bind(3, bytes.data(), static_cast<int>(bytes.size()));
    insert.exec();
}

}  // namespace standin
