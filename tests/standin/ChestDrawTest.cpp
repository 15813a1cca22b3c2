// Chest draws on the stand-in server, with the packed sample tables and the trader (250000 gold, 800 diamonds,
// only the captain owned, the newcomer's guided draw not taken): the bronze chest is free every 10 minutes five
// times a day, the gold chest every 48 hours; paid draws take the price row's currency; a ten-draw brings its
// guaranteed item; the guided gold draw gives a hero once; a hero drawn again comes as its soul stones, named by
// the hero's item.

#include <chrono>

#include "ServerFixture.h"
#include "protocol/boxdraw.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"

namespace test {
namespace {

constexpr int kBronze = 1;
constexpr int kGold = 2;
constexpr int kGuided = 5;
constexpr int kBuyOne = 1;
constexpr int kBuyOneFree = 2;
constexpr int kBuyTen = 3;
constexpr int kGuideBuy = 4;
constexpr std::int64_t kMinute = 60 * 1000;

class ChestDrawServerTest : public StandinTest {
protected:
    std::string role() const override { return "trader"; }
    const base::Clock* clock() const override { return &_clock; }

    static pb::boxdraw_get_rsp draw(WireClient& client, int kind, int type) {
        pb::boxdraw_get_req request;
        request.mutable_box()->set_box_type(static_cast<std::uint32_t>(kind));
        request.mutable_box()->set_type(static_cast<std::uint32_t>(type));
        return client.call<pb::boxdraw_get_rsp>(request);
    }
    static int entries(const pb::boxdraw_get_rsp& reply) {
        int count = 0;
        for (const auto& item : reply.items())
            count += item.quantity() > 0 ? 1 : 0;
        return count + reply.heroes_items_size() + reply.heroes_goods_size();
    }

    mutable base::ManualClock _clock{1767268500000};  // 2026-01-01 11:55 UTC
};

TEST_F(ChestDrawServerTest, FreeDrawsKeepTheirPeriodsAndTheBronzeChestItsDailyCount) {
    auto player = newPlayer();
    const auto coins = snapshot(*player).base_info().assets().coin();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto free = draw(*player, kBronze, kBuyOneFree);
        ASSERT_EQ(free.ret(), pb::msg_ret::success);
        EXPECT_EQ(free.assets().coin(), coins) << "a free draw costs nothing";
        if (n == 5) break;
        // Again at once, and a second before 10 minutes have passed: not yet.
        EXPECT_EQ(draw(*player, kBronze, kBuyOneFree).ret(), pb::msg_ret::err_in_cooldown);
        _clock.advance(10 * kMinute - 1000);
        EXPECT_EQ(draw(*player, kBronze, kBuyOneFree).ret(), pb::msg_ret::err_in_cooldown);
        _clock.advance(2000);
    }
    EXPECT_EQ(draw(*player, kBronze, kBuyOneFree).ret(), pb::msg_ret::err_not_enough_num) << "five a day";
    const auto info = player->call<pb::boxdraw_icon_click_rsp>(pb::boxdraw_icon_click_req());
    EXPECT_EQ(info.bronze().num(), 5u);
    EXPECT_EQ(info.bronze().num_max(), 5u);

    ASSERT_EQ(draw(*player, kGold, kBuyOneFree).ret(), pb::msg_ret::success);
    _clock.advance(47 * 60 * kMinute);
    EXPECT_EQ(draw(*player, kGold, kBuyOneFree).ret(), pb::msg_ret::err_in_cooldown);
}

TEST_F(ChestDrawServerTest, PaidDrawsTakeTheirPriceAndATenDrawItsGuaranteedItem) {
    auto player = newPlayer();
    const auto before = snapshot(*player).base_info().assets();
    const auto one = draw(*player, kBronze, kBuyOne);
    ASSERT_EQ(one.ret(), pb::msg_ret::success);
    EXPECT_EQ(one.assets().coin(), before.coin() - 10000);
    EXPECT_EQ(entries(one), 1);
    const auto gold = draw(*player, kGold, kBuyOne);
    ASSERT_EQ(gold.ret(), pb::msg_ret::success);
    EXPECT_EQ(gold.assets().gold(), before.gold() - 280);
    const auto ten = draw(*player, kBronze, kBuyTen);
    ASSERT_EQ(ten.ret(), pb::msg_ret::success);
    EXPECT_EQ(ten.assets().coin(), before.coin() - 100000);
    EXPECT_EQ(entries(ten), 10);
    bool guaranteed = false;
    for (const auto& item : ten.must_items())
        guaranteed = guaranteed || item.base_id() == 40003;
    EXPECT_TRUE(guaranteed);
    // The first purchases are marked.
    const auto info = player->call<pb::boxdraw_icon_click_rsp>(pb::boxdraw_icon_click_req());
    EXPECT_EQ(info.bronze().state(), 1);
    EXPECT_EQ(info.gold().state(), 1);
    // A gold ten-draw at 2500 diamonds is more than the trader holds: refused, nothing taken.
    EXPECT_EQ(draw(*player, kGold, kBuyTen).ret(), pb::msg_ret::err_not_enough_gold);
    EXPECT_EQ(snapshot(*player).base_info().assets().gold(), before.gold() - 280);
}

TEST_F(ChestDrawServerTest, TheGuidedDrawGivesAHeroOnce) {
    auto player = newPlayer();
    const auto guided = draw(*player, kGuided, kGuideBuy);
    ASSERT_EQ(guided.ret(), pb::msg_ret::success);
    ASSERT_EQ(guided.heroes_items_size(), 1);
    ASSERT_EQ(guided.heroes_size(), 1);
    EXPECT_EQ(draw(*player, kGuided, kGuideBuy).ret(), pb::msg_ret::err_not_enough_num);
    EXPECT_EQ(player->call<pb::boxdraw_icon_click_rsp>(pb::boxdraw_icon_click_req()).new_people_status(), 1u);
}

// The veteran owns most heroes and holds 50000 diamonds.
class VeteranChestDrawTest : public ChestDrawServerTest {
protected:
    std::string role() const override { return "veteran"; }
};

TEST_F(VeteranChestDrawTest, AHeroDrawnAgainComesAsItsSoulStones) {
    auto player = newPlayer();
    pb::heroes_change_goods souls;
    std::vector<pb::item_info> stones;
    for (int n = 0; n < 20 && souls.num() == 0; ++n) {
        const auto ten = draw(*player, kGold, kBuyTen);
        ASSERT_EQ(ten.ret(), pb::msg_ret::success);
        if (ten.heroes_goods_size() > 0) {
            souls = ten.heroes_goods(0);
            stones.assign(ten.must_items().begin(), ten.must_items().end());
        }
    }
    ASSERT_GT(souls.num(), 0) << "no duplicate hero in 200 draws";
    // Named by the hero's item (a goods relation, 45000 and up), paid as that hero's soul stones.
    EXPECT_GE(souls.hero_id(), 45000);
    bool paid = false;
    for (const auto& stone : stones)
        paid = paid || (stone.base_id() == 44000 + (souls.hero_id() - 45000) && stone.quantity() >= souls.num());
    EXPECT_TRUE(paid);
}

}  // namespace
}  // namespace test
