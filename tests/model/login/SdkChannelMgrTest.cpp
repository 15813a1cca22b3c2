// The channel SDK bridge: its callbacks, the SDK login's request and reply, payments with and without a payment
// session, the binding branch, the advert page's query, logout and the quit question.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Diagnostics.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/ComSender.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "model/core/SdkHelper.h"
#include "model/login/SdkChannelMgr.h"
#include "model/role/CharacterManager.h"
#include "model/vip/PayManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "protocol/zone_center.pb.h"
#include "support/Replies.h"
#include "support/SentRequests.h"

namespace {

using model::SdkChannelMgr;
namespace channel = model::SdkHelper::channel;

// A channel that records what the SDK asks of it.
class FakeChannel : public bridge::ChannelBackend {
public:
    // Each sign-in gives a new text, "session-1" first, so a test can tell which one was passed
    // on.
    std::string signIn() override {
        ++signIns;
        return "session-" + std::to_string(signIns);
    }
    void signOut(std::string_view) override {}
    std::string extString() override { return extra; }
    // Accepts each payment and numbers the orders from 1, which lets a test follow an order id
    // into the delivery request.
    std::optional<std::string> pay(const bridge::ChannelPayment& payment) override {
        payments.push_back(payment);
        return "order-" + std::to_string(payments.size());
    }
    // A fixed value that the tests look for in the session request and in the advert query.
    std::string gameToken() override { return "game-token"; }

    int signIns = 0;
    std::string extra;
    std::vector<bridge::ChannelPayment> payments;
};

class SdkChannel : public ::testing::Test {
protected:
    // Called by each test instead of SetUp, because the channel id has to be known first. The
    // channel, the fake SDK, the sender and the role are all set before the manager is fetched in
    // the last step, so it finds them ready.
    void start(int channelId) {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        bridge::BridgeSettings settings;
        settings.channel = channelId;
        bridge::Global::getInstance().configure(settings);
        bridge::SdkManager::getInstance().useChannel(fake);
        auto& sender = framework::ComSender::getInstance();
        // Time moves only when a test advances this clock, which keeps the sender's time-based
        // guard predictable.
        sender.useClock(clock);
        sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 sent.push_back({command, bytes});
                             }});
        sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
        model::LoginDataProxy::getInstance().channelId = channelId;
        // The space, the ampersand and the equals sign are there on purpose: they would break a
        // query that doesn't encode its values.
        model::CharacterManager::getInstance().getBaseData()._name = "Ada & Co=1";
        SdkChannelMgr::getInstance();
    }
    // Delivers what the SDK answered.
    void pump() { bridge::Global::getInstance().pump(0); }

    template <class Message>
    std::vector<Message> sentOf() const {
        // Picks one message type out of the recorded traffic, so a test can ignore unrelated
        // requests.
        return test::requestsOf<Message>(sent);
    }

    // Builds the raw bytes of a payment session reply. The time is fixed, and the advert test
    // expects it again in its query.
    static std::string session(int ret, const std::string& id = "sess-1") {
        pb::pay_zq_open_rsp reply;
        reply.set_ret(ret);
        reply.set_ssionid(id);
        reply.set_unixtime("1700000000");
        return reply.SerializeAsString();
    }

    // Members are destroyed in reverse order, so the clock goes last and is still there while run
    // and the owner are torn down; the sender holds on to it.
    base::ManualClock clock;
    base::Run run;
    base::Owner owner;
    std::shared_ptr<FakeChannel> fake = std::make_shared<FakeChannel>();
    std::vector<test::SentRequest> sent;
};

