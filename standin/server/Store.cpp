#include "standin/server/Store.h"

#include <SQLiteCpp/Statement.h>

#include <system_error>

#include "standin/server/Statements.h"

namespace standin {

namespace {

// How many of a session's latest answers are kept for repeats; the client resends only its last few packets.
constexpr std::int64_t kKeptRepliesPerSession = 64;

SQLite::Database open(const std::filesystem::path& stateDir) {
    if (stateDir.empty()) return SQLite::Database(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    std::error_code error;
    std::filesystem::create_directories(stateDir, error);
    if (error) throw std::runtime_error("cannot make the server's state folder " + stateDir.string());
    return SQLite::Database((stateDir / "state.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
}

}  // namespace

Store::Store(const std::filesystem::path& stateDir) : _db(open(stateDir)) {
    if (!stateDir.empty()) {
        // The exclusive mode keeps the file's lock from the first write to the end of the process (the system
        // drops it when the process dies), so a second server on the same folder is refused at once.
        _db.exec("PRAGMA locking_mode=EXCLUSIVE");
        try {
            _db.exec("PRAGMA journal_mode=WAL");
            _db.exec("BEGIN EXCLUSIVE");
            _db.exec("COMMIT");
        } catch (const SQLite::Exception&) {
            throw StateBusy("another stand-in server is using the state folder " + stateDir.string());
        }
        // In WAL mode a committed transaction survives the death of the process with NORMAL.
        _db.exec("PRAGMA synchronous=NORMAL");
    }
    _db.exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    _db.exec(
        "CREATE TABLE IF NOT EXISTS replies (session INTEGER NOT NULL, request INTEGER NOT NULL, "
        "command INTEGER NOT NULL, account INTEGER NOT NULL, reply_session INTEGER NOT NULL, body BLOB NOT NULL, "
        "dropped INTEGER NOT NULL, PRIMARY KEY (session, request))");
}

std::optional<std::string> Store::meta(std::string_view key) {
    return sql::firstRow(
        _db, "SELECT value FROM meta WHERE key = ?",
        [](SQLite::Statement& row) { return row.getColumn(0).getString(); }, std::string(key));
}

void Store::setMeta(std::string_view key, std::string_view value) {
    sql::change(_db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)", std::string(key), std::string(value));
}

std::optional<KeptReply> Store::keptReply(std::uint64_t session, std::uint32_t request) {
    SQLite::Statement query(
        _db, "SELECT command, account, reply_session, body, dropped FROM replies WHERE session = ? AND request = ?");
    if (!sql::bindAll(query, static_cast<std::int64_t>(session), static_cast<std::int64_t>(request)).executeStep())
        return std::nullopt;
    KeptReply reply;
    reply.command = static_cast<std::uint32_t>(query.getColumn(0).getInt64());
    reply.account = static_cast<std::uint64_t>(query.getColumn(1).getInt64());
    reply.session = static_cast<std::uint64_t>(query.getColumn(2).getInt64());
    const SQLite::Column body = query.getColumn(3);
    reply.body.assign(static_cast<const char*>(body.getBlob()), static_cast<std::size_t>(body.getBytes()));
    reply.dropped = query.getColumn(4).getInt() != 0;
    return reply;
}

void Store::keepReply(std::uint64_t session, std::uint32_t request, const KeptReply& reply) {
    sql::change(_db,
                "INSERT OR REPLACE INTO replies (session, request, command, account, reply_session, body, dropped) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                static_cast<std::int64_t>(session), static_cast<std::int64_t>(request),
                static_cast<std::int64_t>(reply.command), static_cast<std::int64_t>(reply.account),
                static_cast<std::int64_t>(reply.session), sql::Blob{reply.body}, reply.dropped);
    // Request numbers grow within a session (they wrap only after four thousand million packets).
    sql::change(_db, "DELETE FROM replies WHERE session = ? AND request < ? - ?", static_cast<std::int64_t>(session),
                static_cast<std::int64_t>(request), kKeptRepliesPerSession);
}

void Store::markDelivered(std::uint64_t session, std::uint32_t request) {
    sql::change(_db, "UPDATE replies SET dropped = 0 WHERE session = ? AND request = ?",
                static_cast<std::int64_t>(session), static_cast<std::int64_t>(request));
}

}  // namespace standin
