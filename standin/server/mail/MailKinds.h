#pragma once
// The kinds of mail, and a mail as the server writes one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/mail.pb.h"

namespace standin {

namespace mail_kind {
inline constexpr std::uint32_t kPlain = 0;
inline constexpr std::uint32_t kGuild = 1;       // from a guild: a gift can be sent back
inline constexpr std::uint32_t kAutoRemove = 3;  // leaves the mailbox once claimed
}  // namespace mail_kind

// A mail with its attachments as {base id, quantity}; Mailboxes::send gives it its id.
inline pb::mail_info mailOf(const std::string& title, const std::string& from, const std::string& content,
                            std::uint32_t sentAt, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items,
                            std::uint32_t kind = mail_kind::kPlain) {
    pb::mail_info mail;
    mail.mutable_id();
    mail.set_title(title);
    mail.set_from_name(from);
    mail.set_content(content);
    mail.set_send_time(sentAt);
    for (const auto& [baseId, quantity] : items) {
        auto* item = mail.add_items();
        item->set_item_base_id(baseId);
        item->set_quantity(quantity);
    }
    mail.mutable_ext()->set_ext_type(kind);
    return mail;
}

}  // namespace standin
