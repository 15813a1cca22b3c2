// Chat, mail and notices on the wire: each line reaches each listener once, in order, without the lines of the
// players it blacklisted, and its news waits off the poll replies; mail numbers are the server's own across
// mailboxes, a claim is paid once, guild mails go back three a day; a notice's attachments are claimed once.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "ServerFixture.h"
#include "base/Clock.h"
#include "protocol/chat.pb.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/notice.pb.h"
#include "protocol/pay.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sp.pb.h"
#include "protocol/team.pb.h"
#include "standin/server/Core.h"

namespace test {
namespace {

class ChatMailTest : public StandinTest {
protected:
    static std::vector<std::string> texts(const google::protobuf::RepeatedPtrField<pb::chat_msg_info>& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines)
            out.push_back(line.content());
        return out;
    }
    static pb::chat_info_rsp poll(WireClient& client, int type, int relogin = 0) {
        pb::chat_info_req request;
        request.set_type(type);
        request.set_is_relogin(relogin);
        return client.call<pb::chat_info_rsp>(request);
    }
    static pb::chat_say_rsp say(WireClient& client, int type, const std::string& text) {
        pb::chat_say_req request;
        request.set_type(type);
        request.set_content(text);
        return client.call<pb::chat_say_rsp>(request);
    }
};

TEST_F(ChatMailTest, EachLineReachesEachListenerOnceInOrderWithoutTheBlacklisted) {
    auto a = newPlayer();
    auto b = newPlayer();
    for (auto* player : {a.get(), b.get()})
        ASSERT_EQ(developer(*player, "level 20").ret(), pb::msg_ret::success);
    (void)poll(*b, 1, 1);  // b's cursor reaches the end of the history
    // The say reply brings the speaker's own line back.
    auto said = say(*a, 1, "first");
    ASSERT_EQ(said.ret(), pb::msg_ret::success);
    EXPECT_EQ(texts(said.msgs()).back(), "first");
    EXPECT_EQ(texts(say(*a, 1, "second").msgs()), std::vector<std::string>{"second"});
    // b hears both, in order, once; its poll reply carries no chat news, its next other reply does, once.
    const auto heard = poll(*b, 1);
    EXPECT_EQ(texts(heard.msgs()), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(heard.ext().notify_info().new_chats_size(), 0);
    EXPECT_TRUE(poll(*b, 1).msgs().empty());
    const auto beat = heartbeat(*b);
    EXPECT_EQ(beat.ext().notify_info().new_chats_size(), 2);
    EXPECT_EQ(heartbeat(*b).ext().notify_info().new_chats_size(), 0);

    // b blacklists a: a's later lines never reach it; a still hears its own.
    pb::chat_blacklist_req block;
    block.set_type(2);
    block.mutable_target_id()->set_uin(static_cast<std::int32_t>(a->account));
    block.mutable_target_id()->set_channel_id(1);
    block.mutable_target_id()->set_zone_id(kNewestZone);
    ASSERT_EQ(b->call<pb::chat_blacklist_rsp>(block).ret(), pb::msg_ret::success);
    EXPECT_EQ(texts(say(*a, 1, "third").msgs()), std::vector<std::string>{"third"});
    EXPECT_TRUE(poll(*b, 1).msgs().empty());
    EXPECT_EQ(heartbeat(*b).ext().notify_info().new_chats_size(), 0) << "no news of a line that b never hears";
    // A guild area without a guild has nothing to say, and a world line needs team level 12.
    EXPECT_TRUE(poll(*a, 2).msgs().empty());
    EXPECT_EQ(say(*a, 2, "anyone?").ret(), pb::msg_ret::err_cfg_illegal);
    auto c = newPlayer();
    EXPECT_EQ(say(*c, 1, "hi").ret(), pb::msg_ret::err_cfg_illegal);
}

class GmAnswerTest : public ChatMailTest {
protected:
    const base::Clock* clock() const override { return &manual; }
    base::ManualClock manual{1767225600000};
};

// The replies whose attached changes the client does not take carry none: news of a line waits for the next reply
// that the client reads it from.
TEST_F(ChatMailTest, NewsWaitsOffTheRepliesWhoseChangesTheClientLeaves) {
    auto a = newPlayer();
    auto b = newPlayer();
    for (auto* player : {a.get(), b.get()})
        ASSERT_EQ(developer(*player, "level 20").ret(), pb::msg_ret::success);
    (void)poll(*b, 1, 1);
    pb::team_info_req ask;
    ask.set_type(pb::normal);
    const auto formation = b->call<pb::team_info_rsp>(ask);
    struct Case {
        const char* name;
        std::function<std::pair<int, bool>(WireClient&)> call;  // the reply's result and whether it has ext
    };
    const auto outcome = [](const auto& reply) { return std::pair<int, bool>{reply.ret(), reply.has_ext()}; };
    const Case cases[] = {
        {"energy times",
         [&](WireClient& c) { return outcome(c.call<pb::physical_time_rsp>(pb::physical_time_req{})); }},
        {"error report",
         [&](WireClient& c) {
             pb::sp_client_err_submit_req report;
             report.set_err("a timer failed");
             return outcome(c.call<pb::sp_client_err_submit_rsp>(report));
         }},
        {"accepted team save",
         [&](WireClient& c) {
             pb::team_update_req save;
             save.set_type(pb::normal);
             *save.mutable_combat_heroes() = formation.combat_info().heroes();
             *save.mutable_standby_heroes() = formation.standby_info().heroes();
             return outcome(c.call<pb::team_update_rsp>(save));
         }},
        {"payment session",
         [&](WireClient& c) {
             pb::pay_zq_open_req open;
             open.set_gameid("talsun");
             return outcome(c.call<pb::pay_zq_open_rsp>(open));
         }},
        {"puzzle chest",
         [&](WireClient& c) {
             pb::puzzle_dungeon_box_reward_req chest;
             chest.set_id(1115);
             chest.set_diff(1);
             return outcome(c.call<pb::puzzle_dungeon_box_reward_rsp>(chest));
         }},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(say(*a, 1, c.name).ret(), pb::msg_ret::success);
        EXPECT_EQ(c.call(*b), (std::pair<int, bool>{pb::msg_ret::success, false})) << c.name;
        EXPECT_EQ(heartbeat(*b).ext().notify_info().new_chats_size(), 1) << c.name;
    }
}

TEST_F(GmAnswerTest, AnAnswerThatFallsDueIsToldOnceOnTheNextReply) {
    auto a = newPlayer();
    pb::chat_fb_req question;
    question.set_fbtype(12);
    question.set_content("The ferry sinks");
    ASSERT_EQ(a->call<pb::chat_fb_rsp>(question).ret(), pb::msg_ret::success);
    EXPECT_EQ(heartbeat(*a).ext().notify_info().has_new_gm(), 0) << "not answered yet";
    manual.advance(121'000);
    EXPECT_EQ(heartbeat(*a).ext().notify_info().has_new_gm(), 1);
    EXPECT_EQ(heartbeat(*a).ext().notify_info().has_new_gm(), 0) << "told once";
    pb::chat_fb_info_req answers;
    answers.set_fbtype(12);
    const auto answered = a->call<pb::chat_fb_info_rsp>(answers);
    ASSERT_EQ(answered.msgs_size(), 1);
    EXPECT_EQ(answered.msgs(0).content(), "The ferry sinks");
    EXPECT_FALSE(answered.msgs(0).answer().empty());

    // An answer that the game masters' poll brings is not told again, on that reply or a later one.
    question.set_content("And the bridge");
    ASSERT_EQ(a->call<pb::chat_fb_rsp>(question).ret(), pb::msg_ret::success);
    manual.advance(121'000);
    const auto polled = a->call<pb::chat_fb_info_rsp>(answers);
    ASSERT_EQ(polled.msgs_size(), 1);
    EXPECT_EQ(polled.ext().notify_info().has_new_gm(), 0);
    EXPECT_EQ(heartbeat(*a).ext().notify_info().has_new_gm(), 0);
}

TEST_F(ChatMailTest, MailNumbersAreUniqueAcrossMailboxesAndAClaimIsPaidOnce) {
    auto a = newPlayer();
    auto b = newPlayer();
    const auto mailsA = a->call<pb::mail_fetch_rsp>(pb::mail_fetch_req());
    const auto mailsB = b->call<pb::mail_fetch_rsp>(pb::mail_fetch_req());
    ASSERT_EQ(mailsA.mails_size(), 3);
    ASSERT_EQ(mailsB.mails_size(), 3);
    std::set<int> numbers;
    for (const auto* box : {&mailsA, &mailsB})
        for (const auto& mail : box->mails())
            numbers.insert(mail.id().sess_id());
    EXPECT_EQ(numbers.size(), 6U);

    const pb::mail_info* gift = nullptr;
    for (const auto& mail : mailsA.mails())
        if (mail.items_size() == 2) gift = &mail;
    ASSERT_NE(gift, nullptr);
    pb::mail_pick_req pick;
    *pick.mutable_id() = gift->id();
    const auto claimed = a->call<pb::mail_pick_rsp>(pick);
    ASSERT_EQ(claimed.ret(), pb::msg_ret::success);
    EXPECT_EQ(claimed.items_size(), 2);
    const auto again = a->call<pb::mail_pick_rsp>(pick);
    ASSERT_EQ(again.ret(), pb::msg_ret::success) << "an empty mail is claimed too";
    EXPECT_EQ(again.items_size(), 0);
    // Another role cannot claim a's mail.
    EXPECT_EQ(b->call<pb::mail_pick_rsp>(pick).ret(), pb::msg_ret::err_mail_not_found);

    // Guild mails go back three a day.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(developer(*a, "mail guild").ret(), pb::msg_ret::success);
    std::vector<int> results;
    const auto all = a->call<pb::mail_fetch_rsp>(pb::mail_fetch_req());
    for (const auto& mail : all.mails()) {
        if (mail.ext().ext_type() != 1) continue;
        pb::mail_feedback_req back;
        *back.mutable_id() = mail.id();
        results.push_back(a->call<pb::mail_feedback_rsp>(back).ret());
    }
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, pb::msg_ret::err_not_enough_num}));
}

TEST_F(ChatMailTest, ANoticesAttachmentsAreClaimedOnce) {
    auto a = newPlayer();
    const auto role = snapshot(*a);
    int nid = 0;
    for (const auto& notice : role.notice_info().notices())
        if (notice.item_info_size() > 0) nid = notice.nid();
    ASSERT_NE(nid, 0);
    pb::notice_get_req claim;
    claim.set_nid(nid);
    const auto first = a->call<pb::notice_get_rsp>(claim);
    EXPECT_EQ(first.ret(), pb::msg_ret::success);
    EXPECT_EQ(first.items_size(), 2);
    const auto second = a->call<pb::notice_get_rsp>(claim);
    EXPECT_EQ(second.ret(), pb::msg_ret::err_mail_item_already_picked);
    EXPECT_EQ(second.nid(), static_cast<std::uint32_t>(nid));
    // The snapshot keeps the notice, without its attachments.
    const auto after = snapshot(*a);
    for (const auto& notice : after.notice_info().notices()) {
        if (notice.nid() == nid) {
            EXPECT_EQ(notice.item_info_size(), 0);
        }
    }
}

}  // namespace
}  // namespace test