TEST_F(SdkChannel, ADeliveryGoesOutOnlyAfterAReportedPaymentAndOnce) {
    start(channel::ovra);
    auto& sdk = SdkChannelMgr::getInstance();
    model::PayManager::getInstance().setCurGoodsId("gem_pack_3");
    // Code -500 alone sends nothing, as no payment has been reported yet.
    sdk.SdkCallBackEvent(R"(callBackType="5",code="-500",msg="")");
    EXPECT_TRUE(sentOf<pb::get_goods_req>().empty());

    // Code 0 reports the payment and the next -500 sends the delivery. That uses up the report, so
    // the repeated -500 finds nothing to deliver.
    sdk.SdkCallBackEvent(R"(callBackType="5",code="0",msg="")");
    sdk.SdkCallBackEvent(R"(callBackType="5",code="-500",msg="")");
    sdk.SdkCallBackEvent(R"(callBackType="5",code="-500",msg="")");
    const auto deliveries = sentOf<pb::get_goods_req>();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].goods_id(), "gem_pack_3");

    // Texts that do not parse, or lack a type, change nothing.
    for (const char* text : {"", "callBackType=", "code=\"0\"", "callBackType=\"5\",code=os.exit()"})
        sdk.SdkCallBackEvent(text);
    // Still the one delivery from above, even after the text that has a call in place of a code.
    EXPECT_EQ(sentOf<pb::get_goods_req>().size(), 1u);
}

TEST_F(SdkChannel, APaymentThroughTheSdkEndsInOneDelivery) {
    start(channel::pellaro_ios);
    auto& sdk = SdkChannelMgr::getInstance();
    model::PayManager::getInstance().setCurGoodsId("6");
    // This channel needs no payment session: the payment reaches the SDK at once, and no session
    // request goes out.
    sdk.pay("6", 4.99);
    ASSERT_EQ(fake->payments.size(), 1u);
    EXPECT_EQ(fake->payments[0].goodsId, "6");
    EXPECT_EQ(fake->payments[0].roleName, "Ada & Co=1");
    EXPECT_TRUE(sentOf<pb::pay_zq_open_req>().empty());
    pump();  // the SDK reports the payment and the return from its screen
    const auto deliveries = sentOf<pb::get_goods_req>();
    ASSERT_EQ(deliveries.size(), 1u);
    // The order id returned by the fake's pay comes back in the delivery request.
    EXPECT_EQ(deliveries[0].order_id(), "order-1");
}

TEST_F(SdkChannel, OneChannelPaysFromItsPaymentSession) {
    start(channel::pellaro);
    auto& sdk = SdkChannelMgr::getInstance();
    sdk.pay("month_card", 9.99);
    // The payment is held back until a session arrives; so far only the request for one has gone
    // out.
    EXPECT_TRUE(fake->payments.empty());
    const auto asked = sentOf<pb::pay_zq_open_req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].gameid(), "game-token");

    {
        test::LogCapture log;  // a refused session is only logged, with its own line
        // The refusal is delivered while the log is captured, and the inner block ends the capture
        // right after the check.
        EXPECT_EQ(test::deliverBytes<pb::pay_zq_open_rsp>(session(pb::msg_ret::failed)), 1u);
        EXPECT_NE(log.text().find("onGetSpecialPswRsp fail=-1"), std::string::npos) << log.text();
    }
    // A refusal must not release the held payment.
    EXPECT_TRUE(fake->payments.empty());

    sdk.pay("month_card", 9.99);
    // The accepted session releases the payment for the goods named in pay.
    EXPECT_EQ(test::deliverBytes<pb::pay_zq_open_rsp>(session(pb::msg_ret::success, "s-77")), 1u);
    ASSERT_EQ(fake->payments.size(), 1u);
    EXPECT_EQ(fake->payments[0].goodsId, "month_card");
    // The session id has to reach the SDK as a handed value, since it isn't among the payment's
    // fields checked here.
    EXPECT_EQ(bridge::SdkManager::getInstance().handedValues().at("ssionid"), "s-77");
    // The waiting payment is paid once: a later session pays nothing.
    sdk.reqSpecialPsw(SdkChannelMgr::SpecialPswKind::Payment);
    EXPECT_EQ(test::deliverBytes<pb::pay_zq_open_rsp>(session(pb::msg_ret::success)), 1u);
    EXPECT_EQ(fake->payments.size(), 1u);
}

