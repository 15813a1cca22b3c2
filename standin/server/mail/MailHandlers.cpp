// The mailbox: fetching a role's mails, claiming a mail's attachments once, sending a gift back for a guild mail
// within the day's allowance, and deleting mails. A new mailbox is sent the town's welcome letters.

#include <algorithm>

#include "protocol/error_code.pb.h"
#include "protocol/mail.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/Zones.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/mail/MailKinds.h"
#include "standin/server/mail/Mailboxes.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/RoleState.h"

namespace standin {
namespace {

// Gifts sent back for guild mails, per day.
constexpr int kFeedbacksADay = 3;
constexpr char kFeedbacksToday[] = "mailFeedbacks";

// The letters that every new mailbox starts with: a welcome gift from the town of the role's zone, a plain letter
// and a gift that leaves once claimed.
void sendWelcome(Request& request, Role& role) {
    if (role.state.value("mailWelcomed", false)) return;
    role.state["mailWelcomed"] = true;
    auto& mail = request.shared<Mailboxes>();
    const auto now = static_cast<std::uint32_t>(request.now());
    const std::string_view town = zoneName(role.key.zone);
    mail.send(role.key, mailOf("Welcome to " + std::string(town.empty() ? "town" : town), "Mayor Odlin",
                               "Welcome, traveller! The town is glad of another pair of hands.\nTake these to start "
                               "your journey, and come by the town hall when you can.",
                               now - 3600, {{40001, 3}, {40002, 2}}));
    mail.send(role.key, mailOf("Ferry timetable", "Harbourmaster Vell",
                               "The river ferry leaves at dawn and at dusk.\nLate passengers swim.", now - 1800, {}));
    mail.send(role.key, mailOf("A purse from the mint", "River Mint",
                               "Stamped silver for the town's new defender. This letter burns once opened.", now - 600,
                               {{40020, 1}}, mail_kind::kAutoRemove));
}

pb::mail_fetch_rsp fetchMails(Request& request, Role& role, const pb::mail_fetch_req&) {
    sendWelcome(request, role);
    pb::mail_fetch_rsp response;
    for (auto& mail : request.shared<Mailboxes>().mails(role.key))
        *response.add_mails() = std::move(mail);
    return response;
}

pb::mail_info findMail(Request& request, const pb::mail_id& id) {
    const Role& role = request.role();
    if (id.zone_id() != role.key.zone || id.channel_id() != kChannel) throw Refused(pb::msg_ret::err_mail_not_found);
    auto mail = request.shared<Mailboxes>().find(role.key, id.sess_id());
    if (!mail) throw Refused(pb::msg_ret::err_mail_not_found);
    return *mail;
}

pb::mail_pick_rsp claimMail(Request& request, Role& role, const pb::mail_pick_req& message) {
    pb::mail_info mail = findMail(request, message.id());
    pb::mail_pick_rsp response;
    // A mail without attachments is claimed too: it only becomes read.
    for (const auto& item : mail.items()) {
        for (auto& given : giveItems(request, role, static_cast<std::int32_t>(item.item_base_id()),
                                     static_cast<std::int32_t>(item.quantity())))
            *response.add_items() = std::move(given);
    }
    mail.clear_items();
    mail.set_is_readed(1);
    if (mail.ext().ext_type() == mail_kind::kAutoRemove)
        request.shared<Mailboxes>().remove(role.key, mail.id().sess_id());
    else
        request.shared<Mailboxes>().save(role.key, mail);
    *response.mutable_id() = mail.id();
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::mail_feedback_rsp sendBack(Request& request, Role& role, const pb::mail_feedback_req& message) {
    pb::mail_info mail = findMail(request, message.id());
    if (mail.ext().ext_type() != mail_kind::kGuild || mail.ext().is_feedback() == 1)
        throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& daily = dailyCounters(role);
    const int sent = daily.value(kFeedbacksToday, 0);
    if (sent >= kFeedbacksADay) throw Refused(pb::msg_ret::err_not_enough_num);
    daily[kFeedbacksToday] = sent + 1;
    mail.mutable_ext()->set_is_feedback(1);
    request.shared<Mailboxes>().save(role.key, mail);
    pb::mail_feedback_rsp response;
    *response.mutable_id() = mail.id();
    return response;
}

pb::mail_del_rsp deleteMails(Request& request, const Role& role, const pb::mail_del_req& message) {
    pb::mail_del_rsp response;
    for (const auto& id : message.ids()) {
        if (id.zone_id() != role.key.zone) continue;
        // A mail still holding attachments stays.
        const auto mail = request.shared<Mailboxes>().find(role.key, id.sess_id());
        if (!mail || !mail->items().empty()) continue;
        request.shared<Mailboxes>().remove(role.key, id.sess_id());
        *response.add_ids() = mail->id();
    }
    return response;
}

const Handlers mailHandlers([](Registry& r) {
    r.on(fetchMails);
    r.on(claimMail);
    r.on(sendBack);
    r.on(deleteMails);
});

}  // namespace
}  // namespace standin
