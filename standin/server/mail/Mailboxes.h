#pragma once
// Every role's mailbox, in a table of the server's state: a mail is kept as the record that the client is sent
// (its id, title, text, sender, time, attachments and kind), under the role and the mail's number, which counts
// up across all mailboxes and is never given twice. Mail is sent by the server and by other roles (a guild's
// mail to its members), read and written inside the request's transaction.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/mail.pb.h"
#include "standin/server/role/Role.h"

namespace standin {

class Store;

class Mailboxes {
public:
    explicit Mailboxes(Store& store);

    // Puts the mail into the role's mailbox under a new number, which its id then names (with the channel and
    // the role's zone); the mail as it was kept.
    pb::mail_info send(RoleKey to, pb::mail_info mail);
    // The role's mails, oldest first.
    [[nodiscard]] std::vector<pb::mail_info> mails(RoleKey role);
    [[nodiscard]] std::optional<pb::mail_info> find(RoleKey role, std::int32_t number);
    // Replaces a kept mail (its attachments claimed, a gift sent back); false when it is not there.
    bool save(RoleKey role, const pb::mail_info& mail);
    // Deletes a mail; false when it is not there.
    bool remove(RoleKey role, std::int32_t number);

private:
    Store& _store;
};

}  // namespace standin
