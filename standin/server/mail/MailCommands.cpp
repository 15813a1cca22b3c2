/*
 * Turns the words of a developer command into mails and notices for the requesting role. A mail
 * goes through deliverMail, which stores it in Mailboxes and then flags new mail to its receiver;
 * a notice is built by noticeOf, put on the board in the role's snapshot and attached to the
 * reply. An empty result means that the words were not understood, and every such return comes
 * before anything is stored.
 */
#include "standin/server/mail/MailCommands.h"

#include <charconv>

#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/mail/MailKinds.h"
#include "standin/server/mail/Mailboxes.h"
#include "standin/server/notice/Board.h"
#include "standin/server/role/Role.h"

namespace standin {

namespace {

// Accepts a number only when the whole word is one: "12" gives 12, while "12a" stops short of the
// end and gives nothing, as do an empty word and a value too large for 64 bits. A minus sign
// passes, so callers check the range themselves.
std::optional<std::int64_t> mailNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

pb::mail_info deliverMail(Request& request, RoleKey to, const pb::mail_info& mail) {
    // The stored copy is returned because send fills in the id. The notification below carries
    // only a flag; the mail itself reaches the client when it fetches its mailbox.
    auto kept = request.shared<Mailboxes>().send(to, mail);
    pb::ext_info ext;
    ext.mutable_notify_info()->set_is_filled(1);
    ext.mutable_notify_info()->set_has_new_mail(1);
    request.attachTo(to, ext);
    return kept;
}

std::optional<std::string> mailDeveloperCommand(Request& request, const std::vector<std::string>& words) {
    // Needs at least one word; the list is not checked for being empty.
    const std::string& verb = words[0];
    if (verb == "mail" && words.size() == 2) {
        Role& role = request.role();
        const auto now = static_cast<std::uint32_t>(request.now());
        pb::mail_info mail;
        if (words[1] == "plain") {
            mail =
                mailOf("Lost and found", "Town Watch", "Someone left a red scarf by the well.\nIs it yours?", now, {});
        } else if (words[1] == "gift") {
            mail = mailOf("Arena purse", "Arena Steward", "Your share of this week's arena purse.", now,
                          {{40001, 1}, {40002, 1}, {40020, 1}});
        } else if (words[1] == "guild") {
            mail =
                mailOf("Guild supplies", "Guild Master",
                       "Supplies for every member. Send a gift back if you can spare one!", now, {}, mail_kind::kGuild);
        } else if (words[1] == "auto") {
            mail = mailOf("Sealed orders", "Captain Mora", "Burn after reading.", now, {{40002, 1}},
                          mail_kind::kAutoRemove);
        } else {
            return std::nullopt;
        }
        const auto kept = deliverMail(request, role.key, mail);
        return "mail " + std::to_string(kept.id().sess_id());
    }
    if (verb == "unmail" && words.size() == 2) {
        const auto number = mailNumber(words[1]);
        if (!number) return std::nullopt;
        const bool gone = request.shared<Mailboxes>().remove(request.role().key, static_cast<std::int32_t>(*number));
        return gone ? "mail " + words[1] + " deleted" : "no mail " + words[1];
    }
    if (verb == "post" && words.size() >= 3) {
        const auto seconds = mailNumber(words[1]);
        if (!seconds || *seconds < 0) return std::nullopt;
        NoticeDraft draft;
        std::size_t i = 2;
        // Options are read in either order until the first other word, which starts the title:
        // "post 60 gift pop Fair day" sets both and leaves "Fair day".
        for (; i < words.size() && (words[i] == "pop" || words[i] == "gift"); ++i) {
            if (words[i] == "pop") draft.pop = true;
            if (words[i] == "gift") draft.items = {{40001, 1}};
        }
        // Three words are not yet a title: "post 60 pop" ends here.
        if (i >= words.size()) return std::nullopt;
        draft.title = words[i];
        for (++i; i < words.size(); ++i)
            draft.title += " " + words[i];
        draft.from = "From the town crier,";
        draft.lines = {"Hear ye: " + draft.title + "."};
        draft.start = request.now();
        // With 0 seconds the end stays 0, so the notice still goes out with this reply but the
        // next tendBoard takes it off the board.
        draft.end = *seconds == 0 ? 0 : request.now() + *seconds;
        Role& role = request.role();
        const auto notice = noticeOf(role, draft);
        *role.snapshot.mutable_notice_info()->add_notices() = notice;
        // The snapshot's copy serves later logins; this one shows the notice on the current reply.
        pb::ext_info ext;
        ext.mutable_notify_info()->set_is_filled(1);
        *ext.mutable_notify_info()->add_notices() = notice;
        request.attach(ext);
        return "notice " + std::to_string(notice.nid());
    }
    return std::nullopt;
}

}  // namespace standin
