/*
 * Tests the link itself: split, joined and broken frames, bodies that do not parse, repeated
 * requests, and answers that are refused, late or lost. Faults are set up on the server
 * beforehand, by a developer command or through its controls, and strike a later request. The
 * server works apart from the test's thread, so tests poll the count of held replies before they
 * go on. The random faults are also drawn straight from the controls, without a server.
 */
#include <thread>
#include <utility>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "ServerFixture.h"
#include "protocol/proto_cmd.pb.h"
#include "protocol/proto_cmd_2.pb.h"
#include "protocol/vip.pb.h"
#include "standin/server/Core.h"

namespace test {
namespace {

using WireTest = StandinTest;

// Builds a frame's bytes without sending them, so that a test can split, join or damage them. The
// caller picks the request number, and the client's own counter does not move.
std::string frameOf(std::uint32_t command, std::uint32_t request, std::uint64_t session, const std::string& body) {
    common::net::Frame frame;
    frame.command = command;
    frame.request = request;
    frame.session = session;
    frame.body = body;
    return common::net::encodeFrame(frame);
}

TEST_F(WireTest, FramesSplitAtEveryByteOrRunTogetherArriveWhole) {
    auto client = centre();
    const std::string request = pb::acct_quick_register_req().SerializeAsString();
    const std::string one = frameOf(pb::commandOf<pb::zc_zone_list_req>(), 1, client->session, "");
    // The client's socket has no_delay set, so single bytes are not gathered into larger packets
    // on purpose and the frame can reach the server in many pieces.
    for (char byte : one)
        client->writeRaw(std::string(1, byte));
    auto reply = client->receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->command, static_cast<std::uint32_t>(pb::commandOf<pb::zc_zone_list_rsp>()));
    EXPECT_EQ(reply->request, 1u);

    // Both frames go out in one write, so one read may bring the end of the first together with
    // the second. The replies are expected in the order of the requests, 2 and then 3.
    client->writeRaw(frameOf(pb::commandOf<pb::zc_zone_list_req>(), 2, client->session, "") +
                     frameOf(pb::commandOf<pb::acct_quick_register_req>(), 3, client->session, request));
    reply = client->receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->request, 2u);
    reply = client->receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->request, 3u);
    pb::acct_quick_register_rsp account;
    ASSERT_TRUE(account.ParseFromString(reply->body));
    EXPECT_EQ(account.ret(), pb::msg_ret::success);
}

TEST_F(WireTest, BrokenFramesEndTheirConnectionOnly) {
    std::string oversized = frameOf(pb::commandOf<pb::zc_zone_list_req>(), 1, 5, "");
    oversized[4] = '\x7f';  // a body length far past the bound
    std::string damaged = frameOf(pb::commandOf<pb::zc_zone_list_req>(), 1, 5, "");
    damaged[10] ^= 0x01;  // the checksum no longer matches
    for (const std::string& bytes : {oversized, damaged, std::string("GET / HTTP/1.1\r\n\r\n")}) {
        // Each case needs a connection of its own, because the bad bytes end it.
        auto client = centre();
        client->writeRaw(bytes);
        EXPECT_TRUE(client->closedByServer());
        // A good frame in the same write: its answer is on its way when the connection ends.
        auto hasty = centre();
        // The frame in front is valid, so the close must come from the bytes behind it. Whether
        // its answer arrives first is left open: closedByServer() reads and drops any frame.
        hasty->writeRaw(frameOf(pb::commandOf<pb::zc_zone_list_req>(), 1, hasty->session, "") + bytes);
        EXPECT_TRUE(hasty->closedByServer());
    }
    // Opened after all the broken connections, this one shows that the server still answers
    // others.
    auto healthy = centre();
    EXPECT_EQ(healthy->call<pb::zc_zone_list_rsp>(pb::zc_zone_list_req()).ret(), pb::msg_ret::success);
}

