// Purchases and VIP gifts on the stand-in server, with the packed sample tables: an order that the stand-in
// channel took is delivered once, to the account that paid it, with its diamonds, its VIP experience and level;
// the month card runs 30 days and may be renewed only within its last 5; every recharge record carries the goods
// on offer; a VIP gift is claimed once, at its level.

#include <gtest/gtest.h>

#include <string>

#include "ServerFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "protocol/vip.pb.h"
#include "standin/sdk/ChannelService.h"

namespace test {
namespace {

constexpr int kMonthCard = 10;
constexpr std::int64_t kDay = 86400;

class PaymentServerTest : public StandinTest {
protected:
    standin::ChannelService* channel() override { return &service; }
    const base::Clock* clock() const override { return &_clock; }

    // An order of goods paid by the player of that wire client.
    std::string order(WireClient& client, const std::string& goods, double amount = 4.99) {
        const auto role = snapshot(client);
        return *service.pay({.goodsId = goods,
                             .amount = amount,
                             .account = std::stoll(role.base_info().base().acct_id()),
                             .roleName = role.base_info().base().name(),
                             .zoneId = kNewestZone});
    }
    static pb::get_goods_rsp deliver(WireClient& client, const std::string& orderId, const std::string& goods) {
        pb::get_goods_req request;
        request.set_order_id(orderId);
        request.set_goods_id(goods);
        return client.call<pb::get_goods_rsp>(request);
    }

    standin::ChannelService service{{}};
    mutable base::ManualClock _clock{1767268500000};  // 2026-01-01 11:55 UTC
};

TEST_F(PaymentServerTest, AnOrderIsDeliveredOnceToTheAccountThatPaidIt) {
    auto player = newPlayer();
    auto other = newPlayer();
    const auto before = snapshot(*player).base_info();
    const std::string paid = order(*player, "3", 9.99);

    // Another account cannot take it, and an order the channel never took is nobody's.
    EXPECT_EQ(deliver(*other, paid, "3").ret(), pb::msg_ret::failed);
    EXPECT_EQ(deliver(*player, "ord-made-up", "3").ret(), pb::msg_ret::failed);

    const auto first = deliver(*player, paid, "3");
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    EXPECT_EQ(first.goods_id(), "3");
    EXPECT_EQ(first.added_vip_exp(), 680);
    ASSERT_EQ(first.ext().vip_info().is_filled(), 1);
    EXPECT_EQ(first.ext().vip_info().exp(), static_cast<int>(before.vip().exp()) + 680);
    EXPECT_EQ(first.ext().vip_info().lev(), 2) << "680 VIP experience reach level 2 of the sample table (300)";
    const auto& charge = first.ext().charge_info();
    ASSERT_EQ(charge.is_filled(), 1);
    EXPECT_EQ(charge.assets().gold(), before.assets().gold() + 680);
    EXPECT_EQ(charge.goods_list_size(), 7) << "every recharge record repeats the goods on offer";

    // Asked again, as a resend after a cut link would, the order is done and nothing more is paid out.
    const auto again = deliver(*player, paid, "3");
    EXPECT_EQ(again.ret(), pb::msg_ret::ret_charge_done);
    EXPECT_EQ(snapshot(*player).base_info().assets().gold(), before.assets().gold() + 680);

    // The goods on offer come in the recharge record of the list's reply.
    const auto offered = player->call<pb::goods_info_rsp>(pb::goods_info_req());
    ASSERT_EQ(offered.ret(), pb::msg_ret::success);
    EXPECT_EQ(offered.ext().charge_info().goods_list_size(), 7);
    EXPECT_EQ(offered.ext().charge_info().assets().gold(), before.assets().gold() + 680);
}

TEST_F(PaymentServerTest, TheMonthCardRunsThirtyDaysAndIsRenewedOnlyInItsLastFive) {
    auto player = newPlayer();
    const auto bought = deliver(*player, order(*player, "10"), "10");
    ASSERT_EQ(bought.ret(), pb::msg_ret::success);
    const auto& card = bought.ext().charge_info();
    EXPECT_EQ(card.goods_type(), kMonthCard);
    const std::int64_t now = _clock.wallSeconds();
    EXPECT_EQ(card.end_day(), now + 30 * kDay);

    // With 30 days left a second card is refused, and its order stays undelivered.
    const std::string early = order(*player, "10");
    const auto refused = deliver(*player, early, "10");
    EXPECT_EQ(refused.ret(), pb::msg_ret::err_in_cooldown);
    EXPECT_EQ(refused.order_id(), early) << "a delivery not made names the order it answers";
    // 25 days on, 5 are left: the renewal adds 30 days to the card's end.
    _clock.advance(25 * kDay * 1000);
    const auto renewed = deliver(*player, early, "10");
    ASSERT_EQ(renewed.ret(), pb::msg_ret::success);
    EXPECT_EQ(renewed.ext().charge_info().end_day(), now + 60 * kDay);
}

TEST_F(PaymentServerTest, AVipGiftIsClaimedOnceAtItsLevel) {
    auto player = newPlayer();
    const auto info = player->call<pb::get_vip_entrance_rsp>(pb::get_vip_entrance_req());
    ASSERT_EQ(info.ret(), pb::msg_ret::success);
    EXPECT_EQ(info.lev(), 0u);
    EXPECT_EQ(info.id_size(), 0);

    pb::get_vip_package_id_req claim;
    claim.set_id(101);  // level 1's gift
    EXPECT_NE(player->call<pb::get_vip_package_id_rsp>(claim).ret(), pb::msg_ret::success) << "VIP 0";

    ASSERT_EQ(deliver(*player, order(*player, "1", 0.99), "1").ret(), pb::msg_ret::success);  // 60: VIP 1
    const auto claimed = player->call<pb::get_vip_package_id_rsp>(claim);
    ASSERT_EQ(claimed.ret(), pb::msg_ret::success);
    ASSERT_EQ(claimed.id_size(), 1);
    EXPECT_EQ(claimed.id(0).lev(), 1u);
    EXPECT_EQ(claimed.id(0).id(), 101u);
    EXPECT_FALSE(claimed.items().empty());
    EXPECT_NE(player->call<pb::get_vip_package_id_rsp>(claim).ret(), pb::msg_ret::success) << "claimed already";

    const auto later = player->call<pb::get_vip_entrance_rsp>(pb::get_vip_entrance_req());
    EXPECT_EQ(later.lev(), 1u);
    EXPECT_EQ(later.exp(), 60u);
    ASSERT_EQ(later.id_size(), 1);
    EXPECT_EQ(later.id(0).lev(), 1u);
}

}  // namespace
}  // namespace test
