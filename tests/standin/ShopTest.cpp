// The shops on the stand-in server, with the packed sample tables and the trader (team level 45, VIP 1, one
// restock coupon): an offer's stock is the zone's, a personal limit is the role's, the Black Market's refreshes
// take the coupon before diamonds at a rising price within the VIP allowance, and a restock hour is told once.

#include <chrono>

#include "ServerFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/shop.pb.h"

namespace test {
namespace {

constexpr int kStockedOffer = 7002;  // 200 in stock, 3 a player, 150 diamonds
constexpr int kCoupon = 47000;

// The server runs on the test's own clock, so no restock or change of day comes up unless a test
// advances it. The helpers build purchases and read answers for the tests below.
class ShopServerTest : public StandinTest {
protected:
    std::string role() const override { return "trader"; }
    const base::Clock* clock() const override { return &_clock; }

    // Gives how many of an offer the whole zone has bought. An offer missing from the list gives
    // -1, to keep it apart from one of which none was sold.
    static int soldOf(const pb::shop_panic_item_rsp& offers, int id) {
        for (const auto& entry : offers.open_items())
            if (static_cast<int>(entry.id()) == id) return static_cast<int>(entry.total_num());
        return -1;
    }
    // The column matters only for the Black Market, where a purchase names the listing by goods
    // and column; the other shops leave it at 0.
    static pb::shop_buy_req purchase(int id, int quantity, int column = 0) {
        pb::shop_buy_req request;
        request.set_id(id);
        request.set_quantity(quantity);
        request.set_column(column);
        return request;
    }
    // Adds up all stacks of the coupon in a fresh snapshot, so 0 means that none is left.
    static int coupons(WireClient& client) {
        int held = 0;
        const auto role = snapshot(client);
        for (const auto& item : role.bag_info().items())
            if (item.base_id() == kCoupon) held += item.quantity();
        return held;
    }

