// The shop, chest-draw and diamond-store tables packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableSources.h"
#include "tables/ziv_boxdraw_data.pb.h"
#include "tables/ziv_pay_data.pb.h"
#include "tables/ziv_shop_data.pb.h"

namespace {

using table_sources::packed;

// The shops differ in how they hold the same kind of limit, so each list is read through its own
// fields and a value cannot be carried over from one shop to another.
TEST(TableRoundTrip, ShopsBlackMarketAndLimitedOffers) {
    const auto shop = packed<tbl::ziv_shop_data>();
    ASSERT_EQ(shop.normal_goods_rows_size(), 1);
    // Here the limit is one text cell with braces and a comma inside, while the climbing shop
    // below has limit_max as a number.
    EXPECT_EQ(shop.normal_goods_rows(0).limit(), "{1, 99}");
    EXPECT_EQ(shop.normal_goods_rows(0).buy_num_limit(), 0);
    EXPECT_EQ(shop.climbing_goods_rows(0).limit_max(), 99);
    EXPECT_EQ(shop.climbing_goods_rows(0).buy_num_limit(), 5);
    EXPECT_EQ(shop.glory_goods_rows(0).currency(), 4);
    EXPECT_EQ(shop.arena_goods_rows(0).name(), "Banner");
    EXPECT_EQ(shop.sky_battle_goods_rows(0).col_9(), "y");
    EXPECT_EQ(shop.quota_goods_rows(0).col_17(), "3");
    // A sheet may end up with no rows without disturbing the sheets around it.
    EXPECT_EQ(shop.mysticism_max_create_rows_size(), 0);
    EXPECT_EQ(shop.mysticism_refresh_loss_rows(0).count(), 1);
    EXPECT_EQ(shop.mysticism_refresh_loss_rows(1).cost_gold(), 50);
    // The semicolon stays in the text; the level range is not split into two numbers.
    EXPECT_EQ(shop.mysticism_goods_rows(0).limit_lev(), "10;99");
    EXPECT_EQ(shop.mysticism_goods_rows(0).num(), 5);
    EXPECT_EQ(shop.open_panic_buy_rows(0).total_num(), 500);
    EXPECT_EQ(shop.open_panic_buy_rows(0).end_day(), 7);
    EXPECT_EQ(shop.holiday_panic_buy_rows(0).start_time(), "2026-05-01 05:00:00");
    // The start uses hyphens and a time, the end uses slashes and no time. Both are text, so
    // neither notation is checked or changed while packing.
    EXPECT_EQ(shop.holiday_panic_buy_rows(0).end_time(), "2026/05/08");
    EXPECT_EQ(shop.holiday_panic_buy_rows(0).buy_limit_num(), 3);
}

// Covers row lists with data and one that stays empty. Field names such as nnoe come from the
// schema and have to be spelt as they are there.
TEST(TableRoundTrip, ChestDraws) {
    const auto draws = packed<tbl::ziv_boxdraw_data>();
    ASSERT_EQ(draws.reward_type_rows_size(), 2);
    EXPECT_EQ(draws.reward_type_rows(0).loss_coin(), 10000);
    EXPECT_EQ(draws.reward_type_rows(0).nnoe(), "bronze once");
    EXPECT_EQ(draws.reward_type_rows(1).loss_gold(), 2800);
    EXPECT_EQ(draws.reward_type_rows(1).max(), 10);
    EXPECT_EQ(draws.treasure_reward_rows(0).col_4(), "4");
    EXPECT_EQ(draws.have_hero_id_rows(0).base_id(), 10002);
    ASSERT_EQ(draws.view_box_rows_size(), 2);
    // Three ids in one text cell: the commas must not split it, or sort and the other columns
    // would shift.
    EXPECT_EQ(draws.view_box_rows(0).rewards(), "44000,44001,40011");
    EXPECT_EQ(draws.view_box_rows(1).sort(), 5);
    EXPECT_EQ(draws.end_rewrad_rows_size(), 0);
}

TEST(TableRoundTrip, DiamondStore) {
    const auto pay = packed<tbl::ziv_pay_data>();
    ASSERT_EQ(pay.pay_info_rows_size(), 2);
    const auto& card = pay.pay_info_rows(0);
    // Stored as a number this would come back as 60, without its leading zeros, and would no
    // longer match the id.
    EXPECT_EQ(card.goods_id(), "0060");  // a text column: the reader makes the number's plain text
    EXPECT_EQ(card.goods_type(), 10);
    EXPECT_EQ(card.pay_money(), 650);
    EXPECT_EQ(card.ext_desc(), "{txt = 'Daily diamonds, 30 days'}");
    // The same column also holds ids that are not numeric at all.
    EXPECT_EQ(pay.pay_info_rows(1).goods_id(), "gem.small");
    // The first row sets this field and the second does not; has_ shows the difference that the
    // getter would hide.
    EXPECT_FALSE(pay.pay_info_rows(1).has_ext_desc());
}

}  // namespace
