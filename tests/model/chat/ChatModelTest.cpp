// The chat model and its requests against the wire: what a reply queues, the system notices that the next poll
// moves, the recruiting calls' join flags, the first-poll flags, the new-line flags and a refused GM question.

#include <gtest/gtest.h>

#include "framework/Notifier.h"
#include "model/chat/ChatDataProxy.h"
#include "model/chat/ChatKeys.h"
#include "model/chat/ChatNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/RoleFixture.h"
#include "model/role/RoleKeys.h"
#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::ChatDataProxy;
using model::ChatNetTask;

class ChatModelTest : public RoleTest {
protected:
    // The first test delivers replies without naming ChatNetTask, so the singleton has to be
    // created here, before anything is delivered.
    void SetUp() override {
        RoleTest::SetUp();
        role(30, 0, 50);
        (void)ChatNetTask::getInstance();
        framework::Notifier::getInstance().regist(ChatEvent::UPDATE_CHAT_LIST, {owner, "upd", [this] { ++updates; }});
    }
    // Builds a successful poll reply for one area. Line i comes from uin 900000 + i and carries no
    // other identifying field, so the last of 20 lines gets the id 900020_0_0. Zero lines gives an
    // answer that is empty yet still successful.
    static pb::chat_info_rsp poll(int type, int lines) {
        pb::chat_info_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.set_type(type);
        for (int i = 1; i <= lines; ++i) {
            auto& line = *reply.add_msgs();
            line.mutable_from()->set_uin(900000 + i);
            line.set_content("line " + std::to_string(i));
        }
        return reply;
    }
    // Lists the relogin flag of each poll sent so far as 1 or 0. A request that the sender dropped
    // leaves no entry, so the length of the list counts too.
    std::vector<int> relogins() const {
        std::vector<int> flags;
        for (const auto& request : sentOf<pb::chat_info_req>())
            flags.push_back(static_cast<int>(request.is_relogin()));
        return flags;
    }
    int updates = 0;
};

TEST_F(ChatModelTest, AReplyQueuesItsLastFifteenLinesAndAPollMovesTheSystemNotices) {
    auto& chat = ChatDataProxy::getInstance();
    deliver(poll(1, 20));
    auto& queue = chat.getChatCacheList();
    ASSERT_EQ(queue.size(), 15U);
    EXPECT_EQ(queue.front().chatVo->txt, "line 6");
    EXPECT_EQ(queue.back().chatVo->txt, "line 20");
    EXPECT_EQ(queue.back().chatVo->id, "900020_0_0");
    // The queue is the model's own list, held by reference; emptying it here leaves only the
    // notices to be counted after the next poll.
    queue.clear();

    // The world chat opens at team level 12: one notice, whichever levels the rise spans.
    auto& bus = framework::Notifier::getInstance();
    // Each pair is the old and the new level. A notice needs an old level below 12 and a new one
    // of at least 12: 10 to 15 and 11 to 12 qualify, 12 to 13 does not, which makes two.
    bus.dispatchCmd(ChatEvent::LEVUP_TEAM, std::vector<int>{10, 15});
    bus.dispatchCmd(ChatEvent::LEVUP_TEAM, std::vector<int>{12, 13});
    bus.dispatchCmd(ChatEvent::LEVUP_TEAM, std::vector<int>{11, 12});
    ASSERT_EQ(chat.getSystemCacheList().size(), 2U);
    pb::chat_say_rsp said;
    said.set_ret(pb::msg_ret::success);
    said.set_type(2);
    deliver(said);
    EXPECT_EQ(chat.getSystemCacheList().size(), 2U) << "a say reply does not move them";
    // The reply has no lines of its own, so the two entries that turn up in the queue can only be
    // the waiting notices. They carry area 1 although this poll is for area 2.
    deliver(poll(2, 0));
    ASSERT_EQ(queue.size(), 2U);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(queue[i].area, 1);
        EXPECT_EQ(queue[i].chatVo->id, std::to_string(1001 + i));
        EXPECT_EQ(queue[i].chatVo->time, now());
        EXPECT_EQ(queue[i].chatVo->isGm, 1);
    }
    EXPECT_TRUE(chat.getSystemCacheList().empty());
    EXPECT_EQ(updates, 3);
}

TEST_F(ChatModelTest, ARecruitingCallOffersJoiningAtOnceOnlyToThoseItAdmits) {
    // Joining at once needs both an activation of 1 and a team level that reaches the guild's: 20
    // against 20 passes, 19 falls short, and with activation 0 even level 60 against 1 only leads
    // to an application. Labels 0 and 1 both give role flag 3.
    const struct {
        int activation, applyLev, teamLev, label, flag, join;
    } cases[] = {
        {1, 20, 20, 0, 3, model::JoinStatus::QUICI_JOIN},
        {1, 20, 19, 0, 3, model::JoinStatus::APPLY_JOIN},
        {0, 1, 60, 1, 3, model::JoinStatus::APPLY_JOIN},
    };
    for (const auto& c : cases) {
        role(c.teamLev, 0, 50);
        pb::chat_msg_info line;
        line.set_guild_id(7);
        line.set_guild_is_activation(c.activation);
        line.set_guild_apply_lev(c.applyLev);
        line.set_label(c.label);
        const auto vo = ChatDataProxy::createLineVo(line);
        EXPECT_EQ(vo->roleFlag, c.flag);
        EXPECT_EQ(vo->param.guild_id, 7);
        EXPECT_EQ(vo->param.join_guild_flag, c.join) << c.teamLev;
    }
    pb::chat_msg_info guide;
    guide.set_label(2);
    EXPECT_EQ(ChatDataProxy::createLineVo(guide)->roleFlag, 2);
}

