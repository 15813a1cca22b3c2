/*
 * Checks how an error code becomes a text and which steps follow when the code is one of the
 * special ones. The fixture replaces the outer ends (toast, transport, windows, message box,
 * login) with callbacks that write to two lists, and each test compares those lists with the
 * expected order. Repair codes send a request whose reply runs the cache steps and then closes the
 * windows. Login codes close the windows at once and wait for the box to be confirmed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Run.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/ToastSink.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "support/Replies.h"

namespace framework {
namespace {

using R = pb::msg_ret;

// A fresh run with every upward step recorded in order, and the sender's packets caught.
class ErrorTexts : public ::testing::Test {
protected:
    // Connects the recording callbacks to the singletons before each test body. The callbacks
    // capture this fixture and are registered with its owner.
    void SetUp() override {
        ToastSink::getInstance().setShow({owner, "toast", [this](const std::string& text) { toasts.push_back(text); }});
        auto& sender = ComSender::getInstance();
        sender.useClock(clock);
        sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 pb::role_fix_info_req request;
                                 // An ASSERT inside a lambda leaves only the lambda, so a wrong or
                                 // unreadable packet marks the test as failed and adds no entry to
                                 // the log.
                                 ASSERT_EQ(command, pb::commandOf<pb::role_fix_info_req>());
                                 ASSERT_TRUE(request.ParseFromString(bytes));
                                 std::string types;
                                 // The types are joined without a separator, so a request for
                                 // types 2 and 3 is logged as "send 23".
                                 for (int type : request.types())
                                     types += std::to_string(type);
                                 log.push_back("send " + types);
                             }});
        ComSender::Steps senderSteps;
        senderSteps.isGameStarted = {owner, "started", [] { return true; }};
        sender.setSteps(std::move(senderSteps));

        auto& repairs = SpecialErrCodeMgr::getInstance().repairSteps();
        for (const auto& [type, name] : {std::pair{RepairType::quests, "quests"}, std::pair{RepairType::bag, "bag"},
                                         std::pair{RepairType::gear, "gear"}}) {
            // Each cache step logs just its name, which lets a test read both which caches were
            // replaced and in what order.
            repairs.add(type, name,
                        {owner, name, [this, name](const pb::role_fix_info_rsp&) { log.emplace_back(name); }});
        }
        SpecialErrCodeMgr::Steps steps;
        steps.closeAllWin = {owner, "close", [this] { log.emplace_back("closeAllWin"); }};
        steps.showSingleButtonBox = {owner, "box", [this](const std::string& text, const base::Callback<void()>& onOk) {
                                         log.push_back("box " + text);
                                         // Held back instead of run, so a test can look at the
                                         // state before the player confirms and then press the
                                         // button itself.
                                         pressOk = onOk;
                                     }};
        steps.reLogin = {owner, "reLogin", [this] { log.emplace_back("reLogin"); }};
        SpecialErrCodeMgr::getInstance().setSteps(std::move(steps));
    }

    // Asks for a code's text as a reply handler would, a moment after the last ask.
    std::string ask(int code) {
        clock.advance(1000);
        return Helper::getErrStr(code);
    }

    // Builds the reply as wire bytes, so that the tests also cover the parsing on the receiving
    // side.
    static std::string fixReply(int ret, const std::vector<int>& types) {
        pb::role_fix_info_rsp reply;
        reply.set_ret(ret);
        for (int type : types)
            reply.add_types(type);
        return reply.SerializeAsString();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    base::Run run;
    base::Owner owner;
    base::ManualClock clock;
    // Toasts are kept apart from the log, so the tests can't tell the order of a toast relative to
    // the steps.
    std::vector<std::string> toasts;
    std::vector<std::string> log;
    base::Callback<void()> pressOk;
};

// A code without a text gets the general failure text with its number appended, as 99999 and -7
// show. Success has no text of its own either and ends in 0, while the failed code gives the bare
// sentence. None of these codes may trigger a step, hence the empty log.
TEST_F(ErrorTexts, FixedTextsAndTheFallback) {
    struct Case {
        int code;
        std::string text;
    };
    const std::vector<Case> cases = {
        {R::failed, "Action failed, please try again"},   {R::err_bag_full, "Inventory full"},
        {R::err_not_enough_coin, "Insufficient gold"},    {R::err_not_enough_gold, "Insufficient diamonds"},
        {R::err_not_physical, "Insufficient EP"},         {R::err_task_done, "Task completed"},
        {R::success, "Action failed, please try again0"}, {99999, "Action failed, please try again99999"},
        {-7, "Action failed, please try again-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::getErrStr(c.code), c.text) << c.code;
    EXPECT_TRUE(log.empty());
}

// A code can be given a text only once. A second attempt throws and leaves the first text in
// place, whether that text was added by a feature or belongs to the shared table.
TEST_F(ErrorTexts, AFeaturesTextIsAddedOnceForItsRun) {
    Helper::addErrTexts({{R::err_guild_full, "This guild is full"}});
    EXPECT_EQ(Helper::getErrStr(R::err_guild_full), "This guild is full");
    EXPECT_THROW(Helper::addErrTexts({{R::err_guild_full, "Full"}}), std::logic_error);
    EXPECT_THROW(Helper::addErrTexts({{R::err_bag_full, "Full"}}), std::logic_error);  // a shared code's too
    EXPECT_EQ(Helper::getErrStr(R::err_bag_full), "Inventory full");
}

TEST_F(ErrorTexts, ShowErrMsgToastsOnce) {
    Helper::showErrMsg(R::err_lev_max);
    Helper::showErrMsg(424242);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Target is at max level", "Action failed, please try again424242"}));
}

// Walks all values of the protocol enum instead of a hand-picked list, so a code that becomes
// special by mistake is noticed. The result follows the declaration order of the enum, and so must
// the expected list.
TEST_F(ErrorTexts, SpecialCodesAreTheFiveOfTheTable) {
    const auto* codes = pb::msg_ret::code_descriptor();
    std::vector<std::string> special;
    for (int i = 0; i < codes->value_count(); ++i) {
        if (SpecialErrCodeMgr::isSpecialErrCode(codes->value(i)->number())) special.push_back(codes->value(i)->name());
    }
    EXPECT_EQ(special, (std::vector<std::string>{"err_zone_role_not_login", "err_zone_role_no_login",
                                                 "err_item_illegal", "err_eqm_not_found", "err_task_reward_picked"}));
}

// Missing gear requests types 2 and 3 (bag and gear), an illegal item only 2, and a reward already
// collected type 4 (quests). The repeated first ask shows that the same code sends again instead
// of being remembered.
TEST_F(ErrorTexts, RepairCodesSendTheirTypesOnEveryAsk) {
    EXPECT_EQ(ask(R::err_eqm_not_found), "Gear not found");
    EXPECT_EQ(ask(R::err_eqm_not_found), "Gear not found");
    EXPECT_EQ(ask(R::err_item_illegal), "Invalid item");
    EXPECT_EQ(ask(R::err_task_reward_picked), "Reward already collected");
    EXPECT_EQ(log, (std::vector<std::string>{"send 23", "send 23", "send 2", "send 4"}));
    EXPECT_TRUE(toasts.empty());  // asking for a text shows nothing by itself
}

TEST_F(ErrorTexts, TheRepairReplyReplacesInItsOrderThenClosesTheWindows) {
    ask(R::err_eqm_not_found);  // the repair request that awaits the reply
    // Drops the "send" entry of the ask, so that the log holds only what the reply causes.
    log.clear();
    EXPECT_EQ(test::deliverBytes<pb::role_fix_info_rsp>(fixReply(R::success, {2, 3})), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"bag", "gear", "closeAllWin"}));

    // Type 9 has no step registered. It is skipped without stopping the rest, and the windows are
    // still closed.
    ask(R::err_task_reward_picked);
    log.clear();
    EXPECT_EQ(test::deliverBytes<pb::role_fix_info_rsp>(fixReply(R::success, {4, 9})),
              1u);  // an unknown cache is passed over
    EXPECT_EQ(log, (std::vector<std::string>{"quests", "closeAllWin"}));
}

TEST_F(ErrorTexts, AFailedOrUnreadableRepairReplyChangesNothing) {
    ask(R::err_eqm_not_found);
    log.clear();
    EXPECT_EQ(test::deliverBytes<pb::role_fix_info_rsp>(fixReply(R::failed, {2, 3})), 1u);
    ask(R::err_eqm_not_found);
    log.clear();
    // Every byte has its high bit set, so the first protobuf varint never ends and parsing fails.
    EXPECT_EQ(test::deliverBytes<pb::role_fix_info_rsp>("\xFF\xFF\xFF"), 1u);
    EXPECT_TRUE(log.empty());
}

// The text that is returned and the text in the box differ, and both are checked. The windows
// close before the box opens, as otherwise the box could be closed along with them, and the login
// restarts only once the button is pressed.
TEST_F(ErrorTexts, ReLoginCodesCloseEverythingAndAskBeforeRestarting) {
    EXPECT_EQ(Helper::getErrStr(R::err_zone_role_no_login), "This account has been frozen");
    EXPECT_EQ(log,
              (std::vector<std::string>{"closeAllWin",
                                        "box Due to account abnormalities, it has been frozen. \n Contact customer "
                                        "service if you have any question."}));
    // Stops the test here if no box handed over its callback, before the call below would use it.
    ASSERT_TRUE(pressOk.alive());
    pressOk();
    EXPECT_EQ(log.back(), "reLogin");

    log.clear();
    // Showing a message looks up its text the same way, so the box and the toast both appear. The
    // single toast also shows that the plain text lookup above produced none.
    Helper::showErrMsg(R::err_zone_role_not_login);
    EXPECT_EQ(log, (std::vector<std::string>{"closeAllWin", "box You must re-login to your account"}));
    EXPECT_EQ(toasts, std::vector<std::string>{"Your login has expired"});  // the handler's toast still shows
}

}  // namespace
}  // namespace framework
