// The channel SDK's login through the account service, and the payment session.

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "protocol/pay.pb.h"
#include "standin/sdk/ChannelService.h"

namespace {

// Holds the channel service itself, so a test can open and close sessions on it directly and then
// see what the account service makes of them.
class ChannelTest : public test::StandinTest {
protected:
    standin::ChannelService* channel() override { return &service; }

    // Sends a false nickname with each login, so a reply that merely echoed the request would
    // show.
    pb::acct_sdk_login_rsp sdkLogin(const std::string& session) {
        pb::acct_sdk_login_req request;
        request.set_token(session);
        pb::login_ext_info& claimed = *request.add_ext_infos();
        claimed.set_key("nickname");
        claimed.set_value("Somebody Else");
        return centre()->call<pb::acct_sdk_login_rsp>(request);
    }

    standin::ChannelService service{{}};
};

TEST_F(ChannelTest, ASignedInChannelUserGetsATokenThatTheZoneTakes) {
    const auto reply = sdkLogin(service.signIn());
    // Stops the test here on a refusal, since the pairs and the token used below come only with an
    // accepted login.
    ASSERT_EQ(reply.ret(), pb::msg_ret::success);
    std::map<std::string, std::string> pairs;
    for (const auto& pair : reply.ext_infos())
        pairs[pair.key()] = pair.value();
    // The nickname is the channel's, whatever the client claimed.
    EXPECT_EQ(pairs["nickname"], service.deviceUser().nickname);
    EXPECT_EQ(pairs["uid"], service.deviceUser().uid);
    // The token is carried on to the zone, where a nonzero session shows that it was taken.
    auto zone = enterZone(reply.token());
    EXPECT_NE(zone->session, 0u);

    // A second login of the same user is the same account, with a new token.
    const auto again = sdkLogin(service.signIn());
    ASSERT_EQ(again.ret(), pb::msg_ret::success);
    EXPECT_NE(again.token(), reply.token());
}

TEST_F(ChannelTest, SessionsThatTheChannelDoesNotKnowAreRefused) {
    // This session was good until signOut, so the loop covers a token that has ended as well as
    // one that was never issued.
    const std::string session = service.signIn();
    service.signOut(session);
    for (const std::string& token : {session, std::string("made-up"), std::string()})
        EXPECT_EQ(sdkLogin(token).ret(), pb::msg_ret::err_user_acct_wrong) << token;
}

TEST_F(ChannelTest, APaymentSessionIsOpenedForAGamesId) {
    auto zone = newPlayer();
    pb::pay_zq_open_req request;
    request.set_gameid(std::string(standin::ChannelService::gameToken()));
    const auto reply = zone->call<pb::pay_zq_open_rsp>(request);
    ASSERT_EQ(reply.ret(), pb::msg_ret::success);
    // The time comes as decimal text, so it is parsed before it is compared.
    EXPECT_EQ(reply.ssionid().size(), 24u);
    EXPECT_GT(std::stoll(reply.unixtime()), 0);

    // Only the game's id changes between the two requests, so the refusal is down to it.
    request.set_gameid("");
    EXPECT_NE(zone->call<pb::pay_zq_open_rsp>(request).ret(), pb::msg_ret::success);
}

}  // namespace
