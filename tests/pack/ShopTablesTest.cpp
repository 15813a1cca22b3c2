// The shop, chest-draw and diamond-store tables packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "tables/ziv_boxdraw_data.pb.h"
#include "tables/ziv_pay_data.pb.h"
#include "tables/ziv_shop_data.pb.h"

namespace {

using ShopTablesTest = TableFixture;

TEST_F(ShopTablesTest, ShopsBlackMarketAndLimitedOffers) {
    const char* exchange =
        "id,item_base_id,name,price,currency,limit_min,limit_max,buy_num_limit\n7,40011,Tonic,30,3,1,99,5\n";
    const auto shop = packed<tbl::ziv_shop_data>({
        {"normal_goods",
         "id,item_base_id,sort_priority,name,currency,price,buy_num,limit,buy_num_limit\n"
         "1,40011,1,Tonic,1,200,1,\"{1, 99}\",0\n"},
        {"climbing_goods", exchange},
        {"glory_goods", "id,currency,limit_min,limit_max\n8,4,0,0\n"},
        {"arena_goods", "id,name,currency\n9,Banner,5\n"},
        {"sky_battle_goods", "col_1,col_9\nx,y\n"},
        {"quota_goods", "col_17\n3\n"},
        {"mysticism_refresh_loss", "count,cost_gold\n1,20\n2,50\n"},
        {"mysticism_goods", "id,base_id,name,price,num,currency,limit_lev\n31,46001,Shard,80,5,2,10;99\n"},
        {"open_panic_buy",
         "id,base_id,name,price,total_num,person_limit,currency,open_day,end_day\n1,47000,Coupon,10,500,2,2,1,7\n"},
        {"holiday_panic_buy",
         "id,base_id,name,price,buy_limit_num,currency,total_num,start_time,end_time\n"
         "2,40011,Feast,5,3,2,0,2026-05-01 05:00:00,2026/05/08\n"},
    });
    ASSERT_EQ(shop.normal_goods_rows_size(), 1);
    EXPECT_EQ(shop.normal_goods_rows(0).limit(), "{1, 99}");
    EXPECT_EQ(shop.normal_goods_rows(0).buy_num_limit(), 0);
    EXPECT_EQ(shop.climbing_goods_rows(0).limit_max(), 99);
    EXPECT_EQ(shop.climbing_goods_rows(0).buy_num_limit(), 5);
    EXPECT_EQ(shop.glory_goods_rows(0).currency(), 4);
    EXPECT_EQ(shop.arena_goods_rows(0).name(), "Banner");
    EXPECT_EQ(shop.sky_battle_goods_rows(0).col_9(), "y");
    EXPECT_EQ(shop.quota_goods_rows(0).col_17(), "3");
    EXPECT_EQ(shop.mysticism_max_create_rows_size(), 0);
    EXPECT_EQ(shop.mysticism_refresh_loss_rows(0).count(), 1);
    EXPECT_EQ(shop.mysticism_refresh_loss_rows(1).cost_gold(), 50);
    EXPECT_EQ(shop.mysticism_goods_rows(0).limit_lev(), "10;99");
    EXPECT_EQ(shop.mysticism_goods_rows(0).num(), 5);
    EXPECT_EQ(shop.open_panic_buy_rows(0).total_num(), 500);
    EXPECT_EQ(shop.open_panic_buy_rows(0).end_day(), 7);
    EXPECT_EQ(shop.holiday_panic_buy_rows(0).start_time(), "2026-05-01 05:00:00");
    EXPECT_EQ(shop.holiday_panic_buy_rows(0).end_time(), "2026/05/08");
    EXPECT_EQ(shop.holiday_panic_buy_rows(0).buy_limit_num(), 3);
}

TEST_F(ShopTablesTest, ChestDraws) {
    const auto draws = packed<tbl::ziv_boxdraw_data>({
        {"reward_type",
         "id,box_type,type,loss_type,loss_coin,loss_gold,high_value,min,max,nnoe\n"
         "11,1,1,1,10000,0,0,1,1,bronze once\n"
         "22,2,3,2,0,2800,1,10,10,\n"},
        {"treasure_reward", "col_1,col_4\n1,4\n"},
        {"have_hero_id", "base_id,goods_id\n10002,7\n"},
        {"view_box", "sort,box_id,rewards\n1,11,\"44000,44001,40011\"\n5,22,\n"},
    });
    ASSERT_EQ(draws.reward_type_rows_size(), 2);
    EXPECT_EQ(draws.reward_type_rows(0).loss_coin(), 10000);
    EXPECT_EQ(draws.reward_type_rows(0).nnoe(), "bronze once");
    EXPECT_EQ(draws.reward_type_rows(1).loss_gold(), 2800);
    EXPECT_EQ(draws.reward_type_rows(1).max(), 10);
    EXPECT_EQ(draws.treasure_reward_rows(0).col_4(), "4");
    EXPECT_EQ(draws.have_hero_id_rows(0).base_id(), 10002);
    ASSERT_EQ(draws.view_box_rows_size(), 2);
    EXPECT_EQ(draws.view_box_rows(0).rewards(), "44000,44001,40011");
    EXPECT_EQ(draws.view_box_rows(1).sort(), 5);
    EXPECT_EQ(draws.end_rewrad_rows_size(), 0);
}

TEST_F(ShopTablesTest, DiamondStore) {
    const auto pay = packed<tbl::ziv_pay_data>({
        {"pay_info",
         "channel_id,money_unit,goods_id,icon_id,display_prior_lv,goods_type,goods_name,pay_money,add_diamond,"
         "is_recommend,ext_desc\n"
         "1,USD,0060,1,9,10,Month card,650,300,1,\"{txt = 'Daily diamonds, 30 days'}\"\n"
         "1,USD,gem.small,2,1,1,Pouch,99,60,0,\n"},
    });
    ASSERT_EQ(pay.pay_info_rows_size(), 2);
    const auto& card = pay.pay_info_rows(0);
    EXPECT_EQ(card.goods_id(), "0060");  // a text column: the reader makes the number's plain text
    EXPECT_EQ(card.goods_type(), 10);
    EXPECT_EQ(card.pay_money(), 650);
    EXPECT_EQ(card.ext_desc(), "{txt = 'Daily diamonds, 30 days'}");
    EXPECT_EQ(pay.pay_info_rows(1).goods_id(), "gem.small");
    EXPECT_FALSE(pay.pay_info_rows(1).has_ext_desc());
}

}  // namespace
