/*
 * Builds a role's notices and the news that it sees at login. noticeOf turns a draft into the
 * client's record, numbered by a counter in the role's state; tendBoard uses it to post the town's
 * first notices and then drops whatever has expired. loginNews works apart from the board: it
 * fills a given snapshot with mail ids from Mailboxes and with the chat areas whose lines run past
 * what the role has seen.
 */
#include "standin/server/notice/Board.h"

#include <nlohmann/json.hpp>

#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/Zones.h"
#include "standin/server/chat/ChatChannels.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/mail/Mailboxes.h"
#include "standin/server/role/Role.h"

namespace standin {

namespace {

constexpr std::int64_t kDay = 86400;

// One line of text as a JSON array holding a single text run: "Hi" becomes
// [{"txt":"Hi","type":"txt"}]. Building it through the library escapes quotes and line breaks in
// the text.
std::string richLine(const std::string& text) {
    return nlohmann::json::array({{{"type", "txt"}, {"txt", text}}}).dump();
}

}  // namespace

pb::notice_struct noticeOf(Role& role, const NoticeDraft& draft) {
    // The first notice gets 1. The counter is kept apart from the board, so removing a notice
    // never frees its number for another.
    const int nid = role.state.value("noticeLastId", 0) + 1;
    role.state["noticeLastId"] = nid;
    pb::notice_struct notice;
    notice.set_nid(nid);
    notice.set_type(draft.pop ? 1 : 0);
    notice.set_title(draft.title);
    nlohmann::json content = nlohmann::json::array();
    // Each line is parsed back before it is added, so that it nests as an array; pushing the
    // string itself would store it as quoted text. Two lines give an outer array of two inner
    // ones, and an empty line keeps its place as a blank one.
    for (const auto& line : draft.lines)
        content.push_back(nlohmann::json::parse(richLine(line)));
    notice.set_content(content.dump());
    notice.set_sign_name("The Town Council");
    notice.set_appellation(draft.from);
    notice.set_start_timer(static_cast<std::int32_t>(draft.start));
    notice.set_end_timer(static_cast<std::int32_t>(draft.end));
    notice.set_auto_del(draft.autoDelete ? 1 : 0);
    notice.set_showlight(1);
    for (const auto& [baseId, quantity] : draft.items) {
        auto* item = notice.add_item_info();
        item->set_base_id(baseId);
        item->set_quantity(quantity);
    }
    return notice;
}

void tendBoard(Request& request, Role& role) {
    auto& board = *role.snapshot.mutable_notice_info()->mutable_notices();
    const std::int64_t now = request.now();
    // The flag, not an empty board, decides whether to post, so notices that have expired do not
    // come back.
    if (!role.state.value("boardPosted", false)) {
        role.state["boardPosted"] = true;
        const std::string_view town = zoneName(role.key.zone);
        const std::vector<NoticeDraft> drafts{
            {.title = "Harvest Festival",
             .from = "Dear defenders of " + std::string(town.empty() ? "the town" : town) + ",",
             .lines = {"The harvest is in and the granaries are full.", "",
                       "Every defender may claim a basket from the festival stalls below.",
                       "The festival lasts a week; the stalls close when it ends."},
             .start = now - 3600,
             .end = now + 7 * kDay,
             .items = {{40001, 2}, {40002, 1}}},
            {.title = "Market Day",
             .from = "To all traders,",
             .lines = {"The square market opens every morning from now on.", "Stalls are free for the first month."},
             .start = now - kDay,
             .end = now + 5 * kDay},
            {.title = "Ferry Tolls Lifted",
             .from = "To every traveller,",
             .lines = {"The river ferry carries travellers free of charge this week."},
             .start = now - 2 * kDay,
             .end = now + 2 * kDay,
             .autoDelete = true},
        };
        for (const auto& draft : drafts)
            *board.Add() = noticeOf(role, draft);
    }
    // Runs from the back because a deletion shifts only the entries after it, which have been
    // checked already. A notice goes in the very second that its end is reached, and an end of 0
    // is always past.
    for (int i = board.size() - 1; i >= 0; --i)
        if (board.Get(i).end_timer() <= now) board.DeleteSubrange(i, 1);
}

void loginNews(Request& request, const Role& role, pb::role_info_rsp& snapshot) {
    auto& green = *snapshot.mutable_base_info()->mutable_green();
    // Both lists are cleared before filling, so ids and areas already in the snapshot are not
    // repeated.
    green.clear_mail();
    for (const auto& mail : request.shared<Mailboxes>().mails(role.key))
        *green.add_mail() = mail.id();
    green.clear_new_chats();
    auto& chat = request.shared<ChatChannels>();
    const ChatChannel world{.type = channel::kWorld, .zone = role.key.zone};
    // One line is enough to decide: if its number is 12 and the role has seen up to 9, the area is
    // listed; at 12 seen, or with no lines, it is not.
    const auto latest = chat.lines(world, 0, 1);
    if (!latest.empty() && latest.back().number > chat.seen(role.key, world)) green.add_new_chats(channel::kWorld);
    // A role without a guild skips this check.
    if (const auto member = request.shared<Guilds>().memberOf(role.key)) {
        const ChatChannel guild{.type = channel::kGuild, .guildId = member->guildId};
        const auto lines = chat.lines(guild, 0, 1);
        if (!lines.empty() && lines.back().number > chat.seen(role.key, guild)) green.add_new_chats(channel::kGuild);
    }
}

}  // namespace standin
