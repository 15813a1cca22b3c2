/*
 * Plays one logged-in client through claims, card flips, fund, codes and sign-in, and checks that
 * each payment is made once and only when its condition is met. The helpers send a single request
 * and hand back the reply, so a test reads as a sequence of calls against state that the server
 * keeps for the role. The order of those calls matters, since an earlier claim, purchase or clock
 * step decides whether a later one succeeds. Every test starts its own server in SetUp, so nothing
 * carries over between tests.
 */
#include "ServerFixture.h"
#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/signin.pb.h"

namespace test {
namespace {

// The reward centre and the sign-in on the stand-in server, for a role of the sample patron (team level 12,
// VIP 2), on a clock set to the middle of a month.
class RewardTest : public StandinTest {
protected:
    // SetUp reads this before the server starts; the level checks below rest on this role's team
    // level of 12.
    std::string role() const override { return "patron"; }
    // The server gets a pointer to the fixture's own clock. TearDown drops the server before the
    // fixture's members are destroyed, so the pointer outlives its user.
    const base::Clock* clock() const override { return &_clock; }

    // Type 2 is picked by login day and type 3 by team level, while types 1 and 4 need neither;
    // the argument that a type doesn't use is sent as 0.
    static pb::activitie_reward_rsp claim(WireClient& player, int type, int day = 0, int lev = 0) {
        pb::activitie_reward_req request;
        request.set_type(static_cast<std::uint32_t>(type));
        request.set_login_days(day);
        request.set_lev(lev);
        return player.call<pb::activitie_reward_rsp>(request);
    }
    // A digit here is the place value of a card, such as 1000, not the number it shows. All the
    // cards of one request are sent under the same day.
    static pb::activitie_luckdraw_rsp flip(WireClient& player, std::initializer_list<int> digits, int day) {
        pb::activitie_luckdraw_req request;
        for (const int digit : digits) {
            auto* number = request.add_number();
            number->set_digit(digit);
            number->set_day(day);
        }
        return player.call<pb::activitie_luckdraw_rsp>(request);
    }
    static int redeem(WireClient& player, const std::string& code) {
        pb::activitie_pick_activate_code_req request;
        request.set_code(code);
        return player.call<pb::activitie_pick_activate_code_rsp>(request).ret();
    }

    // 2026-01-12 12:00 UTC.
    mutable base::ManualClock _clock{1768219200000};
};

// The claims succeed or fail by the row named: day 1 is reached at the first login and day 2 is
// not, and team level 12 covers the row for 10 but not the one for 15.
TEST_F(RewardTest, ClaimsEchoTheirRowAndEachRowPaysOnce) {
    auto player = newPlayer();
    EXPECT_EQ(snapshot(*player).base_info().green().activitie().login_days(), 1);
    auto first = claim(*player, 2, 1);
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    EXPECT_EQ(first.type(), 2);
    EXPECT_EQ(first.login_days(), 1);
    EXPECT_GT(first.assets().coin(), 0U);
    EXPECT_NE(claim(*player, 2, 1).ret(), pb::msg_ret::success);
    EXPECT_NE(claim(*player, 2, 2).ret(), pb::msg_ret::success);  // a day not yet reached
    const auto lev = claim(*player, 3, 0, 10);
    ASSERT_EQ(lev.ret(), pb::msg_ret::success);
    EXPECT_EQ(lev.lev(), 10);
    EXPECT_FALSE(lev.items().empty());
    EXPECT_NE(claim(*player, 3, 0, 15).ret(), pb::msg_ret::success);
    EXPECT_EQ(claim(*player, 1).ret(), pb::msg_ret::success);
    EXPECT_NE(claim(*player, 1).ret(), pb::msg_ret::success);
}

// Six cards, one for each place from 1 to 100000, make up one number. The test flips them over
// three login days and then claims their sum as type 4.
TEST_F(RewardTest, TheCardsReadAsPlacesTimesDigitsAndAreClaimedAsTheirSum) {
    auto player = newPlayer();
    EXPECT_NE(flip(*player, {1000, 10000}, 2).ret(), pb::msg_ret::success);  // day 2's cards on day 1
    ASSERT_EQ(flip(*player, {100000}, 1).ret(), pb::msg_ret::success);
    EXPECT_NE(claim(*player, 4).ret(), pb::msg_ret::success);  // before the third login day
    // Two rounds take the role from login day 1 to day 3. The heartbeat after each step lets the
    // server meet the role on that day before the clock moves on.
    for (int day = 0; day < 2; ++day) {
        developer(*player, "clock +1d");
        heartbeat(*player);
    }
    // Day 2's cards can still be flipped on day 3; only flipping ahead of the day was refused
    // above.
    ASSERT_EQ(flip(*player, {1000, 10000}, 2).ret(), pb::msg_ret::success);
    const auto last = flip(*player, {1, 10, 100}, 3);
    ASSERT_EQ(last.ret(), pb::msg_ret::success);
    const auto entrance = player->call<pb::activitie_entrance_rsp>(pb::activitie_entrance_req{});
    ASSERT_EQ(entrance.luckdraw_size(), 6);
    std::int64_t total = 0;
    for (const auto& card : entrance.luckdraw()) {
        // A card's coin is its place times a number from 0 to 9: 7000 on the 1000 card leaves no
        // remainder and divides to 7, while 12000 would divide to 12 and fail.
        EXPECT_EQ(card.coin() % card.digit(), 0) << card.digit();
        EXPECT_LE(card.coin() / card.digit(), 9) << card.digit();
        total += card.coin();
    }
    EXPECT_GT(total, 0);  // never all zeros, which would read as claimed
    // Read just before the claim, because the reply carries the balance after payment and not the
    // amount paid. With 500 held and cards adding up to 102345, the reply must say 102845.
    const auto gold = snapshot(*player).base_info().assets().coin();
    const auto paid = claim(*player, 4);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.assets().coin(), gold + total);
    const auto after = player->call<pb::activitie_entrance_rsp>(pb::activitie_entrance_req{});
    ASSERT_EQ(after.luckdraw_size(), 6);
    // After the claim the six cards are still listed, but with no coin on them.
    for (const auto& card : after.luckdraw())
        EXPECT_EQ(card.coin(), 0);
    EXPECT_NE(claim(*player, 4).ret(), pb::msg_ret::success);
}

// The row for level 10 is within the role's level 12, so its first refusal can only come from the
// fund not being bought, and the refusal of level 20 afterwards from the level.
TEST_F(RewardTest, TheFundPaysOnlyOnceBoughtAndCodesOnlyWhenGood) {
    auto player = newPlayer();
    pb::activitie_receive_fund_req level;
    level.set_lev(10);
    EXPECT_NE(player->call<pb::activitie_receive_fund_rsp>(level).ret(), pb::msg_ret::success);
    const auto bought = player->call<pb::activitie_buy_fund_rsp>(pb::activitie_buy_fund_req{});
    ASSERT_EQ(bought.ret(), pb::msg_ret::success);
    const auto paid = player->call<pb::activitie_receive_fund_rsp>(level);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.lev(), 10);
    // Measured from the balance in the purchase reply, so the fund's price doesn't enter into it:
    // the row for level 10 adds 100.
    EXPECT_EQ(paid.assets().gold(), bought.assets().gold() + 100);
    level.set_lev(20);
    EXPECT_NE(player->call<pb::activitie_receive_fund_rsp>(level).ret(), pb::msg_ret::success);

