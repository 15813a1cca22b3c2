// The guild on the wire: the join list with its made-up guilds, founding with its price, level and the hour after
// leaving, post rights checked by the server whatever the client offers, the notices that reach the other
// members, and two players acting on one guild at once.

#include <gtest/gtest.h>

#include <algorithm>

#include "ServerFixture.h"
#include "protocol/guild.pb.h"
#include "protocol/mail.pb.h"

namespace test {
namespace {

using Handle = pb::handle_guild_info;

// Fixture for guild tests that act only as clients would: the helpers build a request, send it
// over a WireClient and hand back the typed reply, and the tests judge the server by those replies
// and by pushed notices. Membership is reached in a fixed order, which twoInOne packs together:
// found a guild, apply with its id, then have an officer agree. The race tests use handle
// directly, because act waits for its reply before anything else can be sent.
class GuildWireTest : public StandinTest {
protected:
    std::string role() const override { return "veteran"; }

    static pb::guild_lists_rsp guilds(WireClient& client) {
        return client.call<pb::guild_lists_rsp>(pb::guild_lists_req());
    }

    // The result points into the list passed in, so that list has to outlive it. Calling it on a
    // temporary reply is fine only while the result is used within the same expression. It is null
    // when no guild has the name, hence the null checks before the first use.
    static const pb::guild_info* named(const pb::guild_lists_rsp& list, const std::string& name) {
        for (const auto& guild : list.lists())
            if (guild.name() == name) return &guild;
        return nullptr;
    }

    // Only the name varies between tests; the board and icon are fixed. The reply is returned
    // unchecked, so the same helper serves the refusals as well as the successes.
    static pb::guild_create_rsp found(WireClient& client, const std::string& name) {
        pb::guild_create_req request;
        request.set_name(name);
        request.set_board("Our own board");
        request.set_icon(3);
        return client.call<pb::guild_create_rsp>(request);
    }

    static pb::guild_apply_rsp apply(WireClient& client, int id) {
        pb::guild_apply_req request;
        request.set_id(id);
        return client.call<pb::guild_apply_rsp>(request);
    }

    // The id is put together from the account number, channel 1 and the newest zone. The account
    // is narrowed to 32 bits, so a comparison by uin is a comparison of accounts within that
    // range.
    static pb::role_id idOf(WireClient& client) {
        const auto info = snapshot(client);
        pb::role_id id;
        id.set_uin(static_cast<std::int32_t>(client.account));
        id.set_channel_id(1);
        id.set_zone_id(kNewestZone);
        (void)info;
        return id;
    }

    // Builds the request without sending it, so a test can add fields of its own or serialize it
    // ahead of a race. The role in it is the target for a kick or an appointment, and the sender
    // itself for leaving or donating.
    static pb::guild_handle_req handle(int type, const pb::role_id& whom) {
        pb::guild_handle_req request;
        request.mutable_handle()->set_type(static_cast<Handle::handle_type>(type));
        *request.mutable_handle()->mutable_role_id() = whom;
        return request;
    }

    static pb::guild_handle_rsp act(WireClient& client, int type, const pb::role_id& whom) {
        return client.call<pb::guild_handle_rsp>(handle(type, whom));
    }

    static pb::guild_one_list_rsp members(WireClient& client) {
        return client.call<pb::guild_one_list_rsp>(pb::guild_one_list_req());
    }

    // The guild notice pushed to the client, if one came.
    static std::optional<pb::ext_info_guild> notice(WireClient& client) {
        // Takes a role notice out of the queue once it has read it, so that a second call to
        // notice cannot return the same one. Pushes with other commands are passed over and stay
        // queued.
        const auto take = [&]() -> std::optional<pb::ext_info_guild> {
            for (auto it = client.pushes.begin(); it != client.pushes.end(); ++it) {
                if (it->command != static_cast<std::uint32_t>(pb::commandOf<pb::role_notify_rsp>())) continue;
                pb::role_notify_rsp push;
                push.ParseFromString(it->body);
                // The body is already parsed here, because erasing invalidates the iterator. Both
                // paths below return at once, so the loop never advances it afterwards.
                client.pushes.erase(it);
                // A message without a guild part still yields a default one whose is_filled is
                // zero, so this test separates a real guild notice from a role notice about
                // something else.
                if (push.ext().guild_info().is_filled() > 0) return push.ext().guild_info();
                return std::nullopt;
            }
            return std::nullopt;
        };
        // The queue is searched before the connection is read: a notice that has already been set
        // aside there would not arrive a second time.
        if (auto found = take()) return found;
        // The 500 milliseconds bound each wait for a frame, not the whole search, so every frame
        // that arrives starts a new wait. Frames go into the queue before the search, which keeps
        // unrelated pushes for later readers.
        while (auto frame = client.receive(std::chrono::milliseconds(500))) {
            client.pushes.push_back(*frame);
            if (auto found = take()) return found;
        }
        return std::nullopt;
    }

