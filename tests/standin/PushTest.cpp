// Pushes beyond the requester's own connection: a notice typed at one console reaches every player connected to
// that zone, each under its own account and session, and nobody of another zone; every audience reaches the
// connected roles that it names.

#include "ServerFixture.h"
#include "protocol/mail.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/guild/Guilds.h"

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

// The audiences, each pushed to by a handler of this test program only, on a request that the game never sends.
struct Audiences {
    std::optional<standin::Audience> audience;
    bool refuse = false;
};
Audiences& audiences() {
    static Audiences kept;
    return kept;
}

pb::mail_info_rsp pushToTheAudience(standin::Request& request, const pb::mail_info_req&) {
    pb::role_notify_rsp push;
    push.set_ret(pb::msg_ret::success);
    push.mutable_ext()->mutable_notify_info()->add_rolling_notices("to the audience");
    request.pushTo(*audiences().audience, push);
    pb::mail_info_rsp response;
    response.set_ret(audiences().refuse ? pb::msg_ret::failed : pb::msg_ret::success);
    return response;
}

const standin::Handlers testHandlers([](standin::Registry& r) { r.on(pushToTheAudience); });

// One role, a guild (whose made-up member has no connection), a guild's channel, a zone's world channel and a
// whole zone: each push reaches the connected roles that its audience names, the requester after its reply, and
// nobody else; a refused request pushes nothing.
TEST_F(PushTest, EachAudienceReachesTheConnectedRolesThatItNames) {
    auto a = newPlayer();
    auto b = newPlayer();
    auto c = newPlayer();
    auto d = enterZone(quickAccount().token(), 2);
    const auto key = [](const WireClient& player, int zone = kNewestZone) {
        return standin::RoleKey{static_cast<std::int64_t>(player.account), zone};
    };
    auto& guilds = server->core().shared<standin::Guilds>();
    const auto guild = guilds.found({.zone = kNewestZone, .name = "Ember Hall", .icon = 2, .lev = 3});
    guilds.saveMember({guild.id, key(*a), standin::post::kMaster, 10});
    guilds.saveMember({guild.id, key(*c), standin::post::kCommon, 20});
    guilds.saveMember({guild.id, {900002, kNewestZone}, standin::post::kCommon, 30});

    using standin::Audience;
    const struct {
        const char* name;
        Audience audience;
        bool refuse;
        std::vector<WireClient*> hear;
    } cases[] = {
        {"one role", Audience::of(key(*b)), false, {b.get()}},
        {"a guild", Audience::guild(guild.id), false, {a.get(), c.get()}},
        {"a guild's channel",
         Audience::channel({standin::channel::kGuild, kNewestZone, guild.id}),
         false,
         {a.get(), c.get()}},
        {"a zone's world channel",
         Audience::channel({standin::channel::kWorld, kNewestZone, 0}),
         false,
         {a.get(), b.get(), c.get()}},
        {"another zone", Audience::everyoneIn(2), false, {d.get()}},
        {"refused", Audience::everyoneIn(kNewestZone), true, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        audiences() = {test.audience, test.refuse};
        const auto reply = a->call<pb::mail_info_rsp>(pb::mail_info_req());
        EXPECT_EQ(reply.ret(), test.refuse ? pb::msg_ret::failed : pb::msg_ret::success);
        for (WireClient* player : {a.get(), b.get(), c.get(), d.get()}) {
            const bool hears = std::find(test.hear.begin(), test.hear.end(), player) != test.hear.end();
            const auto frame = player->receive(std::chrono::milliseconds(hears ? 5000 : 100));
            ASSERT_EQ(frame.has_value(), hears) << "player " << player->account;
            if (frame) {
                EXPECT_EQ(noticesIn(*frame), std::vector<std::string>{"to the audience"});
            }
        }
        EXPECT_TRUE(a->pushes.empty()) << "the requester's copy comes after its reply";
    }
}

}  // namespace
}  // namespace test
