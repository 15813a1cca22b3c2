/*
 * Keeps uploaded battle records in one SQLite table, one row per key, and hands them back byte for
 * byte. The constructor must run first: it makes the table and then passes any settings rows of
 * the earlier form through keep, so find has a single place to look.
 */
#include "standin/server/battle/BattleRecords.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

namespace {

// The earlier form: one settings row per record, "battle-record:<key>", holding its bytes in hex and its
// lengths as JSON.
constexpr std::string_view kEarlierPrefix = "battle-record:";

// Takes lower-case hex, two digits to a byte: "4f" gives 4 << 4 | 15 = 79. A lone last digit is
// dropped, and empty text gives no bytes.
std::string fromHex(std::string_view text) {
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<char>(digit(text[i]) << 4 | digit(text[i + 1])));
    return bytes;
}

}  // namespace

BattleRecords::BattleRecords(Store& store) : _store(store) {
    auto& db = _store.db();
    db.exec(
        "CREATE TABLE IF NOT EXISTS battle_records (key TEXT PRIMARY KEY, bytes BLOB NOT NULL, size_before INTEGER "
        "NOT NULL, size_after INTEGER NOT NULL)");
    std::vector<std::pair<std::string, std::string>> earlier;
    {
        // The rows are all read into memory first, so the query is finished before the loop below
        // deletes from the table it reads.
        earlier = sql::rowsOf(
            db, "SELECT key, value FROM meta WHERE substr(key, 1, ?) = ?",
            [](SQLite::Statement& row) {
                std::pair<std::string, std::string> kept;
                sql::readAll(row, kept.first, kept.second);
                return kept;
            },
            static_cast<int>(kEarlierPrefix.size()), std::string(kEarlierPrefix));
    }
    for (const auto& [key, value] : earlier) {
        const auto kept = nlohmann::json::parse(value, nullptr, false);
        // The prefix is cut off, so "battle-record:7-3" is kept as "7-3". Parsing does not throw
        // here: malformed text gives a discarded value, which is no object.
        if (kept.is_object())
            keep(key.substr(kEarlierPrefix.size()),
                 {fromHex(kept.value("bin", std::string())), kept.value("before", 0), kept.value("after", 0)});
        // Comes after keep, so a record is stored before its old row goes. Unreadable rows are
        // deleted too and are not parsed again at the next start.
        sql::change(db, "DELETE FROM meta WHERE key = ?", key);
    }
}

// A second record under the same key replaces the first.
void BattleRecords::keep(const std::string& key, const BattleRecord& record) {
    sql::change(_store.db(),
                "INSERT OR REPLACE INTO battle_records (key, bytes, size_before, size_after) VALUES (?, ?, ?, ?)", key,
                sql::Blob{record.bytes}, record.before, record.after);
}

std::optional<BattleRecord> BattleRecords::find(const std::string& key) {
    SQLite::Statement query(_store.db(), "SELECT bytes, size_before, size_after FROM battle_records WHERE key = ?");
    query.bind(1, key);
    if (!query.executeStep()) return std::nullopt;
    const SQLite::Column bytes = query.getColumn(0);
    BattleRecord record;
    // SQLite owns the column's memory only while the statement stands on this row, hence the copy.
    // The explicit length keeps zero bytes inside the record.
    record.bytes.assign(static_cast<const char*>(bytes.getBlob()), static_cast<std::size_t>(bytes.getBytes()));
    record.before = query.getColumn(1).getInt();
    record.after = query.getColumn(2).getInt();
    return record;
}

namespace {

const Handlers battleRecordsShared([](Registry& r) { r.shared<BattleRecords>(); });

}  // namespace

}  // namespace standin