    // A guild of a real president with the second player as a member.
    struct TwoInOne {
        // The struct owns both connections, so references and raw pointers to the clients hold
        // only as long as it lives.
        std::unique_ptr<WireClient> president;
        std::unique_ptr<WireClient> member;
        // The server assigns this id at founding; further applicants need it to apply to the same
        // guild.
        int guildId = 0;
    };
    // Leaves the first player as president with post 2 and the second as a common member with post
    // 0. The checks are EXPECT because gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one; a failed step is recorded and the test goes on.
    TwoInOne twoInOne(const std::string& name) {
        TwoInOne two{newPlayer(), newPlayer(), 0};
        const auto founded = found(*two.president, name);
        EXPECT_EQ(founded.ret(), pb::msg_ret::success);
        two.guildId = founded.lists().id();
        EXPECT_EQ(apply(*two.member, two.guildId).ret(), pb::msg_ret::success);
        EXPECT_EQ(act(*two.president, Handle::guild_agree_apply, idOf(*two.member)).ret(), pb::msg_ret::success);
        return two;
    }
};

TEST_F(GuildWireTest, TheJoinListOffersTheZonesGuildsWithTheirStateForThePlayer) {
    auto player = newPlayer();
    const auto list = guilds(*player);
    ASSERT_EQ(list.ret(), pb::msg_ret::success);
    // No player has founded anything yet at this point, so these four are the guilds the server
    // offers by itself.
    ASSERT_EQ(list.lists_size(), 4);
    const auto* full = named(list, "Silver Fen Wardens");
    ASSERT_NE(full, nullptr);
    // The status describes the guild as this player sees it: 3 for a full one, 2 once the player
    // has applied, 0 after the application is withdrawn.
    EXPECT_EQ(full->status(), 3);
    EXPECT_EQ(full->members_size(), full->members_max());
    EXPECT_EQ(apply(*player, full->id()).ret(), pb::msg_ret::err_guild_full);

    const auto* dawn = named(list, "Dawn Riders");
    ASSERT_NE(dawn, nullptr);
    const auto applied = apply(*player, dawn->id());
    EXPECT_EQ(applied.status(), 2);
    // The list is fetched anew to show that the server kept the application, and did not merely
    // answer with the status in the apply reply.
    EXPECT_EQ(named(guilds(*player), "Dawn Riders")->status(), 2);
    pb::guild_cancel_apply_req cancel;
    cancel.set_id(dawn->id());
    EXPECT_EQ(player->call<pb::guild_cancel_apply_rsp>(cancel).status(), 0);

    pb::guild_select_req find;
    // One search field takes either an id written as text or a name. The guild is looked up by its
    // id here, and the next search gives a name that no guild bears.
    find.set_name_id(std::to_string(dawn->id()));
    EXPECT_EQ(player->call<pb::guild_select_rsp>(find).lists().name(), "Dawn Riders");
    find.set_name_id("Nobody's Hall");
    EXPECT_EQ(player->call<pb::guild_select_rsp>(find).ret(), pb::msg_ret::err_guild_not_found);
}

TEST_F(GuildWireTest, FoundingCostsItsPriceAndWaitsAnHourAfterLeaving) {
    auto player = newPlayer();
    // Two currencies are easily confused here: assets().gold() pays for founding and for group
    // mails, while the gold of donations and worship is assets().coin().
    const auto before = snapshot(*player).base_info().assets().gold();
    const auto founded = found(*player, "Hearthguard");
    ASSERT_EQ(founded.ret(), pb::msg_ret::success);
    // The reply's gold is the price paid, not what is left; the balance is checked separately
    // through the snapshot, before minus 100.
    EXPECT_EQ(founded.gold(), 100);
    EXPECT_EQ(snapshot(*player).base_info().assets().gold(), before - 100);
    ASSERT_EQ(founded.members_size(), 1);
    EXPECT_EQ(founded.members(0).post(), 2);
    EXPECT_EQ(founded.members(0).mrole().id().uin(), founded.members(0).id().uin()) << "its own war record";
    EXPECT_EQ(found(*player, "Second Hearth").ret(), pb::msg_ret::err_guild_joined);

    auto other = newPlayer();
    // Both name refusals are tried while this player is in no guild and has left none, so neither
    // membership nor the waiting time can be the cause of the error.
    EXPECT_EQ(found(*other, "Hearthguard").ret(), pb::msg_ret::err_guild_name_used);
    EXPECT_EQ(found(*other, "A name far too long for any guild").ret(), pb::msg_ret::err_change_namesex_size);
    // A member who leaves waits an hour before founding.
    ASSERT_EQ(apply(*other, founded.lists().id()).ret(), pb::msg_ret::success);
    ASSERT_EQ(act(*player, Handle::guild_agree_apply, idOf(*other)).ret(), pb::msg_ret::success);
    ASSERT_EQ(act(*other, Handle::guild_sign_out, idOf(*other)).ret(), pb::msg_ret::success);
    EXPECT_EQ(found(*other, "Emberfolk").ret(), pb::msg_ret::err_in_cooldown);
    // One minute past the hour, so the test does not hang on the exact boundary. The same name is
    // used again, which also shows that the refused founding did not take it.
    developer(*other, "clock +61m");
    EXPECT_EQ(found(*other, "Emberfolk").ret(), pb::msg_ret::success);
}

TEST_F(GuildWireTest, PostRightsAreTheServersAndARefusalEchoesItsOperation) {
    auto two = twoInOne("Stonewatch");
    auto outsider = newPlayer();
    const auto presidentId = idOf(*two.president);
    const auto memberId = idOf(*two.member);
    // A common member may not appoint, kick or change the settings; the refusal still names the operation.
    const auto refused = act(*two.member, Handle::guild_eliminate, presidentId);
    EXPECT_EQ(refused.ret(), pb::msg_ret::err_guild_no_right);
    // The operation and the target come back even on a refusal, so the client can tell which of
    // its actions was turned down.
    EXPECT_EQ(refused.operate(), Handle::guild_eliminate);
    EXPECT_EQ(refused.role_id().uin(), presidentId.uin());
    EXPECT_EQ(act(*two.member, Handle::guild_appointment, presidentId).ret(), pb::msg_ret::err_guild_no_right);
    // A player outside any guild is told that it has none.
    EXPECT_EQ(act(*outsider, Handle::guild_sign_out, idOf(*outsider)).ret(),
              pb::msg_ret::err_server_not_schedule_query);
    // The president cannot leave a guild with members, nor kick a vice-president.
    EXPECT_EQ(act(*two.president, Handle::guild_sign_out, presidentId).ret(), pb::msg_ret::err_guild_no_right);
    // Appointing a common member gives post 1, vice-president. The checks after this depend on it:
    // the kick is now refused for the target's post, and the member may turn applicants away.
    ASSERT_EQ(act(*two.president, Handle::guild_appointment, memberId).post(), 1);
    EXPECT_EQ(act(*two.president, Handle::guild_eliminate, memberId).ret(), pb::msg_ret::err_guild_no_right);
    // A vice-president may kick no officer and appoint nobody, but manages the applicants.
    EXPECT_EQ(act(*two.member, Handle::guild_appointment, presidentId).ret(), pb::msg_ret::err_guild_no_right);
    ASSERT_EQ(apply(*outsider, two.guildId).ret(), pb::msg_ret::success);
    EXPECT_EQ(members(*two.member).apply_lists_size(), 1);
    EXPECT_EQ(act(*two.member, Handle::guild_lose_apply, idOf(*outsider)).ret(), pb::msg_ret::success);
    EXPECT_EQ(members(*two.member).apply_lists_size(), 0);
}

TEST_F(GuildWireTest, TheMembersThatAnActionConcernsHearOfItAtOnce) {
    auto president = newPlayer();
    auto member = newPlayer();
    const int id = found(*president, "Mossbank").lists().id();
    ASSERT_EQ(apply(*member, id).ret(), pb::msg_ret::success);
    ASSERT_EQ(act(*president, Handle::guild_agree_apply, idOf(*member)).ret(), pb::msg_ret::success);
    // Each notice is taken before the next action. Were they left to pile up, the next call would
    // return the oldest one and the checks would compare it with the wrong operation.
    auto accepted = notice(*member);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->operate(), Handle::guild_agree_apply);
    EXPECT_EQ(accepted->guild_id(), id);