TEST_F(WireTest, ARequestThatDoesNotParseIsRefusedAndChangesNothing) {
    auto client = centre();
    pb::acct_manual_register_req registration;
    registration.set_acct_name("tobin");
    registration.set_password("reeds");
    std::string garbled = registration.SerializeAsString();
    // The length in front of the text still promises two bytes more than are left, so parsing
    // fails instead of yielding a shorter password.
    garbled.resize(garbled.size() - 2);  // the password's text is cut short
    const auto request = client->send(pb::commandOf<pb::acct_manual_register_req>(), garbled);
    EXPECT_EQ(client->awaitReply<pb::acct_manual_register_rsp>(request).ret(), pb::msg_ret::failed);

    // An empty body lacks the required text of the error report.
    const auto report = client->send(pb::commandOf<pb::sp_client_err_submit_req>(), "");
    EXPECT_EQ(client->awaitReply<pb::sp_client_err_submit_rsp>(report).ret(), pb::msg_ret::failed);

    pb::acct_login_req login;
    login.set_acct_name("tobin");
    login.set_password("reeds");
    // The code must say that the account does not exist. A wrong-password code would mean that the
    // garbled registration had created it.
    EXPECT_EQ(client->call<pb::acct_login_rsp>(login).ret(), pb::msg_ret::err_user_acct_not_exists);
}

TEST_F(WireTest, ARequestResentAfterALostReplyIsCarriedOutOnce) {
    auto player = newPlayer();
    // Arms the loss of the next answer; the command itself is still answered.
    ASSERT_EQ(developer(*player, "drop").ret(), pb::msg_ret::success);
    pb::sp_client_gm_req give;
    give.set_cmd("item 40011 4");
    const std::uint32_t request = player->send(pb::commandOf<pb::sp_client_gm_req>(), give.SerializeAsString());
    EXPECT_FALSE(player->receive(std::chrono::milliseconds(300))) << "the reply is lost";
    // One held reply shows that the request did arrive, so the silence above is a lost answer and
    // not a lost request.
    EXPECT_EQ(server->controls().heldReplies(), 1);

    // The resend, and a plain repeat of the same number, both get the first answer.
    for (bool resend : {true, false}) {
        // Passing `request` sends the old number again, which marks this as a repeat. The second
        // round leaves the resend flag off, so the number alone has to be enough.
        player->send(pb::commandOf<pb::sp_client_gm_req>(), give.SerializeAsString(), resend, request);
        const auto reply = player->awaitReply<pb::sp_client_gm_rsp>(request);
        EXPECT_EQ(reply.ret(), pb::msg_ret::success);
        EXPECT_EQ(server->controls().heldReplies(), 0);
    }
    // Asks for the bag itself, since the replies would look alike either way. Carried out once,
    // the grant leaves 4 items; repeated by one of the two later sends it would leave 8, and by
    // both 12.
    pb::role_fix_info_req repair;
    repair.add_types(2);
    const auto bag = player->call<pb::role_fix_info_rsp>(repair).bag_info();
    ASSERT_EQ(bag.items_size(), 1);
    EXPECT_EQ(bag.items(0).quantity(), 4);
}

TEST_F(WireTest, TheNextRequestCanBeRefusedOrAnsweredLate) {
    auto player = newPlayer();
    // 4001 is the code that the next request gets, checked below as err_not_enough_coin. It is
    // used up by one request, so the second heartbeat succeeds.
    ASSERT_EQ(developer(*player, "refuse 4001").ret(), pb::msg_ret::success);
    const auto refused = heartbeat(*player);
    EXPECT_EQ(refused.ret(), pb::msg_ret::err_not_enough_coin);
    EXPECT_FALSE(refused.has_ext()) << "refusals hold the attached changes back";
    EXPECT_EQ(heartbeat(*player).ret(), pb::msg_ret::success);

    server->controls().delayNext(1500);
    const std::uint32_t request = player->send(pb::commandOf<pb::role_notify_req>(), "");
    // Looks every 10 ms for at most 5 s. The reply is held for 1.5 s, which leaves ample time to
    // see the count at 1, and awaitReply() then outlasts the delay because each receive waits up
    // to 10 s.
    for (int i = 0; i < 500 && server->controls().heldReplies() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server->controls().heldReplies(), 1);
    EXPECT_EQ(player->awaitReply<pb::role_notify_rsp>(request).ret(), pb::msg_ret::success);
    EXPECT_EQ(server->controls().heldReplies(), 0);
}

