/*
 * Keeps, for each pair of diff and floor, who cleared it first and who cleared it with the lowest
 * fc. The constructor creates the table, so both methods can count on it. A clear reads the kept
 * row through find, works out both holders and writes the row back whole, which means that find
 * returns both or neither.
 */
#include "standin/server/tower/TowerClearers.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

TowerClearers::TowerClearers(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS tower_clearers (diff INTEGER NOT NULL, floor INTEGER NOT NULL, first_name TEXT "
        "NOT NULL, first_fc INTEGER NOT NULL, lowest_name TEXT NOT NULL, lowest_fc INTEGER NOT NULL, PRIMARY KEY "
        "(diff, floor))");
}

TowerFloorClearers TowerClearers::find(int diff, int floor) {
    SQLite::Statement query(_store.db(),
                            "SELECT first_name, first_fc, lowest_name, lowest_fc FROM tower_clearers WHERE diff = ? "
                            "AND floor = ?");
    TowerFloorClearers found;
    if (!sql::bindAll(query, diff, floor).executeStep()) return found;
    found.first = TowerClearer{query.getColumn(0).getString(), query.getColumn(1).getInt64()};
    found.lowest = TowerClearer{query.getColumn(2).getString(), query.getColumn(3).getInt64()};
    return found;
}

void TowerClearers::cleared(int diff, int floor, const TowerClearer& by) {
    auto kept = find(diff, floor);
    const TowerClearer first = kept.first.value_or(by);
    // An equal fc leaves the earlier holder in place: against a kept 500, a clear with 500 changes
    // nothing and one with 480 takes over.
    const TowerClearer lowest = kept.lowest && kept.lowest->fc <= by.fc ? *kept.lowest : by;
    sql::change(_store.db(),
                "INSERT OR REPLACE INTO tower_clearers (diff, floor, first_name, first_fc, lowest_name, lowest_fc) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                diff, floor, first.name, first.fc, lowest.name, lowest.fc);
}

namespace {

const Handlers towerClearersShared([](Registry& r) { r.shared<TowerClearers>(); });

}  // namespace

}  // namespace standin
