// The guild's bosses and their auction on the wire: officers open a boss for funds, members fight it twice a day
// and are ranked by their damage, a felled boss puts its drops up for auction, two members bid on one lot at
// once, and when the time is up the highest bid wins by mail and the others are paid back.

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "common/BattleChecksum.h"
#include "common/Masking.h"
#include "protocol/combat.pb.h"
#include "protocol/guild.pb.h"
#include "standin/server/Core.h"
#include "standin/server/mail/Mailboxes.h"
#include "standin/server/role/Role.h"

namespace test {
namespace {

using Handle = pb::handle_guild_info;

constexpr int kTreant = 300021;
constexpr int kHydra = 300022;

class GuildBossWireTest : public StandinTest {
protected:
    std::string role() const override { return "veteran"; }

    static pb::role_id idOf(const WireClient& client) {
        pb::role_id id;
        id.set_uin(static_cast<std::int32_t>(client.account));
        id.set_channel_id(1);
        id.set_zone_id(kNewestZone);
        return id;
    }

    static pb::guild_handle_rsp act(WireClient& client, int type, const std::function<void(Handle&)>& fill = {}) {
        pb::guild_handle_req request;
        request.mutable_handle()->set_type(static_cast<Handle::handle_type>(type));
        *request.mutable_handle()->mutable_role_id() = idOf(client);
        if (fill) fill(*request.mutable_handle());
        return client.call<pb::guild_handle_rsp>(request);
    }

    static pb::guild_handle_rsp donate(WireClient& client) {
        // 10000 + 5 x 5000 gold: the day's whole allowance at VIP 5, 70 funds and 70 contribution.
        return act(client, Handle::guild_add_contribute, [](Handle& handle) {
            handle.set_contribute_type(0);
            handle.set_contribute_coin_num(5);
        });
    }

    static pb::guild_handle_rsp open(WireClient& client, int boss) {
        return act(client, Handle::guild_open_boss, [boss](Handle& handle) { handle.set_boss_id(boss); });
    }

    static pb::combat_start_rsp start(WireClient& client, int battle, int boss) {
        pb::combat_start_req request;
        request.mutable_info()->set_type(pb::combat_info::guild_boss);
        request.mutable_info()->set_dun_id(battle);
        request.mutable_info()->set_dun_difficulty(1);
        request.mutable_info()->set_boss_id(boss);
        return client.call<pb::combat_start_rsp>(request);
    }

    static pb::combat_result_rsp wound(WireClient& client, const pb::combat_start_rsp& started, int damage) {
        pb::combat_result_req result;
        auto& outcome = *result.mutable_combat_result();
        outcome.set_combat_result(0);
        outcome.set_rand_seed(started.rand_seed());
        outcome.set_checksum(common::battleResultChecksum(common::battleResultText(started.rand_seed(), 0, 0)));
        outcome.mutable_hp()->set_att_hp(damage);
        return client.call<pb::combat_result_rsp>(result);
    }

    static std::int64_t contribution(WireClient& client) {
        return snapshot(client).base_info().assets().guild_contribute();
    }