    ASSERT_EQ(act(*president, Handle::guild_appointment, idOf(*member)).ret(), pb::msg_ret::success);
    auto appointed = notice(*member);
    ASSERT_TRUE(appointed);
    EXPECT_EQ(appointed->operate(), Handle::guild_appointment);
    EXPECT_EQ(appointed->post(), 1);
    // Appointing a vice-president again takes the post away, so the notice carries 0. The step is
    // also needed for the kick below, since a president cannot kick a vice-president.
    ASSERT_EQ(act(*president, Handle::guild_appointment, idOf(*member)).ret(), pb::msg_ret::success);
    EXPECT_EQ(notice(*member)->post(), 0);

    ASSERT_EQ(act(*president, Handle::guild_eliminate, idOf(*member)).ret(), pb::msg_ret::success);
    auto kicked = notice(*member);
    ASSERT_TRUE(kicked);
    EXPECT_EQ(kicked->operate(), Handle::guild_eliminate);
    EXPECT_TRUE(kicked->has_assets());
    // The kicked player now gets the same error as one who was never in a guild, and the
    // president's list is down to the president alone.
    EXPECT_EQ(members(*member).ret(), pb::msg_ret::err_server_not_schedule_query);
    EXPECT_EQ(members(*president).members_size(), 1);
}

// The president's group mail goes to every real member as the guild's mail, and each hears of new mail on its
// next reply; the day's mails cost by the table and stop after its last row.
TEST_F(GuildWireTest, AGroupMailReachesEveryRealMemberAsTheGuildsMail) {
    auto two = twoInOne("Larkspur");
    // One message serves every attempt. It names the president even when the member sends it, and
    // is still refused then, so the right follows the sender and not the role written in the
    // request.
    auto mail = handle(Handle::guild_send_group_mails, idOf(*two.president));
    mail.mutable_handle()->set_mails_content("Boss night on Friday");
    EXPECT_EQ(two.member->call<pb::guild_handle_rsp>(mail).ret(), pb::msg_ret::err_guild_no_right);
    const auto diamonds = snapshot(*two.president).base_info().assets().gold();
    const auto sent = two.president->call<pb::guild_handle_rsp>(mail);
    ASSERT_EQ(sent.ret(), pb::msg_ret::success);
    EXPECT_EQ(sent.assets().gold(), diamonds) << "the first mail of the day is free";
    // An unrelated request is enough to learn of the mail, since the mark rides on whatever reply
    // comes next; it is read before the mailbox is fetched.
    const auto news = members(*two.member);
    EXPECT_EQ(news.ext().notify_info().has_new_mail(), 1);
    const auto box = two.member->call<pb::mail_fetch_rsp>(pb::mail_fetch_req());
    // The mail is found by its title, which is the guild's name, so other mails in the box do not
    // disturb the check.
    const auto found = std::find_if(box.mails().begin(), box.mails().end(),
                                    [](const pb::mail_info& one) { return one.title() == "Larkspur"; });
    ASSERT_NE(found, box.mails().end());
    EXPECT_EQ(found->content(), "Boss night on Friday");
    EXPECT_EQ(found->ext().ext_type(), 1U);
    // The balances are counted from the start of the day's mails: the first costs 0, the second 20
    // and the third 50, which makes 70 in all. The fourth is refused.
    EXPECT_EQ(two.president->call<pb::guild_handle_rsp>(mail).assets().gold(), diamonds - 20);
    EXPECT_EQ(two.president->call<pb::guild_handle_rsp>(mail).assets().gold(), diamonds - 70);
    EXPECT_EQ(two.president->call<pb::guild_handle_rsp>(mail).ret(), pb::msg_ret::err_not_enough_num);
}

// The races between two players, each run on a server of its own for each seed, both orders of sending each time.
class GuildRaceTest : public GuildWireTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    std::uint64_t seed() const override { return GetParam(); }
};

