/*
 * Buys energy and gold for diamonds and checks prices, daily allowances, refusals and the start of
 * a new day. The fixture writes two small tables into a scratch folder and gives that folder to
 * the server as its assets, so the expected numbers follow from the rows in assetDir, while a
 * manual clock holds the time still. The message fields need care: gold() in a role's assets
 * counts diamonds, coin() counts gold, and physical() is energy.
 */
#include <unistd.h>

#include <fstream>

#include "ServerFixture.h"
#include "protocol/physical.pb.h"
#include "tables/ziv_physical_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// A fresh role: team level 1 (1000 gold a purchase), VIP 0 (2 energy and 3 gold purchases a day), 100 diamonds.
// Prices by purchase number: energy 50, 50, 80; gold 10, 20, 40.
class PurchaseTest : public StandinTest {
protected:
    // The error code keeps a failed removal from throwing, which in a destructor would end the
    // whole test program.
    ~PurchaseTest() override {
        std::error_code ignored;
        fs::remove_all(tables(), ignored);
    }
    // Static and computed afresh on each call, so assetDir and the destructor agree on the folder.
    // Tests of one process use the same path in turn, and each writes its tables anew.
    static fs::path tables() {
        return fs::temp_directory_path() / ("talsun-standin-purchase-" + std::to_string(::getpid()));
    }
    // The chance of a critical gold purchase, in ten-thousandths.
    virtual int criticalChance() const { return 0; }
    // The server and the tests read the same clock, so a time in a reply can be compared exactly.
    const base::Clock* clock() const override { return &_clock; }
    fs::path assetDir() const override {
        const fs::path folder = tables();
        fs::create_directories(folder);
        tbl::ziv_physical_data physical;
        auto& level = *physical.add_lev_physical_limit_rows();
        level.set_lev(1);
        level.set_physical(60);
        level.set_add_coin(1000);
        // The first number counts the purchases already made today, so row 0 prices the first one:
        // 50 diamonds for energy, 10 for gold. The third gold purchase reads row 2 and costs 40.
        for (auto [num, energy, coin] : {std::tuple{0, 50, 10}, std::tuple{1, 50, 20}, std::tuple{2, 80, 40}}) {
            auto& row = *physical.add_loss_gold_rows();
            row.set_num(num);
            row.set_diamon_physical(energy);
            row.set_diamon_coin(coin);
        }
        auto& chance = *physical.add_coin_probability_rows();
        chance.set_num(2);
        // A virtual call, so a derived fixture can change the chance and keep every other row.
        chance.set_probability(criticalChance());
        // The stream is a temporary, closed at the end of the statement, so the table is complete
        // on disk before the folder is returned.
        std::ofstream(folder / "ziv_physical_data.dat", std::ios::binary) << physical.SerializeAsString();
        tbl::ziv_vip_data vip;
        auto& zero = *vip.add_vip_privilege_rows();
        zero.set_lev(0);
        zero.set_buy_physical(2);
        zero.set_buy_coin(3);
        std::ofstream(folder / "ziv_vip_data.dat", std::ios::binary) << vip.SerializeAsString();
        return folder;
    }
    // Only the reply type has to be named, as the request type is deduced from the argument.
    template <class Reply, class Request>
    static Reply ask(WireClient& client, const Request& request) {
        return client.call<Reply>(request);
    }
    static pb::role_assets assets(WireClient& client) { return snapshot(client).base_info().assets(); }

    mutable base::ManualClock _clock{1767268800000};  // 2026-01-01 12:00 UTC
};

TEST_F(PurchaseTest, EnergyCostsTheDiamondsOfItsPurchaseNumberUntilTheVipAllowanceIsUsed) {
    auto player = newPlayer();
    const auto before = assets(*player);

    // Asking for the offer buys nothing: the count is still 1 after the purchase that follows.
    auto offer = ask<pb::buy_physical_info_rsp>(*player, pb::buy_physical_info_req());
    EXPECT_EQ(offer.num(), 0);
    EXPECT_EQ(offer.spend(), 50);
    EXPECT_EQ(offer.physical(), 120);

    auto bought = ask<pb::physical_add_rsp>(*player, pb::physical_add_req());
    ASSERT_EQ(bought.ret(), pb::msg_ret::success);
    EXPECT_EQ(bought.spend(), 50);
    EXPECT_EQ(bought.physical(), 120);
    EXPECT_EQ(bought.now_time(), _clock.wallSeconds());
    auto role = snapshot(*player);
    EXPECT_EQ(role.base_info().assets().gold(), before.gold() - 50);
    // The 120 bought are added in full and not cut at the 60 that the table sets for level 1.
    EXPECT_EQ(role.base_info().assets().physical(), before.physical() + 120) << "past the level's maximum";
    EXPECT_EQ(role.physical_info().physical_num(), 1);
    EXPECT_EQ(role.physical_info().last_time(), bought.now_time());

    ASSERT_EQ(ask<pb::physical_add_rsp>(*player, pb::physical_add_req()).ret(), pb::msg_ret::success);
    // Two purchases at 50 have also used up the 100 diamonds, and a third would cost 80. The code
    // expected is nevertheless the one for the allowance, so that is checked before the diamonds.
    const auto refused = ask<pb::physical_add_rsp>(*player, pb::physical_add_req());
    EXPECT_EQ(refused.ret(), pb::msg_ret::err_buy_physcial_coutfull);
    EXPECT_EQ(assets(*player).gold(), before.gold() - 100) << "a refusal spends nothing";
}

