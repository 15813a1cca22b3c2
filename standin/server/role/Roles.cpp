/*
 * Stores roles and their queued changes in two SQLite tables. A role is one row per account and
 * zone, with the snapshot as protobuf bytes and the state as JSON text. Queued changes are
 * separate rows, which takePending folds into one message with mergeExt and then deletes.
 */
#include "standin/server/role/Roles.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

#include "protocol/common.pb.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

// Walks the fields by reflection, so a new kind of change needs no code here unless it
// accumulates. Every field of ext_info must be a single message, since GetMessage accepts nothing
// else.
void mergeExt(pb::ext_info& into, const pb::ext_info& later) {
    const auto* descriptor = into.GetDescriptor();
    const auto* reflection = into.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        // A part that the later change lacks leaves the earlier one standing.
        if (!reflection->HasField(later, field)) continue;
        const auto& part = reflection->GetMessage(later, field);
        const bool accumulates = field->number() == pb::ext_info::kTaskInfoFieldNumber ||
                                 field->number() == pb::ext_info::kNotifyInfoFieldNumber ||
                                 field->number() == pb::ext_info::kHeroInfoFieldNumber;
        // MergeFrom appends repeated entries to those already there, while CopyFrom clears the
        // target first. Merging a whole state would list its entries twice.
        if (accumulates)
            reflection->MutableMessage(&into, field)->MergeFrom(part);
        else
            reflection->MutableMessage(&into, field)->CopyFrom(part);
    }
}

Roles::Roles(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS roles (account INTEGER NOT NULL, zone INTEGER NOT NULL, snapshot BLOB NOT NULL, "
        "state TEXT NOT NULL, PRIMARY KEY (account, zone))");
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS pending_ext (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, "
        "zone INTEGER NOT NULL, ext BLOB NOT NULL)");
}

std::optional<Role> Roles::load(RoleKey key) {
    SQLite::Statement query(_store.db(), "SELECT snapshot, state FROM roles WHERE account = ? AND zone = ?");
    // No row means that the role does not exist; a row that cannot be read throws instead, so the
    // two cases stay distinct for the caller.
    if (!sql::bindAll(query, key).executeStep()) return std::nullopt;
    Role role;
    role.key = key;
    if (!sql::parseBlob(query.getColumn(0), role.snapshot)) throw std::runtime_error("the stored role is damaged");
    // With exceptions off, bad JSON yields a discarded value, which is not an object, so the next
    // check catches it as well.
    role.state = nlohmann::json::parse(query.getColumn(1).getString(), nullptr, false);
    if (!role.state.is_object()) throw std::runtime_error("the stored role's state is damaged");
    return role;
}

void Roles::save(const Role& role) {
    std::string snapshot;
    // The partial form skips the check for required fields, so a snapshot that leaves some unset
    // can still be stored.
    role.snapshot.SerializePartialToString(&snapshot);
    // The primary key is account and zone, so saving again replaces the role's row.
    sql::change(_store.db(), "INSERT OR REPLACE INTO roles (account, zone, snapshot, state) VALUES (?, ?, ?, ?)",
                role.key, sql::Blob{snapshot}, role.state.dump());
}

std::vector<RoleKey> Roles::inZone(int zone) {
    return sql::rowsOf(
        _store.db(), "SELECT account FROM roles WHERE zone = ? ORDER BY account",
        [&](SQLite::Statement& row) {
            return RoleKey{row.getColumn(0).getInt64(), zone};
        },
        zone);
}

void Roles::attach(RoleKey key, const pb::ext_info& ext) {
    std::string bytes;
    ext.SerializePartialToString(&bytes);
    sql::change(_store.db(), "INSERT INTO pending_ext (account, zone, ext) VALUES (?, ?, ?)", key, sql::Blob{bytes});
}

pb::ext_info Roles::takePending(RoleKey key) {
    pb::ext_info merged;
    // Ids grow with each insert, so this order is the order of queuing, on which mergeExt depends
    // to let the later state win.
    SQLite::Statement query(_store.db(), "SELECT ext FROM pending_ext WHERE account = ? AND zone = ? ORDER BY id");
    sql::bindAll(query, key);
    while (query.executeStep()) {
        pb::ext_info one;
        // A row that does not parse adds nothing to the result and is deleted with the rest.
        if (sql::parseBlob(query.getColumn(0), one)) mergeExt(merged, one);
    }
    sql::change(_store.db(), "DELETE FROM pending_ext WHERE account = ? AND zone = ?", key);
    return merged;
}

}  // namespace standin
