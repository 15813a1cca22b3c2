// The reward-centre and holiday tables, and the files that nothing reads, packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "tables/ziv_activitie_data.pb.h"
#include "tables/ziv_gm_cmd_data.pb.h"
#include "tables/ziv_holiday_data.pb.h"
#include "tables/ziv_mail_data.pb.h"
#include "tables/ziv_robot_data.pb.h"
#include "tables/ziv_signin_data.pb.h"
#include "tables/ziv_test_data.pb.h"

namespace {

using RewardTablesTest = TableFixture;

TEST_F(RewardTablesTest, RewardCentre) {
    const auto rewards = packed<tbl::ziv_activitie_data>({
        {"first_charge_reward", "id,base_id,focus_base_id\n1,\"40011;5,10002;1\",10002\n"},
        {"regist_reward", "id,base_id\n1,40011;1\n"},
        {"fund_reward", "lev,gain_gold,gain_coin\n10,300,5000\n"},
        {"login_reward", "day,base_id,focus_base_id\n1,47000;1,\n"},
        {"lev_reward", "lev,base_id\n20,40011;3\n"},
        {"lev_section_reward", "id,lev_min,lev_max,base_id,focus_base_id\n1,10,19,40011;2,40011\n"},
        {"arena_rank_reward", "id,rank_min,rank_max,base_id\n1,1,1,40011;9\n"},
        {"activity_view",
         "id,title,desc,valid_time,res_icon,view_sort\n"
         "9,Fund,Buy once and collect,1-10000,reward_fund,3\n"
         "5,Level rush,,2026-05-01 05:00:00_2026-05-08 05:00:00,reward_rush,2\n"},
        {"activity_cfg", "fund_cost,fund_vip,fund_deadline,levup_deadline,arena_deadline\n1000,2,7,7,3\n"},
    });
    EXPECT_EQ(rewards.first_charge_reward_rows(0).base_id(), "40011;5,10002;1");
    EXPECT_EQ(rewards.first_charge_reward_rows(0).focus_base_id(), "10002");
    EXPECT_EQ(rewards.regist_reward_rows(0).base_id(), "40011;1");
    EXPECT_EQ(rewards.fund_reward_rows(0).gain_gold(), 300);
    EXPECT_EQ(rewards.fund_reward_rows(0).gain_coin(), 5000);
    EXPECT_FALSE(rewards.login_reward_rows(0).has_focus_base_id());
    EXPECT_EQ(rewards.lev_reward_rows(0).lev(), 20);
    EXPECT_EQ(rewards.lev_section_reward_rows(0).lev_max(), 19);
    EXPECT_EQ(rewards.arena_rank_reward_rows(0).rank_max(), 1);
    ASSERT_EQ(rewards.activity_view_rows_size(), 2);
    EXPECT_EQ(rewards.activity_view_rows(0).valid_time(), "1-10000");
    EXPECT_EQ(rewards.activity_view_rows(1).valid_time(), "2026-05-01 05:00:00_2026-05-08 05:00:00");
    EXPECT_EQ(rewards.activity_view_rows(1).view_sort(), 2);
    EXPECT_EQ(rewards.activity_cfg_rows(0).fund_vip(), 2);
    EXPECT_EQ(rewards.activity_cfg_rows(0).arena_deadline(), 3);
}

TEST_F(RewardTablesTest, HolidayEventsWithTheThreeSheetsTheReaderWalks) {
    const auto holiday = packed<tbl::ziv_holiday_data>({
        {"festival_cfg",
         "f_id,title,icon_res,start_time,end_time\n10000,May,may,2026-05-01 05:00:00,2026-05-08 05:00:00\n"},
        {"all_holiday_cfg",
         "festival_id,act_id,view_sort,title,desc,start_time,end_time,res_icon\n"
         "10000,50100,1,Spend and win,\"Spend diamonds, win prizes\",2026-05-01 05:00:00,2026-05-08 05:00:00,spend\n"},
        {"charge_total_cfg", "charge,title,reward,focus_base_id\n60,First pouch,40011;1,\n"},
        {"enchant_cfg", "enchant_lev,title,reward\n5,Bright edge,40011;2\n"},
        {"exchange_cfg",
         "base_id,title,cost,focus_base_id,reward,exchange_num\n1,Trade,\"46001;10,40011;1\",46001,47000;1,5\n"},
        {"first_charge_cfg", "base_id,title,reward\n1,Welcome,40011;3\n"},
        {"view_cfg", "main_id,desc,sort_id,reward,focus_base_id,act_id\n1,Double tower,2,40011;1,,59996\n"},
        {"holiday_limit_physical_cfg", "id,addition_phyiscal\n1,30\n"},
        {"loss_gold_cfg", "loss_gold,desc,reward,focus_base_id\n500,Spend 500,40011;5,40011\n"},
        {"for_charge_cfg", "charge,desc,reward\n300,Every 300,47000;1\n"},
        {"gem_upgrade_cfg", "gem_id,desc,reward\n20301,Ruby to level 5,40011;2\n"},
    });
    EXPECT_EQ(holiday.festival_cfg_rows(0).f_id(), 10000);
    EXPECT_EQ(holiday.all_holiday_cfg_rows(0).act_id(), 50100);
    EXPECT_EQ(holiday.all_holiday_cfg_rows(0).desc(), "Spend diamonds, win prizes");
    EXPECT_EQ(holiday.all_holiday_cfg_rows(0).res_icon(), "spend");
    EXPECT_EQ(holiday.charge_total_cfg_rows(0).charge(), 60);
    EXPECT_EQ(holiday.enchant_cfg_rows(0).enchant_lev(), 5);
    EXPECT_EQ(holiday.exchange_cfg_rows(0).cost(), "46001;10,40011;1");
    EXPECT_EQ(holiday.exchange_cfg_rows(0).exchange_num(), 5);
    EXPECT_EQ(holiday.first_charge_cfg_rows(0).reward(), "40011;3");
    EXPECT_EQ(holiday.view_cfg_rows(0).sort_id(), 2);
    EXPECT_EQ(holiday.view_cfg_rows(0).act_id(), 59996);
    EXPECT_EQ(holiday.holiday_limit_physical_cfg_rows(0).addition_phyiscal(), 30);
    EXPECT_EQ(holiday.loss_gold_cfg_rows(0).loss_gold(), 500);
    EXPECT_EQ(holiday.loss_gold_cfg_rows(0).focus_base_id(), "40011");
    EXPECT_EQ(holiday.for_charge_cfg_rows(0).charge(), 300);
    EXPECT_EQ(holiday.for_charge_cfg_rows(0).desc(), "Every 300");
    EXPECT_EQ(holiday.gem_upgrade_cfg_rows(0).gem_id(), 20301);
    EXPECT_EQ(holiday.gem_upgrade_cfg_rows(0).reward(), "40011;2");
}

TEST_F(RewardTablesTest, FilesThatNothingReads) {
    const auto test = packed<tbl::ziv_test_data>({
        {"test_one", "itemid,name,drop,limit_type,num\n40011,Tonic,1,2,3\n"},
        {"test_two", "itemid\n47000\n"},
    });
    EXPECT_EQ(test.test_one_rows(0).drop(), 1);
    EXPECT_EQ(test.test_one_rows(0).num(), 3);
    EXPECT_EQ(test.test_two_rows(0).itemid(), 47000);

    // The files whose sheets have no columns pack, like any table without sources, to a file without rows.
    EXPECT_EQ(packed<tbl::ziv_signin_data>({}).ByteSizeLong(), 0u);
    EXPECT_EQ(packed<tbl::ziv_robot_data>({}).ByteSizeLong(), 0u);
    EXPECT_EQ(packed<tbl::ziv_gm_cmd_data>({}).ByteSizeLong(), 0u);
    EXPECT_EQ(packed<tbl::ziv_mail_data>({}).ByteSizeLong(), 0u);

    // The mail file has no sheet to write.
    write("tables/mail_data/mail.csv", "id\n1\n");
    EXPECT_THROW(pack::packTable(*tbl::ziv_mail_data::descriptor(), context.source / "tables/mail_data"),
                 pack::PackError);
}

}  // namespace
