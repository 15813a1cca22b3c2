#include "standin/server/mail/Mailboxes.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

namespace {

pb::mail_info storedMail(SQLite::Statement& row) {
    pb::mail_info mail;
    sql::parseBlob(row.getColumn(0), mail);
    return mail;
}

}  // namespace

Mailboxes::Mailboxes(Store& store) : _store(store) {
    auto& db = _store.db();
    db.exec(
        "CREATE TABLE IF NOT EXISTS mails (account INTEGER NOT NULL, zone INTEGER NOT NULL, number INTEGER NOT NULL, "
        "mail BLOB NOT NULL, PRIMARY KEY (account, zone, number))");
    // The last number given in each mailbox, so that a deleted mail's number is not given again.
    db.exec(
        "CREATE TABLE IF NOT EXISTS mail_numbers (account INTEGER NOT NULL, zone INTEGER NOT NULL, last INTEGER NOT "
        "NULL, PRIMARY KEY (account, zone))");
}

pb::mail_info Mailboxes::send(RoleKey to, pb::mail_info mail) {
    // Numbers count up across every mailbox: a device keeps each mail's read state by its number alone, whichever
    // role or zone it was sent to. Older states counted per mailbox; their highest number is where counting goes on.
    SQLite::Statement last(_store.db(), "SELECT COALESCE(MAX(last), 0) FROM mail_numbers");
    last.executeStep();
    const std::int32_t number = last.getColumn(0).getInt() + 1;
    sql::change(_store.db(), "INSERT OR REPLACE INTO mail_numbers (account, zone, last) VALUES (?, ?, ?)", to, number);

    auto& id = *mail.mutable_id();
    id.set_sess_id(number);
    id.set_channel_id(kChannel);
    id.set_zone_id(to.zone);
    const std::string bytes = mail.SerializePartialAsString();
    sql::change(_store.db(), "INSERT INTO mails (account, zone, number, mail) VALUES (?, ?, ?, ?)", to, number,
                sql::Blob{bytes});
    return mail;
}

std::vector<pb::mail_info> Mailboxes::mails(RoleKey role) {
    return sql::rowsOf(_store.db(), "SELECT mail FROM mails WHERE account = ? AND zone = ? ORDER BY number", storedMail,
                       role);
}

std::optional<pb::mail_info> Mailboxes::find(RoleKey role, std::int32_t number) {
    return sql::firstRow(_store.db(), "SELECT mail FROM mails WHERE account = ? AND zone = ? AND number = ?",
                         storedMail, role, number);
}

bool Mailboxes::save(RoleKey role, const pb::mail_info& mail) {
    const std::string bytes = mail.SerializePartialAsString();
    return sql::change(_store.db(), "UPDATE mails SET mail = ? WHERE account = ? AND zone = ? AND number = ?",
                       sql::Blob{bytes}, role, mail.id().sess_id()) > 0;
}

bool Mailboxes::remove(RoleKey role, std::int32_t number) {
    return sql::change(_store.db(), "DELETE FROM mails WHERE account = ? AND zone = ? AND number = ?", role, number) >
           0;
}

namespace {

const Handlers mailboxesShared([](Registry& r) { r.shared<Mailboxes>(); });

}  // namespace

}  // namespace standin