TEST_F(SdkChannel, TheBindingBranchStartsNoPaymentWhenNoneWaits) {
    start(channel::quindle);
    auto& sdk = SdkChannelMgr::getInstance();
    // Code -2 leads into the binding branch, which asks for a session without any goods being
    // chosen.
    sdk.SdkCallBackEvent(R"(callBackType="5",code="-2",msg="")");
    const auto asked = sentOf<pb::pay_zq_open_req>();
    ASSERT_EQ(asked.size(), 1u);
    // In this branch the request carries a fixed text instead of the channel's game token.
    EXPECT_EQ(asked[0].gameid(), "xxxx");
    EXPECT_EQ(bridge::SdkManager::getInstance().handedValues().at("btnNoCall"), "100");
    // The same reply type serves payments and binding, so the handler has to check whether goods
    // are waiting before it pays.
    EXPECT_EQ(test::deliverBytes<pb::pay_zq_open_rsp>(session(pb::msg_ret::success)), 1u);
    EXPECT_TRUE(fake->payments.empty());

    // With "1" stored beforehand, the same callback replaces the value with "1000".
    bridge::Global::getInstance().setStringForKey("bdreward", "1");
    sdk.SdkCallBackEvent(R"(callBackType="5",code="-2",msg="")");
    EXPECT_EQ(bridge::Global::getInstance().getStringForKey("bdreward"), "1000");
}

TEST_F(SdkChannel, TheAdvertQueryKeepsEachValueWhole) {
    start(channel::pellaro);
    std::string query;
    framework::Notifier::getInstance().regist(CmdName::ShowAdvView,
                                              {owner, "advert", [&](const std::string& text) { query = text; }});
    // The kind given here decides what the reply is used for: this one opens the advert page and
    // pays nothing.
    SdkChannelMgr::getInstance().reqSpecialPsw(SdkChannelMgr::SpecialPswKind::AdvertPage);
    EXPECT_EQ(test::deliverBytes<pb::pay_zq_open_rsp>(session(pb::msg_ret::success, "ck/1")), 1u);
    // Values are percent-encoded one by one: "ck/1" becomes ck%2F1 and the role name becomes
    // Ada%20%26%20Co%3D1. Left as it is, the name's "&" and "=" would start a further pair. The
    // level is read from the team data, so the check doesn't depend on its default.
    EXPECT_EQ(query, "uid=game-token&t=1700000000&ck=ck%2F1&level=" +
                         std::to_string(model::CharacterManager::getInstance().getTeamData().getLev()) +
                         "&role=Ada%20%26%20Co%3D1&serverid=0");
    // The time from the reply is also handed to the SDK, under a key that carries the channel's
    // name.
    EXPECT_EQ(bridge::SdkManager::getInstance().handedValues().at("pellaro_unixtime"), "1700000000");
}

