/*
 * Keeps two tables in the store's SQLite database: one row for each stage that has been saved, and
 * a growing list of battle records filed by role and stage. Callers read a whole stage with find,
 * change it and hand it back to save, which overwrites the row. Guards travel as JSON text inside
 * that row, battles as serialized protobuf bytes. The constructor creates both tables, so the
 * other methods can count on them.
 */
#include "standin/server/rescontend/ResDungeons.h"

#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include "standin/server/Registry.h"
#include "standin/server/Store.h"

namespace standin {

namespace {

// The keys written here are the ones guardsOf reads; renaming one on one side would turn stored
// guards into default values.
std::string guardsText(const std::vector<PlacedGuard>& guards) {
    auto list = nlohmann::json::array();
    for (const auto& guard : guards)
        list.push_back({{"base_id", guard.baseId}, {"slot", guard.slot}, {"stars", guard.stars}});
    return list.dump();
}

std::vector<PlacedGuard> guardsOf(const std::string& text) {
    std::vector<PlacedGuard> guards;
    // Parsing runs with exceptions off: broken text gives a discarded value, which is no array, so
    // the stage reads as having no guards.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return guards;
    for (const auto& entry : list)
        guards.push_back({entry.value("base_id", 0), entry.value("slot", 0), entry.value("stars", 1)});
    return guards;
}

}  // namespace

ResDungeons::ResDungeons(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS res_dungeons (base_id INTEGER PRIMARY KEY, holder_account INTEGER NOT NULL, "
        "holder_zone INTEGER NOT NULL, level INTEGER NOT NULL, held_since INTEGER NOT NULL, produced_from INTEGER "
        "NOT NULL, guards TEXT NOT NULL DEFAULT '[]')");
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS res_dungeon_combats (number INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER "
        "NOT NULL, zone INTEGER NOT NULL, base_id INTEGER NOT NULL, combat BLOB NOT NULL)");
}

std::optional<HeldDungeon> ResDungeons::find(int baseId) {
    SQLite::Statement query(_store.db(),
                            "SELECT holder_account, holder_zone, level, held_since, produced_from, guards FROM "
                            "res_dungeons WHERE base_id = ?");
    query.bind(1, baseId);
    // base_id is the primary key, so one step finds the only row there can be.
    if (!query.executeStep()) return std::nullopt;
    HeldDungeon dungeon{.baseId = baseId};
    dungeon.holder = {query.getColumn(0).getInt64(), query.getColumn(1).getInt()};
    dungeon.level = query.getColumn(2).getInt();
    dungeon.heldSince = query.getColumn(3).getInt64();
    dungeon.producedFrom = query.getColumn(4).getInt64();
    dungeon.guards = guardsOf(query.getColumn(5).getString());
    return dungeon;
}

void ResDungeons::save(const HeldDungeon& dungeon) {
    // REPLACE drops the old row and writes a new one, so a column left out of this list would lose
    // its stored value at every save.
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO res_dungeons (base_id, holder_account, holder_zone, level, "
                             "held_since, produced_from, guards) VALUES (?, ?, ?, ?, ?, ?, ?)");
    update.bind(1, dungeon.baseId);
    update.bind(2, dungeon.holder.account);
    update.bind(3, dungeon.holder.zone);
    update.bind(4, dungeon.level);
    update.bind(5, dungeon.heldSince);
    update.bind(6, dungeon.producedFrom);
    update.bind(7, guardsText(dungeon.guards));
    update.exec();
}

void ResDungeons::addCombat(RoleKey role, const pb::res_dungeon_combat_info& combat) {
    SQLite::Statement insert(_store.db(),
                             "INSERT INTO res_dungeon_combats (account, zone, base_id, combat) VALUES (?, ?, ?, ?)");
    insert.bind(1, role.account);
    insert.bind(2, role.zone);
    insert.bind(3, static_cast<std::int64_t>(combat.dun_base_id()));
    const std::string bytes = combat.SerializeAsString();
    // The length goes along because serialized bytes may hold zeros.
    insert.bind(4, bytes.data(), static_cast<int>(bytes.size()));
    insert.exec();
}

std::vector<pb::res_dungeon_combat_info> ResDungeons::combats(RoleKey role, int baseId, int limit) {
    // number grows with each insert, so descending order puts the latest battle first.
    SQLite::Statement query(_store.db(),
                            "SELECT combat FROM res_dungeon_combats WHERE account = ? AND zone = ? AND base_id = ? "
                            "ORDER BY number DESC LIMIT ?");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    query.bind(3, baseId);
    query.bind(4, limit);
    std::vector<pb::res_dungeon_combat_info> list;
    while (query.executeStep()) {
        const auto column = query.getColumn(0);
        pb::res_dungeon_combat_info combat;
        // A record that no longer parses is skipped but still counts toward the limit, so the list
        // can be shorter than the rows allow.
        if (combat.ParseFromArray(column.getBlob(), column.getBytes())) list.push_back(std::move(combat));
    }
    return list;
}

namespace {

const Handlers resDungeonsShared([](Registry& r) { r.shared<ResDungeons>(); });

}  // namespace

}  // namespace standin