// A refusal is still the reply's own message: the client parses it as such and reads the code, whatever else the
// message requires (the VIP entrance requires the role's VIP exp and level).
TEST_F(WireTest, ARefusalParsesAsItsRepliesMessageWithItsCode) {
    auto player = newPlayer();
    ASSERT_EQ(developer(*player, "refuse 4001").ret(), pb::msg_ret::success);
    EXPECT_EQ(player->call<pb::get_vip_entrance_rsp>(pb::get_vip_entrance_req()).ret(),
              pb::msg_ret::err_not_enough_coin);
    auto stranger = centre();  // no zone login
    // This refusal is the server's own and not an armed one, and it has to parse in the same way.
    EXPECT_EQ(stranger->call<pb::get_vip_entrance_rsp>(pb::get_vip_entrance_req()).ret(),
              pb::msg_ret::err_zone_role_not_login);

    // Walks the descriptors of both command enums instead of a written list, so a reply added to
    // either is tested too. The name of an enum value doubles as the message's name:
    // get_vip_entrance_rsp is looked up as pb.get_vip_entrance_rsp.
    for (const auto* commands : {pb::msg_cmd::cmd_descriptor(), pb::msg_cmd2::cmd_descriptor()}) {
        for (int i = 0; i < commands->value_count(); ++i) {
            const auto* value = commands->value(i);
            if (!std::string_view(value->name()).ends_with("_rsp")) continue;
            SCOPED_TRACE(std::string(value->name()));
            const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
                "pb." + std::string(value->name()));
            ASSERT_NE(type, nullptr);
            std::unique_ptr<google::protobuf::Message> reply(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
            const int code = pb::msg_ret::err_not_enough_coin;
            // ParseFromString fails when a required field is missing, so success shows that the
            // body gives each of them a value.
            ASSERT_TRUE(reply->ParseFromString(standin::refusalBody(static_cast<std::uint32_t>(value->number()), code)))
                << reply->InitializationErrorString();
            // The type is known only at run time, so the code is read by reflection. This needs
            // field 1 of each reply to be an int32.
            EXPECT_EQ(reply->GetReflection()->GetInt32(*reply, type->FindFieldByNumber(1)), code);
        }
    }
    // A number that no message carries gets the code alone.
    pb::role_notify_rsp bare;
    ASSERT_TRUE(bare.ParseFromString(standin::refusalBody(1u << 30, pb::msg_ret::failed)));
    EXPECT_EQ(bare.ret(), pb::msg_ret::failed);
}

// With a stepped clock, as the test player runs the game, a late answer waits for the clock and not for real time.
class SteppedClockTest : public StandinTest {
protected:
    const base::Clock* clock() const override { return &manual; }
    // The test advances this clock while the running server reads it through clock().
    base::ManualClock manual;
};

TEST_F(SteppedClockTest, ALateAnswerWaitsForTheServersClock) {
    auto player = newPlayer();
    server->controls().delayNext(60000);
    const std::uint32_t request = player->send(pb::commandOf<pb::role_notify_req>(), "");
    // The clock may move only once the reply is held. Moved earlier, the server could count the 60
    // s from the later time, and the two steps below would not be enough.
    for (int i = 0; i < 500 && server->controls().heldReplies() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server->controls().heldReplies(), 1);
    manual.advance(59000);
    // These 200 ms are real time: receive() goes by the steady clock, not by `manual`. On the
    // server's clock 59 of the 60 seconds have passed.
    EXPECT_FALSE(player->receive(std::chrono::milliseconds(200)));
    manual.advance(1000);
    EXPECT_EQ(player->awaitReply<pb::role_notify_rsp>(request).ret(), pb::msg_ret::success);
    EXPECT_EQ(server->controls().heldReplies(), 0);
}

