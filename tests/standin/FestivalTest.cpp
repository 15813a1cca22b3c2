// The holiday events on the stand-in server, with the packed sample tables: a recharge, diamonds spent and an
// enchant count towards the entries that run, each claim pays once what was earned and refuses what was not, an
// exchange takes its cost from the bag, and nothing counts or pays outside an entry's period.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ServerFixture.h"
#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/pay.pb.h"
#include "protocol/physical.pb.h"
#include "standin/sdk/ChannelService.h"
#include "standin/server/Tables.h"
#include "tables/ziv_holiday_data.pb.h"

namespace test {
namespace {

// The first value is a holiday's id, and the others are ids of entries within a holiday. An entry
// id is not unique by itself: the recharge entry 50001 also appears under holiday 10001, so
// look-ups and claims give both ids.
constexpr int kFestivalLantern = 10000;
constexpr int kFestivalFirstCharge = 50000;
constexpr int kFestivalRecharge = 50001;
constexpr int kFestivalCircRecharge = 50003;
constexpr int kFestivalRecost = 50100;
constexpr int kFestivalEnchant = 50200;
constexpr int kFestivalExchange = 50300;

// Runs the server with a channel service and a clock that belong to the test. A test can thus
// place paid orders itself and move the server past the end of an entry without waiting.
class FestivalServerTest : public StandinTest {
protected:
    std::string role() const override { return "trader"; }
    standin::ChannelService* channel() override { return &service; }
    const base::Clock* clock() const override { return &_clock; }

    // A delivered order of 300 diamonds.
    void recharge(WireClient& client) {
        // The order is addressed by account number, role name and zone, so the first two are read
        // from the role. The account id is text there and a number in the order.
        const auto role = snapshot(client);
        const auto paid = *service.pay({.goodsId = "2",
                                        .amount = 4.99,
                                        .account = std::stoll(role.base_info().base().acct_id()),
                                        .roleName = role.base_info().base().name(),
                                        .zoneId = kNewestZone});
        // The second half of a recharge: the client asks for the goods with the order number that
        // the payment gave.
        pb::get_goods_req request;
        request.set_order_id(paid);
        request.set_goods_id("2");
        ASSERT_EQ(client.call<pb::get_goods_rsp>(request).ret(), pb::msg_ret::success);
    }

    // Returns a pointer into the reply, or null if the holiday lacks the entry. The reply has to
    // outlive the pointer: a temporary one serves within a single expression, while a result that
    // is kept needs a named reply.
    static const pb::holiday_son_info* son(const pb::activitie_holiday_entrance_rsp& reply, int holiday, int kind) {
        for (const auto& h : reply.holiday())
            if (h.holiday_id() == holiday)
                for (const auto& s : h.son())
                    if (s.son_id() == kind) return &s;
        return nullptr;
    }
    static pb::activitie_holiday_entrance_rsp progress(WireClient& client) {
        return client.call<pb::activitie_holiday_entrance_rsp>(pb::activitie_holiday_entrance_req());
    }
    // Takes the request by value and fills in the two ids on the copy, so a test can send the same
    // request again or change one field between claims.
    template <class Rsp, class Req>
    static Rsp claim(WireClient& client, Req request, int kind) {
        request.set_holiday_id(kFestivalLantern);
        request.set_son_id(kind);
        return client.call<Rsp>(request);
    }