// Two officers accept one applicant in the same step: one acceptance holds, the other is refused, and the
// applicant is a member once.
TEST_P(GuildRaceTest, TwoOfficersAcceptingOneApplicantMakeOneMember) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Both rounds run on one server, where a name already in use is refused, so the round
        // number keeps the two guilds apart.
        auto two = twoInOne("Reedhall " + std::to_string(round));
        // The member has to be an officer, otherwise its acceptance would be refused for lack of
        // rights and the race would prove nothing.
        ASSERT_EQ(act(*two.president, Handle::guild_appointment, idOf(*two.member)).ret(), pb::msg_ret::success);
        auto applicant = newPlayer();
        ASSERT_EQ(apply(*applicant, two.guildId).ret(), pb::msg_ret::success);
        const auto whom = idOf(*applicant);
        // Round 0 lets the president send first, round 1 the vice-president.
        WireClient* one = round % 2 ? two.member.get() : two.president.get();
        WireClient* other = round % 2 ? two.president.get() : two.member.get();
        // Sending returns a number for the request without waiting for the answer, so both
        // requests are under way before either reply is read. The replies are then matched by
        // these numbers.
        const auto first = one->send(pb::commandOf<pb::guild_handle_req>(),
                                     handle(Handle::guild_agree_apply, whom).SerializeAsString());
        const auto second = other->send(pb::commandOf<pb::guild_handle_req>(),
                                        handle(Handle::guild_agree_apply, whom).SerializeAsString());
        const auto a = one->awaitReply<pb::guild_handle_rsp>(first);
        const auto b = other->awaitReply<pb::guild_handle_rsp>(second);
        // Comparing two booleans for inequality fails both when the two acceptances succeed and
        // when neither does.
        EXPECT_NE(a.ret() == pb::msg_ret::success, b.ret() == pb::msg_ret::success) << "exactly one holds";
        const auto list = members(*two.president);
        // President, vice-president and applicant make three; an applicant entered twice would
        // show as a fourth.
        EXPECT_EQ(list.members_size(), 3);
        EXPECT_EQ(list.apply_lists_size(), 0);
        EXPECT_EQ(members(*applicant).lists().id(), two.guildId);
    }
}

