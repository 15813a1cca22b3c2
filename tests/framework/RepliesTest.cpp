// The road of a reply: parsed once, a refusal shown by the way its binding declares, the attached changes applied
// before or after the handler's steps or not at all, and one-shot bindings gone after their packet.

#include "framework/Replies.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/ToastSink.h"
#include "protocol/CommandOf.h"
#include "protocol/arena.pb.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/vip.pb.h"

namespace {

using framework::Ext;
using framework::Refusal;

// The fixture is itself the owner of the bindings it makes, which is why the tests pass this to
// bindReply. Whatever happens to a reply adds one entry to log, so comparing log checks which
// steps ran and in what order.
class RepliesTest : public FrameworkFixture, public base::Owner {
public:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The step only logs, so an "ext" entry marks the moment at which the attached changes
        // would be applied.
        framework::ComSender::getInstance().extSteps().add(
            framework::ExtPlace::task_info, "ext",
            {*this, "ext", [this](const pb::ext_info&) { log.emplace_back("ext"); }});
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& text) { log.push_back("toast " + text); }});
    }

    // Hands raw bytes to the registry under the command of arena_rank_rsp. The result counts the
    // bindings that heard the packet, so 0 shows that an unbind or a one-shot removal took effect.
    static std::size_t arrive(const std::string& bytes) {
        return bridge::Global::getInstance().registry().deliverPacket(pb::commandOf<pb::arena_rank_rsp>(), bytes);
    }
    static std::size_t arrive(int code) {
        pb::arena_rank_rsp reply;
        reply.set_ret(code);
        // A refusal carries a rank too. That tells a parsed refusal, logged as "handler 4005 1",
        // from bytes that could not be read, logged as "handler -1 0".
        reply.add_ranks()->set_rank(3);
        return arrive(reply.SerializeAsString());
    }

    void onRanks(const pb::arena_rank_rsp& reply) {
        log.push_back("handler " + std::to_string(reply.ret()) + " " + std::to_string(reply.ranks_size()));
    }
    // A second method on the same owner makes a separate binding, so one packet can be counted as
    // heard by two.
    void onRanksAgain(const pb::arena_rank_rsp&) { log.emplace_back("again"); }
    // Its attached changes between its steps, and not at all for a reply of more than one rank.
    void onRanksMidway(const pb::arena_rank_rsp& reply, framework::AttachedChanges& changes) {
        log.push_back("first " + std::to_string(reply.ret()));
        if (reply.ranks_size() > 1) return;
        changes.apply();
        // The second call must do nothing: the expected logs hold a single "ext" between "first 0"
        // and "then".
        changes.apply();
        log.emplace_back("then");
    }

    std::vector<std::string> log;
};

TEST_F(RepliesTest, AttachedChangesComeWhereTheBindingSaysAndNeverWithARefusal) {
    const struct {
        Ext ext;
        std::vector<std::string> accepted;
    } cases[] = {
        {Ext::before, {"ext", "handler 0 1"}},
        {Ext::after, {"handler 0 1", "ext"}},
        {Ext::none, {"handler 0 1"}},
    };
    for (const auto& c : cases) {
        log.clear();
        // The same owner and method are bound anew in each round with another place for the
        // changes. Each round therefore has to unbind at its end, or the next would start with a
        // binding left over.
        framework::bindReply(this, &RepliesTest::onRanks, c.ext, Refusal::quiet);
        EXPECT_EQ(arrive(pb::msg_ret::success), 1u);
        EXPECT_EQ(log, c.accepted);
        log.clear();
        arrive(pb::msg_ret::err_in_cooldown);
        EXPECT_TRUE(log.empty()) << "a quiet refusal reaches neither the handler nor the attached changes";
        framework::unbindReply(this, &RepliesTest::onRanks);
        EXPECT_EQ(arrive(pb::msg_ret::success), 0u);
    }
}