    // A guild of a real president with the second player as a member, each having donated the day's gold.
    struct Guild {
        std::unique_ptr<WireClient> president;
        std::unique_ptr<WireClient> member;
    };
    Guild guild() {
        Guild two{newPlayer(), newPlayer()};
        pb::guild_create_req found;
        found.set_name("Oakheart");
        found.set_icon(2);
        const auto founded = two.president->call<pb::guild_create_rsp>(found);
        EXPECT_EQ(founded.ret(), pb::msg_ret::success);
        pb::guild_apply_req apply;
        apply.set_id(founded.lists().id());
        EXPECT_EQ(two.member->call<pb::guild_apply_rsp>(apply).ret(), pb::msg_ret::success);
        pb::guild_handle_req accept;
        accept.mutable_handle()->set_type(Handle::guild_agree_apply);
        *accept.mutable_handle()->mutable_role_id() = idOf(*two.member);
        EXPECT_EQ(two.president->call<pb::guild_handle_rsp>(accept).ret(), pb::msg_ret::success);
        EXPECT_EQ(donate(*two.president).ret(), pb::msg_ret::success);
        EXPECT_EQ(donate(*two.member).ret(), pb::msg_ret::success);
        return two;
    }
};

TEST_F(GuildBossWireTest, OfficersOpenBossesThatMembersFightTwiceADayAndAKillPutsItsDropsUp) {
    auto two = guild();
    // Opening is an officer's, for the guild's funds, at the boss's guild level.
    EXPECT_EQ(open(*two.member, kTreant).ret(), pb::msg_ret::err_guild_no_right);
    EXPECT_EQ(open(*two.president, kHydra).ret(), pb::msg_ret::err_not_enough_team_lev);
    EXPECT_EQ(start(*two.member, 6001, kTreant).ret(), pb::msg_ret::err_combat_start) << "not open yet";
    const auto opened = open(*two.president, kTreant);
    ASSERT_EQ(opened.ret(), pb::msg_ret::success);
    EXPECT_EQ(opened.lists().coin(), 140 - 60);
    EXPECT_EQ(opened.lists().boss_id(), kTreant);
    EXPECT_EQ(opened.lists().hp(), 200000);
    const auto list = two.member->call<pb::guild_lookup_boss_rsp>(pb::guild_lookup_boss_req());
    ASSERT_EQ(list.boss().hp_size(), 1);
    EXPECT_EQ(list.boss().hp(0).id(), kTreant);
    EXPECT_EQ(list.boss().hp(0).hp(), 200000);
    EXPECT_EQ(list.boss().dead_size(), 0);

    // The member's fight: the result tells the boss's hit points, the ranking and the day's fights.
    const auto started = start(*two.member, 6001, kTreant);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    EXPECT_DOUBLE_EQ(common::unmaskValue(started.boss().hp(0).encrypted_hp(), started.encrypt_mask()).value_or(-1),
                     200000);
    const auto first = wound(*two.member, started, 150000);
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    const auto& news = first.ext().guild_info();
    EXPECT_EQ(news.combat_att(), 1);
    ASSERT_EQ(news.boss().hp_size(), 1);
    EXPECT_EQ(news.boss().hp(0).hp(), 50000);
    ASSERT_EQ(news.boss().att_size(), 1);
    EXPECT_EQ(news.boss().att(0).att(), 150000);

    // The president fells it: its three drops go up, and a felled boss is fought no more.
    const auto second = wound(*two.president, start(*two.president, 6001, kTreant), 60000);
    ASSERT_EQ(second.ret(), pb::msg_ret::success);
    EXPECT_EQ(second.ext().guild_info().boss().hp(0).hp(), 0);
    ASSERT_EQ(second.ext().guild_info().boss().att_size(), 2);
    EXPECT_EQ(second.ext().guild_info().boss().att(0).att(), 150000) << "most damage first";
    EXPECT_EQ(start(*two.member, 6001, kTreant).ret(), pb::msg_ret::err_combat_start);
    const auto lots = two.member->call<pb::guild_look_auction_rsp>(pb::guild_look_auction_req());
    ASSERT_EQ(lots.auction_size(), 3);
    EXPECT_EQ(lots.auction(0).base_id(), 11042);
    EXPECT_EQ(lots.auction(0).source(), kTreant);
    ASSERT_EQ(lots.combat_size(), 1);
    EXPECT_EQ(lots.combat(0).id(), kTreant);
    const auto felled = two.member->call<pb::guild_lookup_boss_rsp>(pb::guild_lookup_boss_req());
    ASSERT_EQ(felled.boss().dead_size(), 1);

    // One reset a day after the opening; the member's second fight, then no third.
    const auto reset = open(*two.president, kTreant);
    ASSERT_EQ(reset.ret(), pb::msg_ret::success);
    EXPECT_EQ(reset.lists().coin(), 20);
    EXPECT_EQ(open(*two.president, kTreant).ret(), pb::msg_ret::err_not_enough_num);
    ASSERT_EQ(wound(*two.member, start(*two.member, 6001, kTreant), 10).ret(), pb::msg_ret::success);
    EXPECT_EQ(start(*two.member, 6001, kTreant).ret(), pb::msg_ret::err_not_enough_num);
    const auto ranking = [&] {
        pb::guild_combat_record_req request;
        request.set_boss_id(kTreant);
        return two.member->call<pb::guild_combat_record_rsp>(request);
    }();
    EXPECT_EQ(ranking.combat_num(), 2);
    ASSERT_EQ(ranking.att_size(), 1) << "a reset starts a new ranking";
    EXPECT_EQ(ranking.att(0).att(), 10);
}

// Each seed meets a server of its own: whichever bid the server takes first, one wins and nothing is paid twice.
class GuildAuctionRaceTest : public GuildBossWireTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    std::uint64_t seed() const override { return GetParam(); }
};

TEST_P(GuildAuctionRaceTest, TheHighestBidWinsByMailAndTheOthersArePaidBackOnce) {
    auto two = guild();
    ASSERT_EQ(open(*two.president, kTreant).ret(), pb::msg_ret::success);
    ASSERT_EQ(wound(*two.member, start(*two.member, 6001, kTreant), 100).ret(), pb::msg_ret::success);
    ASSERT_EQ(wound(*two.president, start(*two.president, 6001, kTreant), 300000).ret(), pb::msg_ret::success);
    const auto lots = two.member->call<pb::guild_look_auction_rsp>(pb::guild_look_auction_req());
    ASSERT_EQ(lots.auction_size(), 3);
    const int lot = lots.auction(0).id();
    const auto presidentBefore = contribution(*two.president);
    const auto memberBefore = contribution(*two.member);

    // Both bid 30 on one lot in the same step: one is taken, the other told the price to pass.
    pb::guild_auction_req bid;
    bid.mutable_self_auction()->set_id(lot);
    bid.mutable_self_auction()->set_price(30);
    const auto command = pb::commandOf<pb::guild_auction_req>();
    const auto a = two.president->send(command, bid.SerializeAsString());
    const auto b = two.member->send(command, bid.SerializeAsString());
    const auto fromPresident = two.president->awaitReply<pb::guild_auction_rsp>(a);
    const auto fromMember = two.member->awaitReply<pb::guild_auction_rsp>(b);
    ASSERT_NE(fromPresident.ret() == pb::msg_ret::success, fromMember.ret() == pb::msg_ret::success);
    auto& winner = fromPresident.ret() == pb::msg_ret::success ? two.president : two.member;
    auto& loser = fromPresident.ret() == pb::msg_ret::success ? two.member : two.president;
    const auto& refused = fromPresident.ret() == pb::msg_ret::success ? fromMember : fromPresident;
    EXPECT_EQ(refused.ret(), pb::msg_ret::err_guild_auction_not_top);
    EXPECT_EQ(refused.self_auction().top_price(), 30);

    // The loser bids higher; the first bidder hears of it and raises by its increment.
    bid.mutable_self_auction()->set_price(40);
    const auto higher = loser->call<pb::guild_auction_rsp>(bid);
    ASSERT_EQ(higher.ret(), pb::msg_ret::success);
    pb::guild_auction_add_price_req raise;
    raise.set_auction_id(lot);
    raise.set_price(5);
    const auto short5 = winner->call<pb::guild_auction_add_price_rsp>(raise);
    EXPECT_EQ(short5.ret(), pb::msg_ret::err_guild_auction_not_top);
    EXPECT_EQ(short5.top_price(), 40);
    raise.set_price(15);
    const auto raised = winner->call<pb::guild_auction_add_price_rsp>(raise);
    ASSERT_EQ(raised.ret(), pb::msg_ret::success);
    EXPECT_EQ(raised.ext().notify_info().guild_auction_green(), 1) << "the outbid news rides on the next reply";
    ASSERT_EQ(raised.self_auction_size(), 1);
    EXPECT_EQ(raised.self_auction(0).price(), 45);
    EXPECT_EQ(raised.self_auction(0).top_price(), 45);

    // Time up: the winner's mail holds the lot, the loser has its 40 back, and asking again pays nothing twice.
    ASSERT_EQ(developer(*winner, "clock +12h").ret(), pb::msg_ret::success);
    for (int look = 0; look < 2; ++look) {
        const auto records = loser->call<pb::guild_auction_record_rsp>(pb::guild_auction_record_req());
        ASSERT_EQ(records.success_size(), 1);
        EXPECT_EQ(records.success(0).price(), 45);
        EXPECT_EQ(records.success(0).auction().base_id(), 11042);
        EXPECT_EQ(records.self_success_size(), 0);
    }
    const auto mine = winner->call<pb::guild_auction_record_rsp>(pb::guild_auction_record_req());
    ASSERT_EQ(mine.self_success_size(), 1);
    const auto presidentWon = winner == two.president;
    EXPECT_EQ(contribution(*two.president), presidentBefore - (presidentWon ? 45 : 0));
    EXPECT_EQ(contribution(*two.member), memberBefore - (presidentWon ? 0 : 45));
    auto& mail = server->core().shared<standin::Mailboxes>();
    const standin::RoleKey winnerKey{static_cast<std::int64_t>(winner->account), kNewestZone};
    const auto mails = mail.mails(winnerKey);
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back().title(), "Auction won");
    ASSERT_EQ(mails.back().items_size(), 1);
    EXPECT_EQ(mails.back().items(0).item_base_id(), 11042U);
    EXPECT_EQ(winner->call<pb::guild_look_auction_rsp>(pb::guild_look_auction_req()).auction_size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuildAuctionRaceTest, ::testing::Values(1U, 2U, 3U, 5U, 8U));

}  // namespace
}  // namespace test