// A member leaves while the president kicks him: whichever comes first holds, the other is refused, and the
// member is outside the guild once.
TEST_P(GuildRaceTest, ALeaveAndAKickOfOneMemberHappenOnce) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto two = twoInOne("Fenmoor " + std::to_string(round));
        const auto whom = idOf(*two.member);
        // Both messages are serialized before either is sent, so no work lies between the two
        // sends. They name the same member and differ in the operation and in who sends them.
        const auto kick = handle(Handle::guild_eliminate, whom).SerializeAsString();
        const auto leave = handle(Handle::guild_sign_out, whom).SerializeAsString();
        const auto command = pb::commandOf<pb::guild_handle_req>();
        std::uint32_t kickNo = 0;
        std::uint32_t leaveNo = 0;
        // The member's leave goes first in round 1, the president's kick in round 0. Numbers are
        // kept for both, so the replies can be awaited in one order whichever went out first.
        if (round % 2) {
            leaveNo = two.member->send(command, leave);
            kickNo = two.president->send(command, kick);
        } else {
            kickNo = two.president->send(command, kick);
            leaveNo = two.member->send(command, leave);
        }
        const auto kicked = two.president->awaitReply<pb::guild_handle_rsp>(kickNo);
        const auto left = two.member->awaitReply<pb::guild_handle_rsp>(leaveNo);
        EXPECT_NE(kicked.ret() == pb::msg_ret::success, left.ret() == pb::msg_ret::success);
        // Whichever request held, the end is the same: the president is alone and the member has
        // no guild.
        EXPECT_EQ(members(*two.president).members_size(), 1);
        EXPECT_EQ(members(*two.member).ret(), pb::msg_ret::err_server_not_schedule_query);
    }
}