TEST_F(RepliesTest, ARefusalIsToastedOrHandedToTheHandlerAsDeclared) {
    framework::bindReply(this, &RepliesTest::onRanks, Ext::after, Refusal::toast);
    arrive(pb::msg_ret::err_in_cooldown);
    // One entry means that neither the handler nor the changes ran beside the toast. This has to
    // hold before log[0] is read.
    ASSERT_EQ(log.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the entry begins with the prefix.
    EXPECT_EQ(log[0].rfind("toast ", 0), 0u) << log[0];
    // The entry must be longer than its prefix. The wording itself is left open, so a change of
    // the message text does not break the test.
    EXPECT_NE(log[0], "toast ") << "the code's own text";
    framework::unbindReply(this, &RepliesTest::onRanks);

    log.clear();
    framework::bindReply(this, &RepliesTest::onRanks, Ext::after, Refusal::handler);
    arrive(pb::msg_ret::err_in_cooldown);
    EXPECT_EQ(log, std::vector<std::string>{"handler 4005 1"}) << "no toast and no attached changes";
    // Bytes that do not parse are a refusal with the code "failed", and nothing of them is read.
    log.clear();
    // The bytes ff ff 20 read as the tag 0x83FFF, whose low three bits are 7. Protobuf has no such
    // wire type, so parsing fails at the first field. The space also ends the second hex escape.
    arrive("\xff\xff not a message");
    EXPECT_EQ(log, std::vector<std::string>{"handler -1 0"});
    framework::unbindReply(this, &RepliesTest::onRanks);

    // A reply whose changes hold whatever the outcome applies a refusal's at their place too, but none of bytes
    // that were never read.
    log.clear();
    framework::bindReply(this, &RepliesTest::onRanks, Ext::after, Refusal::handlerWithExt);
    arrive(pb::msg_ret::err_in_cooldown);
    // The outer parentheses keep the comma of the list from splitting the macro's arguments. The
    // lists of one entry above do without them.
    EXPECT_EQ(log, (std::vector<std::string>{"handler 4005 1", "ext"}));
    log.clear();
    arrive("\xff\xff not a message");
    EXPECT_EQ(log, std::vector<std::string>{"handler -1 0"});
    framework::unbindReply(this, &RepliesTest::onRanks);
}

// Changes that sit between a handler's steps apply where it says, once, and by the same rules as elsewhere: not
// for a refusal unless the binding asks for it, never for bytes that were not read, and not where it leaves first.
TEST_F(RepliesTest, ChangesMidwayApplyWhereTheHandlerPlacesThemAndOnlyAsTheBindingAllows) {
    // Two ranks are what makes onRanksMidway return before it reaches apply, although the reply is
    // a success.
    const auto twoRanks = [] {
        pb::arena_rank_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.add_ranks()->set_rank(1);
        reply.add_ranks()->set_rank(2);
        return reply.SerializeAsString();
    };
    // Each row gives the whole log for a success, a refusal and unreadable bytes, seen in the
    // codes 0, 4005 and -1. The first two rows differ only in the refusal's "ext". The quiet row
    // is empty twice because its handler is not called at all for a refusal.
    const struct {
        Refusal refusal;
        std::vector<std::string> accepted, refused, unread;
    } cases[] = {
        {Refusal::handler, {"first 0", "ext", "then"}, {"first 4005", "then"}, {"first -1", "then"}},
        {Refusal::handlerWithExt, {"first 0", "ext", "then"}, {"first 4005", "ext", "then"}, {"first -1", "then"}},
        {Refusal::quiet, {"first 0", "ext", "then"}, {}, {}},
    };
    for (const auto& c : cases) {
        framework::bindReply(this, &RepliesTest::onRanksMidway, Ext::midway, c.refusal);
        log.clear();
        arrive(pb::msg_ret::success);
        EXPECT_EQ(log, c.accepted);
        log.clear();
        arrive(pb::msg_ret::err_in_cooldown);
        EXPECT_EQ(log, c.refused);
        log.clear();
        arrive("\xff\xff not a message");
        EXPECT_EQ(log, c.unread);
        log.clear();
        arrive(twoRanks());
        EXPECT_EQ(log, std::vector<std::string>{"first 0"}) << "a handler that leaves first applies nothing";
        framework::unbindReply(this, &RepliesTest::onRanksMidway);
    }
    EXPECT_EQ(arrive(pb::msg_ret::success), 0u);

    // The place and the handler's parameters go together.
    EXPECT_THROW(framework::bindReply(this, &RepliesTest::onRanks, Ext::midway, Refusal::quiet), std::logic_error);
    EXPECT_THROW(framework::awaitReply(this, &RepliesTest::onRanksMidway, Ext::after, Refusal::quiet),
                 std::logic_error);
    EXPECT_EQ(arrive(pb::msg_ret::success), 0u) << "neither was bound";
}

TEST_F(RepliesTest, ARefusalKeepsItsCodeWithoutTheFieldsASuccessMustHold) {
    std::vector<int> codes;
    // This form binds a callable under an owner and a name instead of a method. The name "vip" is
    // what unbindReply needs later to find it.
    framework::bindReply<pb::get_vip_entrance_rsp>(
        *this, "vip", [&](const pb::get_vip_entrance_rsp& reply) { codes.push_back(reply.ret()); }, Ext::none,
        Refusal::handler);
    // The partial form writes a message even when required fields are unset. SerializeAsString
    // treats such a message as an error, and this test sends incomplete ones on purpose.
    const auto arriveVip = [](const pb::get_vip_entrance_rsp& reply) {
        return bridge::Global::getInstance().registry().deliverPacket(pb::commandOf<pb::get_vip_entrance_rsp>(),
                                                                      reply.SerializePartialAsString());
    };
    pb::get_vip_entrance_rsp reply;
    reply.set_ret(pb::msg_ret::err_in_cooldown);
    EXPECT_EQ(arriveVip(reply), 1u);
    reply.set_ret(pb::msg_ret::success);
    // Only lev is still missing here. The success must then reach the handler as failed, while the
    // refusal before it, with neither field set, kept its own code.
    reply.set_exp(5);
    EXPECT_EQ(arriveVip(reply), 1u) << "a success without its level";
    reply.set_lev(2);
    EXPECT_EQ(arriveVip(reply), 1u);
    EXPECT_EQ(codes, (std::vector<int>{pb::msg_ret::err_in_cooldown, pb::msg_ret::failed, pb::msg_ret::success}));
    // The callable refers to the local codes, but its owner is the fixture, which outlives the
    // test body. The binding has to be removed by hand before codes goes.
    framework::unbindReply<pb::get_vip_entrance_rsp>(*this, "vip");
}

TEST_F(RepliesTest, AnAwaitedReplyIsHeardOnceAndMayBeAwaitedAgainFromItsHandler) {
    framework::awaitReply(this, &RepliesTest::onRanks, Ext::none, Refusal::quiet);
    framework::awaitReply(this, &RepliesTest::onRanks, Ext::none, Refusal::quiet);
    framework::bindReply(this, &RepliesTest::onRanksAgain, Ext::none, Refusal::quiet);
    EXPECT_EQ(arrive(pb::msg_ret::success), 2u) << "awaiting twice binds once; two handlers hear the command";
    EXPECT_EQ(arrive(pb::msg_ret::success), 1u) << "only the lasting binding is left";
    // The first packet gives "handler 0 1" and then "again", in the order of binding. The second
    // gives only the last "again".
    EXPECT_EQ(log, (std::vector<std::string>{"handler 0 1", "again", "again"}));
    framework::unbindReply(this, &RepliesTest::onRanksAgain);

    // A handler that awaits its reply again hears the next packet too.
    struct Again : base::Owner {
        int heard = 0;
        void on(const pb::arena_rank_rsp&) {
            // The new wait is made while the old one is being served, so removing the served
            // binding must not take the new one with it. The handler asks again at counts 1 and 2
            // and stops at 3.
            if (++heard < 3) framework::awaitReply(this, &Again::on, Ext::none, Refusal::quiet);
        }
    };
    {
        Again again;
        framework::awaitReply(&again, &Again::on, Ext::none, Refusal::quiet);
        // Four packets are sent for three expected calls: the last one must find nobody waiting,
        // so heard stays at 3.
        for (int i = 0; i < 4; ++i)
            arrive(pb::msg_ret::success);
        EXPECT_EQ(again.heard, 3);
        // This wait is still open when the block ends and again is destroyed, which sets up the
        // dead owner for the check after the block.
        framework::awaitReply(&again, &Again::on, Ext::none, Refusal::quiet);
    }
    EXPECT_EQ(arrive(pb::msg_ret::success), 0u) << "a binding whose owner is gone is skipped and dropped";
}

}  // namespace
