#include "standin/server/rescontend/ResDungeons.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Store.h"

namespace standin {

ResDungeons::ResDungeons(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS res_dungeons (base_id INTEGER PRIMARY KEY, holder_account INTEGER NOT NULL, "
        "holder_zone INTEGER NOT NULL, level INTEGER NOT NULL, held_since INTEGER NOT NULL, produced_from INTEGER "
        "NOT NULL)");
}

HeldDungeon ResDungeons::find(int baseId) {
    SQLite::Statement query(_store.db(),
                            "SELECT holder_account, holder_zone, level, held_since, produced_from FROM res_dungeons "
                            "WHERE base_id = ?");
    query.bind(1, baseId);
    HeldDungeon dungeon{.baseId = baseId, .level = 1};
    if (!query.executeStep()) return dungeon;
    dungeon.holder = {query.getColumn(0).getInt64(), query.getColumn(1).getInt()};
    dungeon.level = query.getColumn(2).getInt();
    dungeon.heldSince = query.getColumn(3).getInt64();
    dungeon.producedFrom = query.getColumn(4).getInt64();
    return dungeon;
}

void ResDungeons::save(const HeldDungeon& dungeon) {
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO res_dungeons (base_id, holder_account, holder_zone, level, "
                             "held_since, produced_from) VALUES (?, ?, ?, ?, ?, ?)");
    update.bind(1, dungeon.baseId);
    update.bind(2, dungeon.holder.account);
    update.bind(3, dungeon.holder.zone);
    update.bind(4, dungeon.level);
    update.bind(5, dungeon.heldSince);
    update.bind(6, dungeon.producedFrom);
    update.exec();
}

}  // namespace standin
