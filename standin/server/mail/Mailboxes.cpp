#include "standin/server/mail/Mailboxes.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Store.h"

namespace standin {

namespace {

pb::mail_info mailOf(const SQLite::Column& column) {
    pb::mail_info mail;
    mail.ParsePartialFromArray(column.getBlob(), column.getBytes());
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
    SQLite::Statement count(_store.db(), "INSERT OR REPLACE INTO mail_numbers (account, zone, last) VALUES (?, ?, ?)");
    count.bind(1, to.account);
    count.bind(2, to.zone);
    count.bind(3, number);
    count.exec();

    auto& id = *mail.mutable_id();
    id.set_sess_id(number);
    id.set_channel_id(kChannel);
    id.set_zone_id(to.zone);
    const std::string bytes = mail.SerializePartialAsString();
    SQLite::Statement insert(_store.db(), "INSERT INTO mails (account, zone, number, mail) VALUES (?, ?, ?, ?)");
    insert.bind(1, to.account);
    insert.bind(2, to.zone);
    insert.bind(3, number);
    insert.bind(4, bytes.data(), static_cast<int>(bytes.size()));
    insert.exec();
    return mail;
}

std::vector<pb::mail_info> Mailboxes::mails(RoleKey role) {
    SQLite::Statement query(_store.db(), "SELECT mail FROM mails WHERE account = ? AND zone = ? ORDER BY number");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    std::vector<pb::mail_info> mails;
    while (query.executeStep())
        mails.push_back(mailOf(query.getColumn(0)));
    return mails;
}

std::optional<pb::mail_info> Mailboxes::find(RoleKey role, std::int32_t number) {
    SQLite::Statement query(_store.db(), "SELECT mail FROM mails WHERE account = ? AND zone = ? AND number = ?");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    query.bind(3, number);
    if (!query.executeStep()) return std::nullopt;
    return mailOf(query.getColumn(0));
}

bool Mailboxes::save(RoleKey role, const pb::mail_info& mail) {
    const std::string bytes = mail.SerializePartialAsString();
    SQLite::Statement update(_store.db(), "UPDATE mails SET mail = ? WHERE account = ? AND zone = ? AND number = ?");
    update.bind(1, bytes.data(), static_cast<int>(bytes.size()));
    update.bind(2, role.account);
    update.bind(3, role.zone);
    update.bind(4, mail.id().sess_id());
    return update.exec() > 0;
}

bool Mailboxes::remove(RoleKey role, std::int32_t number) {
    SQLite::Statement forget(_store.db(), "DELETE FROM mails WHERE account = ? AND zone = ? AND number = ?");
    forget.bind(1, role.account);
    forget.bind(2, role.zone);
    forget.bind(3, number);
    return forget.exec() > 0;
}

}  // namespace standin
