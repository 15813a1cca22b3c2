#include "standin/server/login/Accounts.h"

#include <SQLiteCpp/Statement.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

namespace {

std::string tokenDigest(std::string_view token) {
    std::array<unsigned char, 32> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    std::array<char, 65> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data());
}

}  // namespace

std::string randomText(std::size_t length) {
    static constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyz23456789";
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(kLetters[randombytes_uniform(static_cast<std::uint32_t>(kLetters.size()))]);
    return text;
}

Accounts::Accounts(Store& store) : _store(store) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    auto& db = _store.db();
    db.exec(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
        "password_hash TEXT NOT NULL, channel INTEGER NOT NULL)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account INTEGER NOT NULL, "
        "valid_until INTEGER NOT NULL)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS sessions (number INTEGER PRIMARY KEY, account INTEGER NOT NULL, "
        "zone INTEGER NOT NULL, opened INTEGER NOT NULL)");
}

std::optional<std::int64_t> Accounts::create(std::string_view name, std::string_view password, int channel) {
    if (find(name)) return std::nullopt;

    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    sql::change(_store.db(), "INSERT INTO accounts (name, password_hash, channel) VALUES (?, ?, ?)", std::string(name),
                std::string(hash.data()), channel);
    return _store.db().getLastInsertRowid();
}

Accounts::Check Accounts::check(std::string_view name, std::string_view password, std::int64_t* account) {
    SQLite::Statement query(_store.db(), "SELECT id, password_hash FROM accounts WHERE name = ?");
    if (!sql::bindAll(query, std::string(name)).executeStep()) return Check::Unknown;
    const std::string hash = query.getColumn(1).getString();
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) return Check::WrongPassword;
    if (account) *account = query.getColumn(0).getInt64();
    return Check::Ok;
}

std::optional<std::int64_t> Accounts::find(std::string_view name) {
    return sql::firstRow(
        _store.db(), "SELECT id FROM accounts WHERE name = ?",
        [](SQLite::Statement& row) { return row.getColumn(0).getInt64(); }, std::string(name));
}

std::optional<std::string> Accounts::name(std::int64_t account) {
    return sql::firstRow(
        _store.db(), "SELECT name FROM accounts WHERE id = ?",
        [](SQLite::Statement& row) { return row.getColumn(0).getString(); }, account);
}

std::string Accounts::issueToken(std::int64_t account, std::int64_t validUntil) {
    std::string token = randomText(40);
    sql::change(_store.db(), "INSERT INTO tokens (digest, account, valid_until) VALUES (?, ?, ?)", tokenDigest(token),
                account, validUntil);
    return token;
}

std::optional<std::int64_t> Accounts::redeemToken(std::string_view token, std::int64_t now) {
    if (token.empty()) return std::nullopt;
    sql::change(_store.db(), "DELETE FROM tokens WHERE valid_until < ?", now);
    return sql::firstRow(
        _store.db(), "SELECT account FROM tokens WHERE digest = ?",
        [](SQLite::Statement& row) { return row.getColumn(0).getInt64(); }, tokenDigest(token));
}

Session Accounts::openSession(std::int64_t account, int zone, std::int64_t now) {
    Session session{0, account, zone};
    // SQLite keeps signed 64-bit keys: the number is drawn below 2^63, and never 0, which means "none".
    while (session.number == 0 || this->session(session.number)) {
        randombytes_buf(&session.number, sizeof session.number);
        session.number &= 0x7fffffffffffffffULL;
    }
    sql::change(_store.db(), "INSERT INTO sessions (number, account, zone, opened) VALUES (?, ?, ?, ?)",
                static_cast<std::int64_t>(session.number), account, zone, now);
    return session;
}

std::optional<Session> Accounts::session(std::uint64_t number) {
    if (number == 0 || number > 0x7fffffffffffffffULL) return std::nullopt;
    return sql::firstRow(
        _store.db(), "SELECT account, zone FROM sessions WHERE number = ?",
        [&](SQLite::Statement& row) {
            return Session{number, row.getColumn(0).getInt64(), row.getColumn(1).getInt()};
        },
        static_cast<std::int64_t>(number));
}

void Accounts::closeSession(std::uint64_t number) {
    sql::change(_store.db(), "DELETE FROM sessions WHERE number = ?", static_cast<std::int64_t>(number));
}

}  // namespace standin