    standin::ChannelService service{{}};
    // In milliseconds. Time stands still for the server until a test advances it, so the festival
    // cannot end in the middle of a test.
    mutable base::ManualClock _clock{1767225600000};  // 2026-01-01 00:00 UTC, inside the lantern festival
};

TEST_F(FestivalServerTest, ARechargeOpensTheFirstRechargeAndCountsTowardsTheRecharges) {
    auto player = newPlayer();
    // This request has no fields of its own to set, as the ids that claim() adds say enough.
    // Nothing has been recharged yet, so the first claim is refused.
    pb::activitie_holiday_charge_req first;
    EXPECT_EQ((claim<pb::activitie_holiday_charge_rsp>(*player, first, kFestivalFirstCharge).ret()),
              pb::msg_ret::err_not_enough_point);
    recharge(*player);
    auto now = progress(*player);
    ASSERT_EQ(now.ret(), pb::msg_ret::success);
    // The state goes from 1, earned and waiting, to 2, paid, after the claim below.
    EXPECT_EQ(son(now, kFestivalLantern, kFestivalFirstCharge)->is_charge(), 1);
    // One recharge feeds several entries at once: the first recharge, the running total and the
    // repeated one each see it.
    EXPECT_EQ(son(now, kFestivalLantern, kFestivalRecharge)->total_charge(), 300);
    EXPECT_EQ(son(now, kFestivalLantern, kFestivalCircRecharge)->for_charge(), 300);
    EXPECT_EQ(son(now, 10001, kFestivalRecharge)->total_charge(), 0) << "the May festival has not begun";

    const auto gift = claim<pb::activitie_holiday_charge_rsp>(*player, first, kFestivalFirstCharge);
    ASSERT_EQ(gift.ret(), pb::msg_ret::success);
    EXPECT_EQ(gift.is_charge(), 2);
    EXPECT_EQ(gift.items_size(), 3);
    EXPECT_EQ((claim<pb::activitie_holiday_charge_rsp>(*player, first, kFestivalFirstCharge).ret()),
              pb::msg_ret::err_task_reward_picked);

    pb::activitie_holiday_total_charge_req total;
    // The 980 step exists but lies above the 300 recharged. The next amount, 123, is covered by
    // the recharge but is no step of the table, and so it gets a different error.
    total.set_charge(980);
    EXPECT_EQ((claim<pb::activitie_holiday_total_charge_rsp>(*player, total, kFestivalRecharge).ret()),
              pb::msg_ret::err_not_enough_point);
    total.set_charge(123);
    EXPECT_EQ((claim<pb::activitie_holiday_total_charge_rsp>(*player, total, kFestivalRecharge).ret()),
              pb::msg_ret::err_illegal_target);
    total.set_charge(300);
    const auto paid = claim<pb::activitie_holiday_total_charge_rsp>(*player, total, kFestivalRecharge);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.charge(), 300);
    // A step is paid once, even though the total still covers it.
    EXPECT_EQ((claim<pb::activitie_holiday_total_charge_rsp>(*player, total, kFestivalRecharge).ret()),
              pb::msg_ret::err_task_reward_picked);

    // 300 recharged: no step of 500, three of 100.
    pb::activitie_holiday_for_charge_reward_req circle;
    const auto turned = claim<pb::activitie_holiday_for_charge_reward_rsp>(*player, circle, kFestivalCircRecharge);
    ASSERT_EQ(turned.ret(), pb::msg_ret::success);
    // The difference is the amount not yet turned in. Three steps of 100 use up all 300, so 0 is
    // left and the next claim finds no whole step.
    EXPECT_EQ(turned.for_charge() - turned.for_charge_finish_gold(), 0);
    // One claim pays all three steps together, 15000 in total.
    EXPECT_EQ(turned.gain_items(0).quantity(), 15000);
    EXPECT_EQ((claim<pb::activitie_holiday_for_charge_reward_rsp>(*player, circle, kFestivalCircRecharge).ret()),
              pb::msg_ret::err_not_enough_point);
    // Read afresh from the server, the gift is still marked as paid, so the later claims did not
    // disturb it.
    EXPECT_EQ(son(progress(*player), kFestivalLantern, kFestivalFirstCharge)->is_charge(), 2);
}

TEST_F(FestivalServerTest, SpendingAndEnchantingCountWhileTheirEntriesRun) {
    auto player = newPlayer();
    // Taken before anything is spent; the weapon and the crystals are looked up in it further
    // down.
    const auto role = snapshot(*player);
    // Buying energy serves here as a simple way to spend diamonds.
    ASSERT_EQ(player->call<pb::physical_add_rsp>(pb::physical_add_req()).ret(), pb::msg_ret::success);  // 50
    EXPECT_EQ(son(progress(*player), kFestivalLantern, kFestivalRecost)->loss_gold(), 50);
    pb::activitie_holiday_loss_gold_reward_req spend;
    spend.set_gold(200);
    // The step of 200 is above the 50 spent; the step of 50 is just reached.
    EXPECT_EQ((claim<pb::activitie_holiday_loss_gold_reward_rsp>(*player, spend, kFestivalRecost).ret()),
              pb::msg_ret::err_not_enough_point);
    spend.set_gold(50);
    ASSERT_EQ((claim<pb::activitie_holiday_loss_gold_reward_rsp>(*player, spend, kFestivalRecost).ret()),
              pb::msg_ret::success);
    // The claimed step is listed in the progress, which is how a client can tell it from an open
    // one.
    EXPECT_EQ(son(progress(*player), kFestivalLantern, kFestivalRecost)->loss_gold_reward(0).gold(), 50);

    // Six crystals take the captain's weapon from enchant level 2 to 3: level 3 waits once, levels 1 and 2 not.
    int weapon = 0;
    // Equipment is grouped by position in the line and then by slot. The request needs the id of
    // this very item, not its base id, so it has to be searched for.
    for (const auto& stand : role.eqm_info().eqms())
        for (const auto& entry : stand.eqms())
            if (stand.pos() == 5 && entry.eqm_pos() == 4) weapon = entry.item().id();
    int crystals = 0;
    // Here the base id finds the stack, and the stack's own id goes into the request.
    for (const auto& item : role.bag_info().items())
        if (item.base_id() == 40003) crystals = item.id();
    pb::hero_eqm_enchant_req enchant;
    enchant.set_hero_id(10000);
    enchant.set_eqm_pos(4);
    enchant.set_item_id(weapon);
    auto* fed = enchant.add_items();
    fed->set_id(crystals);
    fed->set_quantity(6);
    ASSERT_EQ(player->call<pb::hero_eqm_enchant_rsp>(enchant).ret(), pb::msg_ret::success);
    const auto after = progress(*player);
    // The reference points into the reply, which is why the reply is kept in a variable of its
    // own.
    const auto& waiting = son(after, kFestivalLantern, kFestivalEnchant)->enchant();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting[0].enchant_lev(), 3);
    EXPECT_EQ(waiting[0].enchant_num(), 1);
    pb::activitie_holiday_enchant_req level;
    // The weapon has only reached level 3, so nothing waits at level 5.
    level.set_enchant_lev(5);
    EXPECT_EQ((claim<pb::activitie_holiday_enchant_rsp>(*player, level, kFestivalEnchant).ret()),
              pb::msg_ret::err_not_enough_point);
    level.set_enchant_lev(3);
    ASSERT_EQ((claim<pb::activitie_holiday_enchant_rsp>(*player, level, kFestivalEnchant).ret()), pb::msg_ret::success);
    // A second claim reports too few points and not an already picked reward, unlike the recharge
    // steps: an enchant reward is a count per level, and the claim has used up the only one.
    EXPECT_EQ((claim<pb::activitie_holiday_enchant_rsp>(*player, level, kFestivalEnchant).ret()),
              pb::msg_ret::err_not_enough_point);