// A lost answer at random: nothing comes, and the link closes once the client would stop waiting, on the
// server's clock.
TEST_F(SteppedClockTest, ALostAnswerClosesItsLinkWhenTheClientWouldGiveUp) {
    auto player = newPlayer();
    // Chances are counted in ten-thousandths, so 10000 makes the loss certain.
    server->controls().setRandomFaults(standin::RandomFaults{.drop = 10000, .lostAfterMs = 15000});
    pb::sp_client_gm_req give;
    give.set_cmd("item 40011 4");
    player->send(pb::commandOf<pb::sp_client_gm_req>(), give.SerializeAsString());
    for (int i = 0; i < 500 && server->controls().heldReplies() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server->controls().heldReplies(), 1);
    // Switching the faults off does not rescue the answer already held: its link still closes at
    // lostAfterMs, after the steps of 14000 and 1000 ms.
    server->controls().setRandomFaults(std::nullopt);
    manual.advance(14000);
    EXPECT_FALSE(player->receive(std::chrono::milliseconds(200)));
    manual.advance(1000);
    EXPECT_TRUE(player->closedByServer());
    EXPECT_EQ(server->controls().heldReplies(), 0);
}

// Random faults repeat by seed, keep to their chances, and take their codes from the list.
TEST(RandomFaultsTest, RepeatBySeedAndKeepToTheirChances) {
    // Each call has Controls of its own, so two draws share no state and can agree only through
    // the seed. An action becomes its kind and one number: code 4001 with a delay of 0 gives
    // 400100000, and dividing by 100000 gives the code back while the delay stays below 100000. A
    // request without a fault is recorded as -1 and 0.
    const auto draw = [](const standin::RandomFaults& faults, int requests) {
        standin::Controls controls;
        controls.setRandomFaults(faults);
        std::vector<std::pair<int, std::int64_t>> drawn;
        for (int i = 0; i < requests; ++i) {
            const auto action = controls.take();
            drawn.emplace_back(action ? static_cast<int>(action->kind) : -1,
                               action ? action->code * 100000 + action->delayMs : 0);
        }
        return std::pair(drawn, controls.drawn());
    };
    const standin::RandomFaults mixed{
        .seed = 5, .refuse = 2500, .delay = 2500, .drop = 2500, .cut = 2500, .refuseCodes = {4001, 4002}};
    const auto [first, counts] = draw(mixed, 4000);
    EXPECT_EQ(first, draw(mixed, 4000).first) << "a seed repeats its faults";
    // Four chances of 2500 add up to 10000, so 4000 requests should give about 1000 faults of each
    // kind; the bounds allow 150 either way.
    for (int count : {counts.refused, counts.delayed, counts.dropped, counts.cut}) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
    for (const auto& [kind, detail] : first) {
        if (kind == static_cast<int>(standin::NextRequestAction::Kind::Refuse)) {
            EXPECT_TRUE(detail / 100000 == 4001 || detail / 100000 == 4002) << detail;
        }
    }
    EXPECT_EQ(draw({.seed = 5}, 100).second.refused, 0) << "no chances, no faults";

    // An armed action comes first; the drawing goes on after it.
    standin::Controls controls;
    controls.setRandomFaults(standin::RandomFaults{.refuse = 10000, .refuseCodes = {4001}});
    // Armed after the random faults were set to a certain refusal, the delay must still come out
    // first.
    controls.delayNext(100);
    EXPECT_EQ(controls.take()->kind, standin::NextRequestAction::Kind::Delay);
    EXPECT_EQ(controls.take()->code, 4001);
}

}  // namespace
}  // namespace test