    EXPECT_NE(redeem(*player, ""), pb::msg_ret::success);
    EXPECT_NE(redeem(*player, "NOT-A-CODE"), pb::msg_ret::success);
    EXPECT_EQ(redeem(*player, "TALSUN-WELCOME"), pb::msg_ret::success);
    EXPECT_NE(redeem(*player, "TALSUN-WELCOME"), pb::msg_ret::success);
    EXPECT_NE(player->call<pb::activitie_charge_rsp>(pb::activitie_charge_req{}).ret(), pb::msg_ret::success);
}

// The calendar goes by the number of sign-ins and not by the date: on the 12th, a role that has
// none yet takes entry 0 of the list.
TEST_F(RewardTest, TheSignInCountsTodayOnceItsBaseClaimIsDone) {
    auto player = newPlayer();
    EXPECT_EQ(snapshot(*player).base_info().green().signin(), 0);
    const auto month = player->call<pb::signin_click_rsp>(pb::signin_click_req{});
    ASSERT_EQ(month.ret(), pb::msg_ret::success);
    EXPECT_EQ(month.lists_size(), 31);  // January
    EXPECT_EQ(month.cumulative(), 0U);
    EXPECT_EQ(month.status(), 0U);
    for (const auto& day : month.lists()) {
        if (day.vip() > 0) {
            EXPECT_TRUE(day.multiple() == 2 || day.multiple() == 3);
        }
    }
    pb::signin_reward_req take;
    take.set_id(month.lists(1).id());  // another day's item
    // The refusal below proves something only if the two entries have different ids; with equal
    // ones the request would name today's item.
    ASSERT_NE(month.lists(1).id(), month.lists(0).id());
    EXPECT_NE(player->call<pb::signin_reward_rsp>(take).ret(), pb::msg_ret::success);
    take.set_id(month.lists(0).id());
    const auto base = player->call<pb::signin_reward_rsp>(take);
    ASSERT_EQ(base.ret(), pb::msg_ret::success);
    EXPECT_EQ(base.status(), 1U);
    // The month is asked for again because the claim must show in the stored state too: the count
    // goes from 0 to 1 and the status stays at 1.
    const auto again = player->call<pb::signin_click_rsp>(pb::signin_click_req{});
    EXPECT_EQ(again.cumulative(), 1U);
    EXPECT_EQ(again.status(), 1U);
    EXPECT_NE(player->call<pb::signin_reward_rsp>(take).ret(), pb::msg_ret::success);
    EXPECT_EQ(snapshot(*player).base_info().green().signin(), 1);
}

}  // namespace
}  // namespace test
