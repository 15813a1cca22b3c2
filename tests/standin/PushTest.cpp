// Pushes beyond the requester's own connection: a notice typed at one console reaches every player connected to
// that zone, each under its own account and session, and nobody of another zone; the guild and channel audiences
// reach the members that the membership names.

#include "ServerFixture.h"
#include "standin/server/Core.h"
#include "standin/server/push/Membership.h"

namespace test {
namespace {

using PushTest = StandinTest;

// The rolling notices that a pushed heartbeat answer carries.
std::vector<std::string> noticesIn(const common::net::Frame& frame) {
    EXPECT_EQ(frame.request, 0u) << "a push";
    EXPECT_EQ(frame.command, static_cast<std::uint32_t>(pb::commandOf<pb::role_notify_rsp>()));
    pb::role_notify_rsp push;
    EXPECT_TRUE(push.ParseFromString(frame.body));
    EXPECT_EQ(push.ret(), pb::msg_ret::success);
    const auto& notices = push.ext().notify_info().rolling_notices();
    return {notices.begin(), notices.end()};
}

TEST_F(PushTest, ANoticeReachesEveryConnectedPlayerOfTheZoneUnderTheirOwnSession) {
    auto typist = newPlayer();
    auto listener = newPlayer();
    auto elsewhere = enterZone(quickAccount().token(), 2);
    const auto answer = developer(*typist, "notice The river ferry sails at dawn");
    ASSERT_EQ(answer.ret(), pb::msg_ret::success);
    EXPECT_EQ(answer.ext().notify_info().rolling_notices_size(), 0) << "it comes as a push, not attached";

    const std::string line = R"([{"txt":"The river ferry sails at dawn","type":"txt"}])";
    // The typist hears it after the answer; the other player of the zone at once, on its own connection.
    for (WireClient* player : {typist.get(), listener.get()}) {
        const auto frame = player->receive();
        ASSERT_TRUE(frame);
        EXPECT_EQ(noticesIn(*frame), std::vector<std::string>{line});
        EXPECT_EQ(frame->session, player->session) << "a push under another session would read as an offer";
        EXPECT_EQ(frame->account, player->account);
    }
    EXPECT_FALSE(elsewhere->receive(std::chrono::milliseconds(300))) << "another zone hears nothing";
    EXPECT_TRUE(listener->pushes.empty());

    // A player who has left hears nothing more, and the others still do.
    listener.reset();
    ASSERT_EQ(developer(*typist, "notice Second bell").ret(), pb::msg_ret::success);
    const auto again = typist->receive();
    ASSERT_TRUE(again);
    EXPECT_EQ(noticesIn(*again).size(), 1u);

    // A refused command pushes nothing.
    ASSERT_EQ(developer(*typist, "notice").ret(), pb::msg_ret::failed);
    EXPECT_FALSE(typist->receive(std::chrono::milliseconds(300)));
}

// Until the guilds keep tables of their own, a role belongs to the guild that its snapshot names; the world channel
// reaches every role of its zone and a guild's channel that guild's members.
TEST_F(PushTest, TheMembershipNamesAGuildsMembersAndAChannelsListeners) {
    const auto a = newPlayer();
    const auto b = newPlayer();
    const auto c = newPlayer();
    auto& core = server->core();
    const auto key = [](const WireClient& player) {
        return standin::RoleKey{static_cast<std::int64_t>(player.account), kNewestZone};
    };
    for (const WireClient* player : {a.get(), c.get()}) {
        auto role = core.roles.load(key(*player));
        ASSERT_TRUE(role);
        role->snapshot.mutable_base_info()->mutable_guild()->set_id(77);
        core.roles.save(*role);
    }
    auto& members = core.membership();
    EXPECT_EQ(members.guildMembers(kNewestZone, 77), (std::vector<standin::RoleKey>{key(*a), key(*c)}));
    EXPECT_TRUE(members.guildMembers(kNewestZone, 0).empty()) << "0 is no guild";
    EXPECT_TRUE(members.guildMembers(kNewestZone, 78).empty());
    EXPECT_EQ(members.channelListeners(2, kNewestZone, 77), members.guildMembers(kNewestZone, 77));
    EXPECT_EQ(members.channelListeners(1, kNewestZone, 0), (std::vector<standin::RoleKey>{key(*a), key(*b), key(*c)}));
    EXPECT_TRUE(members.channelListeners(1, 2, 0).empty()) << "nobody plays in that zone";
}

}  // namespace
}  // namespace test