// The flags expected at the end belong to four polls: the first world poll asks for history (1),
// the one after the refusal asks again (1), the one after an answer does not (0), and the guild's
// first accepted poll asks for its own (1).
TEST_F(ChatModelTest, AnAreaAsksForItsHistoryUntilItsFirstPollIsAnswered) {
    auto& task = ChatNetTask::getInstance();
    task.requestWorldChatCycle();
    // The guild's poll within the sender's repeat window is dropped; the world's reply fails.
    task.requestOrganizChatCycle();
    pb::chat_info_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    deliver(refused);
    // Time has to move past the sender's repeat window before each further poll, or it would be
    // dropped like the guild's first one.
    clock.advance(200);
    task.requestWorldChatCycle();
    deliver(poll(1, 1));
    clock.advance(200);
    task.requestWorldChatCycle();
    clock.advance(200);
    task.requestOrganizChatCycle();
    EXPECT_EQ(relogins(), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_TRUE(task.hasHistory(1));
    EXPECT_FALSE(task.hasHistory(2));
}

TEST_F(ChatModelTest, NewLineFlagsAreReplacedByEachNotice) {
    auto& chat = ChatDataProxy::getInstance();
    // Area 2 is named twice but counted once, and the return value tells whether the notice named
    // any area.
    EXPECT_TRUE(chat.makeChatNewTips({1, 2, 2}));
    EXPECT_EQ(chat.getChatNews().size(), 2U);
    EXPECT_TRUE(chat.getChatNewsById(2));
    EXPECT_FALSE(chat.makeChatNewTips({}));
    EXPECT_TRUE(chat.getChatNews().empty());
    // A notice of new guild lines polls the guild area.
    pb::ext_info_notify notify;
    notify.add_new_chats(2);
    ChatNetTask::getInstance().applyExtChat(notify);
    EXPECT_TRUE(chat.getChatNewsById(2));
    ASSERT_EQ(sentOf<pb::chat_info_req>().size(), 1U);
    EXPECT_EQ(sentOf<pb::chat_info_req>()[0].type(), 2U);
}

TEST_F(ChatModelTest, AGmAnswerWithoutTextShowsTheAutomaticReplyAndARefusedQuestionIsTakenBack) {
    pb::chat_fb_msg_info entry;
    entry.set_mid(4);
    entry.set_content("Where is the ferry?");
    const auto answer = ChatDataProxy::createGmAnswerVo(entry);
    EXPECT_EQ(answer->txt, ChatDataProxy::kAutoReply);
    EXPECT_EQ(answer->name, "Raz");
    EXPECT_EQ(answer->id, "4");

    int refusals = 0;
    framework::Notifier::getInstance().regist(ChatEvent::GM_QUESTION_REFUSED, {owner, "ref", [&] { ++refusals; }});
    ChatNetTask::getInstance().requestGmChat(12, "", "Where is the ferry?");
    pb::chat_fb_rsp reply;
    reply.set_ret(pb::msg_ret::err_cfg_illegal);
    deliver(reply);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"Invalid game data"});
    reply.set_ret(pb::msg_ret::success);
    deliver(reply);
    EXPECT_EQ(refusals, 1);
}

TEST_F(ChatModelTest, TheOperationsThatNothingCallsYetWork) {
    auto& chat = ChatDataProxy::getInstance();
    auto answer = ChatDataProxy::createGmFbVo();
    answer->id = "9";
    chat.setGmFbVo(answer);
    EXPECT_EQ(chat.getGmFbById("9"), answer);
    EXPECT_EQ(chat.getGmFbById("8"), nullptr);
    auto other = ChatDataProxy::createChatVo();
    other->id = "900002_1_3";
    chat.setChatVo(other);
    // The count includes the GM answer stored above, so both kinds of entry share this list and
    // one clear empties it.
    EXPECT_EQ(chat.getChatVoList().size(), 2U);
    chat.clear();
    EXPECT_TRUE(chat.getChatVoList().empty());

    std::vector<std::string> dots;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::MAIN_SHOW_NEWS_TIP,
               {owner, "show", [&](const std::string& key) { dots.push_back("+" + key); }});
    bus.regist(CmdName::MAIN_HIDE_NEWS_TIP,
               {owner, "hide", [&](const std::string& key) { dots.push_back("-" + key); }});
    // makeChatNewTips sets the flags and isShowMainSceneTips turns them into a dot: shown while an
    // area is flagged, hidden when none is.
    chat.makeChatNewTips({4});
    chat.isShowMainSceneTips();
    chat.makeChatNewTips({});
    chat.isShowMainSceneTips();
    EXPECT_EQ(dots, (std::vector<std::string>{"+chat", "-chat"}));
    // Nothing hears these two.
    bus.dispatchCmd(ChatEvent::PUSH_GMFBITEM);
    bus.dispatchCmd(ChatEvent::SHOW_PLAYERINFO);

    // Private chat says into area 3; clearing the first-poll flags asks for the history again.
    auto& task = ChatNetTask::getInstance();
    task.requestPrivateChat("psst");
    ASSERT_EQ(sentOf<pb::chat_say_req>().size(), 1U);
    EXPECT_EQ(sentOf<pb::chat_say_req>()[0].type(), 3);
    // A successful world poll comes first so that clear has an answered area to forget; otherwise
    // the flag of 1 expected below would prove nothing.
    deliver(poll(1, 0));
    task.clear();
    EXPECT_FALSE(task.hasHistory(1));
    task.requestWorldChatCycle();
    EXPECT_EQ(relogins(), std::vector<int>{1});
}

}  // namespace
}  // namespace test