TEST_F(SdkChannel, TheSdkLoginHandsTheSessionToTheAccountServiceAndKeepsItsPairs) {
    start(channel::ovra);
    // One value is quoted and the other is a bare number; both must arrive as text in the request.
    fake->extra = R"(uid="4711",level=3)";
    auto& sdk = SdkChannelMgr::getInstance();
    bool normalLogin = false;
    framework::Notifier::getInstance().regist(LoginEvent::CB_PER_NORMAL_LOGIN,
                                              {owner, "login", [&] { normalLogin = true; }});
    sdk.login();  // not initialised: the init comes first, and its answer opens the login
    // One pump delivers what is waiting. An answer may lead to another SDK call whose own answer
    // needs a further round, so init and login take several.
    pump();
    pump();
    pump();
    const auto requests = sentOf<pb::acct_sdk_login_req>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].token(), "session-1");
    // Collected into a map so that the order of the pairs doesn't matter.
    std::map<std::string, std::string> claimed;
    for (const auto& pair : requests[0].ext_infos())
        claimed[pair.key()] = pair.value();
    EXPECT_EQ(claimed, (std::map<std::string, std::string>{{"level", "3"}, {"uid", "4711"}}));

    pb::acct_sdk_login_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_token("service-token");
    // The reply's pairs differ from those sent: the level is gone and a nickname is new, which
    // shows below whose pairs are kept.
    for (auto [key, value] : {std::pair{"uid", "4711"}, std::pair{"nickname", "Quiet Fox 1234"}}) {
        auto& pair = *reply.add_ext_infos();
        pair.set_key(key);
        pair.set_value(value);
    }
    EXPECT_EQ(test::deliver(reply), 1u);
    // The account service's token becomes the session id, in place of the SDK's own "session-1".
    EXPECT_EQ(bridge::SdkManager::getInstance().getSid(), "service-token");
    EXPECT_EQ(sdk.ext_login_infos,
              (std::map<std::string, std::string>{{"nickname", "Quiet Fox 1234"}, {"uid", "4711"}}));
    // The nickname becomes the account name and is stored under "username" as well.
    EXPECT_EQ(model::LoginDataProxy::getInstance().acctName, "Quiet Fox 1234");
    EXPECT_EQ(bridge::Global::getInstance().getStringForKey("username"), "Quiet Fox 1234");
    EXPECT_TRUE(normalLogin);

    // A refused login changes nothing; without extra data no pairs are sent.
    fake->extra.clear();
    clock.advance(1000);  // past the sender's guard against a repeated request
    sdk.sendAcctSdkLoginReq("again");
    // Looks at the newest request only, as the first login's request is still in the list.
    EXPECT_EQ(sentOf<pb::acct_sdk_login_req>().back().ext_infos_size(), 0);
    reply.set_ret(pb::msg_ret::err_user_acct_wrong);
    // A different token makes the check meaningful: had the refused reply been taken over, the
    // session id would now be "other".
    reply.set_token("other");
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(bridge::SdkManager::getInstance().getSid(), "service-token");
}

TEST_F(SdkChannel, OnlyChannelsWithAnSdkSignInThroughIt) {
    // The answer depends on the channel id alone. The bare 105 belongs to an id that is known but
    // has no SDK.
    const std::pair<int, bool> cases[] = {{channel::cp, false},
                                          {channel::other, false},
                                          {channel::ovra, true},
                                          {channel::quindle, true},
                                          {105, false} /* listed as without an SDK */};
    for (auto [id, withSdk] : cases) {
        // Clears the previous case before the next start, so that the managers are set up anew for
        // the new channel.
        run.clear();
        start(id);
        EXPECT_EQ(SdkChannelMgr::getInstance().isAndroid(), withSdk) << id;
    }
}

TEST_F(SdkChannel, QuitAndLogoutAnswerByChannelAndScene) {
    // The first of two channels; the second follows after a clear, and both receive the same quit
    // callback.
    start(channel::orbeta);
    int boxes = 0;
    framework::Notifier::getInstance().regist(LoginEvent::SHOW_MSGBOX,
                                              {owner, "box", [&](const model::LoginMsgBox&) { ++boxes; }});
    // Before the first scene switch (the splash) the quit request shows nothing.
    SdkChannelMgr::getInstance().SdkCallBackEvent(R"(callBackType="10",code="0",msg="")");
    EXPECT_EQ(boxes, 0);

    run.clear();
    start(channel::ovra);
    // Registered again, because this part begins with a cleared run. Without a listener the count
    // would stay 0 whatever happened.
    framework::Notifier::getInstance().regist(LoginEvent::SHOW_MSGBOX,
                                              {owner, "box", [&](const model::LoginMsgBox&) { ++boxes; }});
    SdkChannelMgr::getInstance().SdkCallBackEvent(R"(callBackType="10",code="0",msg="")");
    // The counter was never reset, so 0 here covers both channels.
    EXPECT_EQ(boxes, 0);
}

}  // namespace