    mutable base::ManualClock _clock{1767268500000};  // 2026-01-01 11:55 UTC, the zone's first day
};

TEST_F(ShopServerTest, AnOffersStockIsSharedByTheZoneAndItsLimitIsEachPlayers) {
    auto first = newPlayer();
    auto second = newPlayer();
    const auto bought = first->call<pb::shop_buy_rsp>(purchase(kStockedOffer, 3));
    ASSERT_EQ(bought.ret(), pb::msg_ret::success);
    // The field named gold holds the diamonds: 3 at 150 cost 450, which leaves 350 of 800.
    EXPECT_EQ(bought.assets().gold(), 800u - 450u);
    EXPECT_EQ(bought.type(), 1);
    EXPECT_FALSE(bought.open_items().empty()) << "the whole list of offers comes back";
    EXPECT_EQ(first->call<pb::shop_buy_rsp>(purchase(kStockedOffer, 1)).ret(), pb::msg_ret::err_shop_buy_exceed_limit);
    const auto seen = second->call<pb::shop_panic_item_rsp>(pb::shop_panic_item_req());
    EXPECT_EQ(soldOf(seen, kStockedOffer), 3);
    EXPECT_EQ(second->call<pb::shop_buy_rsp>(purchase(kStockedOffer, 2)).ret(), pb::msg_ret::success);
    // The first player's list shows both purchases, 3 + 2 = 5, although that player may not buy
    // any more.
    EXPECT_EQ(soldOf(first->call<pb::shop_panic_item_rsp>(pb::shop_panic_item_req()), kStockedOffer), 5);
}

TEST_F(ShopServerTest, GoodsCountAgainstTheirLimitAndAShortageKeepsEverything) {
    auto player = newPlayer();
    // The skill stone of the general shop: 2500 gold, ten a day.
    const auto ten = player->call<pb::shop_buy_rsp>(purchase(1003, 10));
    ASSERT_EQ(ten.ret(), pb::msg_ret::success);
    ASSERT_EQ(ten.limit_size(), 1);
    EXPECT_EQ(ten.limit(0).id(), 1003u);
    EXPECT_EQ(ten.limit(0).quantity(), 10u);
    EXPECT_EQ(player->call<pb::shop_buy_rsp>(purchase(1003, 1)).ret(), pb::msg_ret::err_shop_buy_exceed_limit);
    // The tower's ember crystal costs tower points, of which the trader has none.
    const auto before = snapshot(*player).base_info().assets();
    EXPECT_EQ(player->call<pb::shop_buy_rsp>(purchase(3001, 1)).ret(), pb::msg_ret::err_not_enough_point);
    // The refused purchase must leave every currency as it was, which comparing the serialized
    // assets covers in one step.
    EXPECT_EQ(snapshot(*player).base_info().assets().SerializeAsString(), before.SerializeAsString());
    pb::shop_store_entrance_req entrance;
    entrance.set_type(3);
    // A refused purchase is not counted against the goods' limit either.
    EXPECT_EQ(player->call<pb::shop_store_entrance_rsp>(entrance).limit_size(), 0);
}

TEST_F(ShopServerTest, TheBlackMarketSellsEachListingOnceAndRefreshesWithinTheAllowance) {
    auto player = newPlayer();
    const auto market = player->call<pb::shop_mysticism_rsp>(pb::shop_mysticism_req());
    ASSERT_EQ(market.mysticism_data().show_size(), 6);
    const auto& first = market.mysticism_data().show(0);
    EXPECT_EQ(player->call<pb::shop_buy_rsp>(purchase(first.id(), 5, first.column())).ret(), pb::msg_ret::success);
    EXPECT_EQ(player->call<pb::shop_buy_rsp>(purchase(first.id(), 5, first.column())).ret(),
              pb::msg_ret::err_shop_buy_exceed_limit);
    // The column is right but the goods are not, which is answered as expired, unlike a listing
    // that was already bought.
    EXPECT_EQ(player->call<pb::shop_buy_rsp>(purchase(first.id() + 1000, 5, first.column())).ret(),
              pb::msg_ret::err_shop_buy_expired)
        << "a goods that the column does not show";

    pb::shop_mysticism_refresh_req refresh;
    refresh.set_base_id(kCoupon);
    const int diamonds = static_cast<int>(snapshot(*player).base_info().assets().gold());
    const auto withCoupon = player->call<pb::shop_mysticism_refresh_rsp>(refresh);
    ASSERT_EQ(withCoupon.ret(), pb::msg_ret::success);
    EXPECT_EQ(withCoupon.items_size(), 1);
    EXPECT_EQ(withCoupon.assets().gold(), static_cast<std::uint32_t>(diamonds));
    EXPECT_EQ(withCoupon.mysticism_data().refresh_num(), 1);
    // A refresh also forgets which listings were bought; the purchase made above is no longer
    // listed.
    EXPECT_EQ(withCoupon.mysticism_data().buy_size(), 0);
    EXPECT_EQ(coupons(*player), 0);
    // With the coupon gone, the same request is paid in diamonds: 40 for this one and 60 for the
    // next, 100 together. The refresh by coupon counts towards the three as well, so the fourth is
    // refused.
    EXPECT_EQ(player->call<pb::shop_mysticism_refresh_rsp>(refresh).assets().gold(),
              static_cast<std::uint32_t>(diamonds - 40));
    EXPECT_EQ(player->call<pb::shop_mysticism_refresh_rsp>(refresh).assets().gold(),
              static_cast<std::uint32_t>(diamonds - 100));
    EXPECT_EQ(player->call<pb::shop_mysticism_refresh_rsp>(refresh).ret(), pb::msg_ret::err_not_enough_num)
        << "VIP 1 allows three a day";
}

TEST_F(ShopServerTest, ARestockHourIsToldOnceThroughAPush) {
    auto player = newPlayer();
    const auto before = player->call<pb::shop_mysticism_rsp>(pb::shop_mysticism_req());
    player->pushes.clear();
    // From 11:55 to 12:05, across the restock hour at noon.
    _clock.advance(10 * 60 * 1000);  // past noon
    player->call<pb::role_notify_rsp>(pb::role_notify_req());
    int told = 0;
    // Counts the pushed notices that mention the Black Market. It adds to told, so told and the
    // pushes are both reset before the second round.
    const auto count = [&told, &player] {
        for (const auto& frame : player->pushes) {
            pb::role_notify_rsp notice;
            if (frame.command == static_cast<std::uint32_t>(pb::commandOf<pb::role_notify_rsp>()) &&
                notice.ParseFromString(frame.body) && notice.ext().notify_info().mysticism() == 1)
                ++told;
        }
    };
    // Collects pushes until none has come for 300 ms. The count must wait for this, since a notice
    // may arrive after the answer to the request.
    while (auto frame = player->receive(std::chrono::milliseconds(300)))
        player->pushes.push_back(*frame);
    count();
    EXPECT_EQ(told, 1);
    player->pushes.clear();
    told = 0;
    player->call<pb::role_notify_rsp>(pb::role_notify_req());
    while (auto frame = player->receive(std::chrono::milliseconds(300)))
        player->pushes.push_back(*frame);
    count();
    EXPECT_EQ(told, 0) << "told once";
    const auto after = player->call<pb::shop_mysticism_rsp>(pb::shop_mysticism_req());
    EXPECT_EQ(after.mysticism_data().show_size(), 6);
    // The restock by the hour uses up none of the player's own refreshes.
    EXPECT_EQ(after.mysticism_data().refresh_num(), before.mysticism_data().refresh_num());
}

}  // namespace
}  // namespace test