TEST_F(PurchaseTest, TooFewDiamondsRefuseAndChangeNothing) {
    auto player = newPlayer();
    // Two energy purchases spend all 100 diamonds; then even the cheapest gold is too dear.
    ask<pb::physical_add_rsp>(*player, pb::physical_add_req());
    ask<pb::physical_add_rsp>(*player, pb::physical_add_req());
    // Stops the test here if the diamonds are not used up, since the refusal below would then
    // prove nothing.
    ASSERT_EQ(assets(*player).gold(), 0u);
    // No gold has been bought yet, so the allowance of 3 is untouched and the price of 10 is the
    // only obstacle.
    const auto refused = ask<pb::coin_add_rsp>(*player, pb::coin_add_req());
    EXPECT_EQ(refused.ret(), pb::msg_ret::err_not_enough_gold);
    EXPECT_EQ(ask<pb::buy_coin_info_rsp>(*player, pb::buy_coin_info_req()).num(), 0) << "no purchase was counted";
}

TEST_F(PurchaseTest, GoldIsPricedByThePurchasesMadeTodayAndLogged) {
    auto player = newPlayer();
    const auto before = assets(*player);
    auto one = ask<pb::coin_add_rsp>(*player, pb::coin_add_req());
    ASSERT_EQ(one.ret(), pb::msg_ret::success);
    ASSERT_EQ(one.lists_size(), 1);
    EXPECT_EQ(one.lists(0).spend(), 10u);
    EXPECT_EQ(one.lists(0).coin(), 1000u);
    EXPECT_EQ(one.lists(0).newcoin(), 1000u) << "no critical at a chance of 0";

    pb::coin_add_base_req two;
    // A batch goes on from the day's count and prices each purchase by its own number: after one
    // purchase these are numbers 1 and 2, at 20 and 40. With the first 10 that makes 70 diamonds
    // for 3000 gold.
    two.set_num(2);
    const auto batch = ask<pb::coin_add_base_rsp>(*player, two);
    ASSERT_EQ(batch.ret(), pb::msg_ret::success);
    ASSERT_EQ(batch.lists_size(), 2);
    EXPECT_EQ(batch.lists(0).spend(), 20u);
    EXPECT_EQ(batch.lists(1).spend(), 40u);
    EXPECT_EQ(assets(*player).gold(), before.gold() - 70);
    EXPECT_EQ(assets(*player).coin(), before.coin() + 3000);

    const auto info = ask<pb::buy_coin_info_rsp>(*player, pb::buy_coin_info_req());
    EXPECT_EQ(info.num(), 3);
    // The log holds single and batch purchases together in the order made, so its last entry is
    // the batch's second, at 40.
    ASSERT_EQ(info.lists_size(), 3);
    EXPECT_EQ(info.lists(2).gold(), 40u);
    EXPECT_EQ(info.lists(2).coin(), 1000u);
    // 30 diamonds are left, but the three purchases of VIP 0 are used up. The single and the batch
    // request draw on one count, so both are refused.
    EXPECT_EQ(ask<pb::coin_add_rsp>(*player, pb::coin_add_req()).ret(), pb::msg_ret::err_not_enough_num);
    pb::coin_add_base_req more;
    more.set_num(1);
    EXPECT_EQ(ask<pb::coin_add_base_rsp>(*player, more).ret(), pb::msg_ret::err_not_enough_num);
}

TEST_F(PurchaseTest, TheDayStartsAgainAtFiveWithNoPurchasesMade) {
    auto player = newPlayer();
    ask<pb::coin_add_rsp>(*player, pb::coin_add_req());
    ask<pb::physical_add_rsp>(*player, pb::physical_add_req());
    // The clock stands at 12:00, so 18 hours more make it 06:00 on the next day, one hour past the
    // change.
    ASSERT_EQ(developer(*player, "clock +18h").ret(), pb::msg_ret::success);  // past 05:00 of the next day
    const auto info = ask<pb::buy_coin_info_rsp>(*player, pb::buy_coin_info_req());
    EXPECT_EQ(info.num(), 0);
    EXPECT_EQ(info.lists_size(), 0);
    // The reply to this first question of the new day also carries the counters, so the client
    // learns that both are back at 0.
    ASSERT_TRUE(info.ext().has_global_info());
    EXPECT_EQ(info.ext().global_info().physical().coin_num(), 0);
    EXPECT_EQ(info.ext().global_info().physical().physical_num(), 0);
    EXPECT_EQ(ask<pb::buy_physical_info_rsp>(*player, pb::buy_physical_info_req()).spend(), 50) << "priced as number 0";
}

class CriticalPurchaseTest : public PurchaseTest {
protected:
    // 10000 ten-thousandths is certainty, so the outcome does not depend on a random draw.
    int criticalChance() const override { return 10000; }
};

TEST_F(CriticalPurchaseTest, ACriticalPurchaseGivesTwiceTheGold) {
    auto player = newPlayer();
    const auto before = assets(*player);
    const auto one = ask<pb::coin_add_rsp>(*player, pb::coin_add_req());
    ASSERT_EQ(one.lists_size(), 1);
    // coin() stays at the plain amount for the level, and newcoin() is what the role is really
    // given, here 2 times 1000.
    EXPECT_EQ(one.lists(0).coin(), 1000u);
    EXPECT_EQ(one.lists(0).newcoin(), 2000u);
    EXPECT_EQ(assets(*player).coin(), before.coin() + 2000);
}

}  // namespace
}  // namespace test
