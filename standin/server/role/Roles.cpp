#include "standin/server/role/Roles.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

#include "protocol/common.pb.h"
#include "standin/server/Store.h"

namespace standin {

void mergeExt(pb::ext_info& into, const pb::ext_info& later) {
    const auto* descriptor = into.GetDescriptor();
    const auto* reflection = into.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (!reflection->HasField(later, field)) continue;
        const auto& part = reflection->GetMessage(later, field);
        const bool accumulates = field->number() == pb::ext_info::kTaskInfoFieldNumber ||
                                 field->number() == pb::ext_info::kNotifyInfoFieldNumber ||
                                 field->number() == pb::ext_info::kHeroInfoFieldNumber;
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
    query.bind(1, key.account);
    query.bind(2, key.zone);
    if (!query.executeStep()) return std::nullopt;
    Role role;
    role.key = key;
    const SQLite::Column snapshot = query.getColumn(0);
    if (!role.snapshot.ParsePartialFromArray(snapshot.getBlob(), snapshot.getBytes()))
        throw std::runtime_error("the stored role is damaged");
    role.state = nlohmann::json::parse(query.getColumn(1).getString(), nullptr, false);
    if (!role.state.is_object()) throw std::runtime_error("the stored role's state is damaged");
    return role;
}

void Roles::save(const Role& role) {
    std::string snapshot;
    role.snapshot.SerializePartialToString(&snapshot);
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO roles (account, zone, snapshot, state) VALUES (?, ?, ?, ?)");
    update.bind(1, role.key.account);
    update.bind(2, role.key.zone);
    update.bind(3, snapshot.data(), static_cast<int>(snapshot.size()));
    update.bind(4, role.state.dump());
    update.exec();
}

std::vector<RoleKey> Roles::inZone(int zone) {
    SQLite::Statement query(_store.db(), "SELECT account FROM roles WHERE zone = ? ORDER BY account");
    query.bind(1, zone);
    std::vector<RoleKey> keys;
    while (query.executeStep())
        keys.push_back({query.getColumn(0).getInt64(), zone});
    return keys;
}

void Roles::attach(RoleKey key, const pb::ext_info& ext) {
    std::string bytes;
    ext.SerializePartialToString(&bytes);
    SQLite::Statement insert(_store.db(), "INSERT INTO pending_ext (account, zone, ext) VALUES (?, ?, ?)");
    insert.bind(1, key.account);
    insert.bind(2, key.zone);
    insert.bind(3, bytes.data(), static_cast<int>(bytes.size()));
    insert.exec();
}

pb::ext_info Roles::takePending(RoleKey key) {
    pb::ext_info merged;
    SQLite::Statement query(_store.db(), "SELECT ext FROM pending_ext WHERE account = ? AND zone = ? ORDER BY id");
    query.bind(1, key.account);
    query.bind(2, key.zone);
    while (query.executeStep()) {
        const SQLite::Column column = query.getColumn(0);
        pb::ext_info one;
        if (one.ParsePartialFromArray(column.getBlob(), column.getBytes())) mergeExt(merged, one);
    }
    SQLite::Statement forget(_store.db(), "DELETE FROM pending_ext WHERE account = ? AND zone = ?");
    forget.bind(1, key.account);
    forget.bind(2, key.zone);
    forget.exec();
    return merged;
}

}  // namespace standin