    // After the entries end nothing counts and nothing is paid.
    _clock.advance(10LL * 86400 * 1000);
    // The purchase itself still works after the festival; only the entries have stopped.
    ASSERT_EQ(player->call<pb::physical_add_rsp>(pb::physical_add_req()).ret(), pb::msg_ret::success);
    level.set_enchant_lev(1);
    // Nothing waits at level 1 either, yet the error is about the schedule: the period is checked
    // before the count.
    EXPECT_EQ((claim<pb::activitie_holiday_enchant_rsp>(*player, level, kFestivalEnchant).ret()),
              pb::msg_ret::err_server_not_schedule_query);
}

// The request names no row. The server moves on by itself once the first row's limit is reached.
TEST_F(FestivalServerTest, AnExchangeTakesItsCostUntilItsLimit) {
    auto player = newPlayer();
    pb::activitie_holiday_exchange_req exchange;
    // The trader holds 6 Emberfall Shards: two exchanges of 3, the limit of the first row.
    for (int n = 1; n <= 2; ++n) {
        const auto made = claim<pb::activitie_holiday_exchange_rsp>(*player, exchange, kFestivalExchange);
        ASSERT_EQ(made.ret(), pb::msg_ret::success) << n;
        EXPECT_EQ(made.exchange_num(), n);
        // The reply lists what left the bag: 3 shards each time, so the 6 held are gone after the
        // second exchange.
        ASSERT_EQ(made.del_items_size(), 1);
        EXPECT_EQ(made.del_items(0).quantity(), 3);
    }
    // The second row is still allowed, but the bag lacks its Pearl Tokens.
    EXPECT_EQ((claim<pb::activitie_holiday_exchange_rsp>(*player, exchange, kFestivalExchange).ret()),
              pb::msg_ret::err_not_enough_item);
    // The refused third attempt did not raise the count.
    EXPECT_EQ(son(progress(*player), kFestivalLantern, kFestivalExchange)->exchange_num(), 2);
}

// The repeated-recharge row counts how many steps the recharged amount holds by dividing by the step, so the
// shipped table keeps every step above 0.
TEST(FestivalTables, EveryRepeatedRechargeStepIsAboveZero) {
    const char* assets = std::getenv("TALSUN_ASSETS");
    // Without the folder the test fails here, before a null pointer could reach the tables.
    ASSERT_NE(assets, nullptr);
    standin::Tables tables(assets);
    const auto& steps = tables.get<tbl::ziv_holiday_data>().for_charge_cfg_rows();
    // An empty table would let the loop below pass without checking a single step.
    ASSERT_FALSE(steps.empty());
    for (const auto& step : steps)
        EXPECT_GT(step.charge(), 0) << step.desc();
}

}  // namespace
}  // namespace test