TEST_F(GuildWireTest, WorshipGiftsAndDonationsKeepTheirDaysCounts) {
    auto two = twoInOne("Birchwood");
    const auto presidentId = idOf(*two.president);
    // Worship: the table's price, the VIP level's count, the worshipped member's gold waiting for it.
    pb::guild_worship_req worship;
    worship.set_type(1);
    worship.set_number(1);  // the client's figure counts for nothing
    *worship.mutable_role_id() = presidentId;
    const auto gold = snapshot(*two.member).base_info().assets().coin();
    const auto worshipped = two.member->call<pb::guild_worship_rsp>(worship);
    ASSERT_EQ(worshipped.ret(), pb::msg_ret::success);
    EXPECT_EQ(worshipped.assets().coin(), gold - 30000);
    // This second worship, of type 0, still counts as within the day, and the third attempt is
    // refused. The president's summary below shows 2, so the refused one left no trace.
    worship.set_type(0);
    EXPECT_EQ(two.member->call<pb::guild_worship_rsp>(worship).ret(), pb::msg_ret::success);
    EXPECT_EQ(two.member->call<pb::guild_worship_rsp>(worship).ret(), pb::msg_ret::err_not_enough_num);
    const auto summary = two.president->call<pb::guild_worship_okami_rsp>(pb::guild_worship_okami_req());
    EXPECT_EQ(summary.worship_num(), 2);
    // The 4000 is the sum waiting from both worships together. It is claimed in one go, so a
    // second claim finds nothing and is refused.
    EXPECT_EQ(summary.coin(), 4000);
    const auto claimed = act(*two.president, Handle::guild_worship_reward, presidentId);
    ASSERT_EQ(claimed.ret(), pb::msg_ret::success);
    EXPECT_EQ(act(*two.president, Handle::guild_worship_reward, presidentId).ret(), pb::msg_ret::err_not_enough_num);

    // One EP gift to a member a day.
    EXPECT_EQ(act(*two.member, Handle::guild_give_physical, presidentId).give_num(), 1);
    EXPECT_EQ(act(*two.member, Handle::guild_give_physical, presidentId).ret(), pb::msg_ret::err_illegal_target);
    pb::guild_physical_lists_req gifts;
    // The refused second gift did not reach the president, who sees just one.
    EXPECT_EQ(two.president->call<pb::guild_physical_lists_rsp>(gifts).receive_num(), 1);
}

// The client applies nothing that the boss list or the applicant mark carries: a change queued for the role waits
// through both for its next reply of another kind.
TEST_F(GuildWireTest, TheBossListAndTheApplicantMarkLeaveQueuedChangesToTheNextReply) {
    auto two = twoInOne("Birchwood");
    pb::guild_worship_req worship;
    worship.set_type(0);
    *worship.mutable_role_id() = idOf(*two.president);
    // This worship is what queues a change for the president. From here until the heartbeat the
    // president may send only the two requests under test, because a reply of another kind would
    // carry the change away early.
    ASSERT_EQ(two.member->call<pb::guild_worship_rsp>(worship).ret(), pb::msg_ret::success);
    const auto bosses = two.president->call<pb::guild_lookup_boss_rsp>(pb::guild_lookup_boss_req());
    ASSERT_EQ(bosses.ret(), pb::msg_ret::success);
    EXPECT_FALSE(bosses.has_ext());
    const auto mark = two.president->call<pb::guild_leader_apply_status_rsp>(pb::guild_leader_apply_status_rep());
    ASSERT_EQ(mark.ret(), pb::msg_ret::success);
    EXPECT_FALSE(mark.has_ext());
    const auto next = heartbeat(*two.president);
    EXPECT_EQ(next.ext().guild_info().is_filled(), 1);
    EXPECT_TRUE(next.ext().guild_info().has_worship()) << "the worship summary waited for this reply";
}

