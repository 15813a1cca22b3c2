/*
 * Stores each value as a row of the table kv under scope and key together, so the same key can
 * exist in both scopes. The constructor opens the database and makes the table; each later call
 * prepares its own statement, which SQLite commits by itself, as no transaction is opened here.
 */
#include "bridge/store/KeyValueStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace bridge {

namespace {

// These numbers are written into the file: changing one would cut existing rows off from their
// scope.
int scopeId(KeyValueStore::Scope scope) {
    return scope == KeyValueStore::Scope::Device ? 0 : 1;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) {
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    // SQLite creates the file but not the folders above it.
    if (!file.empty() && file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _db = std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    _db->exec("PRAGMA journal_mode=WAL");
    // In WAL mode, FULL syncs the log at each commit; with NORMAL a power cut could undo the last
    // ones.
    _db->exec("PRAGMA synchronous=FULL");
    _db->exec(
        "CREATE TABLE IF NOT EXISTS kv (scope INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
        "PRIMARY KEY (scope, key))");
}

KeyValueStore::~KeyValueStore() = default;

std::optional<std::string> KeyValueStore::get(Scope scope, std::string_view key) const {
    SQLite::Statement query(*_db, "SELECT value FROM kv WHERE scope = ? AND key = ?");
    query.bind(1, scopeId(scope));
    query.bind(2, std::string(key));
    // No row means an absent key; a stored empty text comes back as an empty string.
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

void KeyValueStore::set(Scope scope, std::string_view key, std::string_view value) {
    SQLite::Statement update(*_db, "INSERT OR REPLACE INTO kv (scope, key, value) VALUES (?, ?, ?)");
    update.bind(1, scopeId(scope));
    update.bind(2, std::string(key));
    update.bind(3, std::string(value));
    update.exec();
}

void KeyValueStore::remove(Scope scope, std::string_view key) {
    SQLite::Statement erase(*_db, "DELETE FROM kv WHERE scope = ? AND key = ?");
    erase.bind(1, scopeId(scope));
    erase.bind(2, std::string(key));
    erase.exec();
}

}  // namespace bridge