// Two donations sent together past the day's allowance (VIP 5: 35000 gold): the second is refused and pays
// nothing; the guild's funds and the member's contribution rise once. Then both members donate in one step:
// each pays its own, and the funds rise by both.
TEST_P(GuildRaceTest, DonationsSentTogetherPayOnceEach) {
    auto two = twoInOne("Birchwood");
    // The assets are copied out of the temporary snapshot, so they stay as they were before the
    // donations and can be compared with later ones.
    const auto before = snapshot(*two.member).base_info().assets();
    const auto fundsBefore = members(*two.member).lists().coin();
    auto donation = handle(Handle::guild_add_contribute, idOf(*two.member));
    donation.mutable_handle()->set_contribute_type(0);
    // Each donation is 25000 gold, so one fits the allowance of 35000 and two, at 50000, do not.
    donation.mutable_handle()->set_contribute_coin_num(3);  // 10000 + 3 x 5000
    const auto command = pb::commandOf<pb::guild_handle_req>();
    // Both go out on the member's own connection before any reply is read, and the test expects
    // the first sent to be the one that is taken.
    const auto first = two.member->send(command, donation.SerializeAsString());
    const auto second = two.member->send(command, donation.SerializeAsString());
    const auto a = two.member->awaitReply<pb::guild_handle_rsp>(first);
    const auto b = two.member->awaitReply<pb::guild_handle_rsp>(second);
    ASSERT_EQ(a.ret(), pb::msg_ret::success);
    EXPECT_EQ(a.cont_cointotal(), 25000);
    EXPECT_EQ(b.ret(), pb::msg_ret::err_not_enough_num);
    EXPECT_EQ(b.operate(), Handle::guild_add_contribute);
    const auto after = snapshot(*two.member).base_info().assets();
    EXPECT_EQ(after.coin(), before.coin() - 25000);
    // Each 500 gold gives 1 contribution and 1 fund, so 25000 gives 50. A refused donation that
    // still paid would make it 100.
    EXPECT_EQ(after.guild_contribute(), before.guild_contribute() + 50);
    EXPECT_EQ(members(*two.member).lists().coin(), fundsBefore + 50);
    pb::guild_contribute_num_req today;
    // The day's total counts only what was really donated, which leaves the member exactly 10000
    // for the second part.
    EXPECT_EQ(two.member->call<pb::guild_contribute_num_rsp>(today).coin(), 25000);
    EXPECT_EQ(a.assets().coin(), after.coin()) << "the client's gold is the server's";

    auto small = handle(Handle::guild_add_contribute, idOf(*two.president));
    small.mutable_handle()->set_contribute_type(0);
    // With no extra steps the donation is the base 10000 gold. It brings the member's day to 25000
    // + 10000 = 35000, exactly the allowance, so a larger one would be refused.
    small.mutable_handle()->set_contribute_coin_num(0);  // 10000 gold, 20 funds
    const auto presidentBefore = snapshot(*two.president).base_info().assets();
    // A copy with only the role replaced, so both donations are for the same amount and each names
    // its own sender.
    auto fromMember = small;
    *fromMember.mutable_handle()->mutable_role_id() = idOf(*two.member);
    const auto p = two.president->send(command, small.SerializeAsString());
    const auto m = two.member->send(command, fromMember.SerializeAsString());
    const auto byPresident = two.president->awaitReply<pb::guild_handle_rsp>(p);
    const auto byMember = two.member->awaitReply<pb::guild_handle_rsp>(m);
    ASSERT_EQ(byPresident.ret(), pb::msg_ret::success);
    ASSERT_EQ(byMember.ret(), pb::msg_ret::success);
    // The funds are shared, so an update lost between the two donations would show here as 20 too
    // few: 50 from the first part plus 20 from each of the two.
    EXPECT_EQ(members(*two.president).lists().coin(), fundsBefore + 50 + 2 * 20);
    const auto presidentAfter = snapshot(*two.president).base_info().assets();
    EXPECT_EQ(presidentAfter.coin(), presidentBefore.coin() - 10000);
    EXPECT_EQ(byPresident.assets().coin(), presidentAfter.coin());
    EXPECT_EQ(snapshot(*two.member).base_info().assets().coin(), after.coin() - 10000);
    EXPECT_EQ(byMember.assets().coin(), after.coin() - 10000);
}

// Five seeds for three race tests make fifteen runs; the two tests with rounds go through both
// sending orders in each of theirs.
INSTANTIATE_TEST_SUITE_P(Seeds, GuildRaceTest, ::testing::Values(1U, 2U, 3U, 5U, 8U));

}  // namespace
}  // namespace test
