// The reward-centre and holiday tables, and the files that nothing reads, packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableSources.h"
#include "tables/ziv_activitie_data.pb.h"
#include "tables/ziv_gm_cmd_data.pb.h"
#include "tables/ziv_holiday_data.pb.h"
#include "tables/ziv_mail_data.pb.h"
#include "tables/ziv_robot_data.pb.h"
#include "tables/ziv_signin_data.pb.h"
#include "tables/ziv_test_data.pb.h"

namespace {

using table_sources::packed;

// Each kind of reward has its own row list within one message, so a value that landed in the wrong
// sheet shows up as a missing or different row.
TEST(TableRoundTrip, RewardCentre) {
    const auto rewards = packed<tbl::ziv_activitie_data>();
    // The list is kept as one string: neither the comma nor the semicolon is split while packing,
    // so "40011;5,10002;1" reads back exactly as given.
    EXPECT_EQ(rewards.first_charge_reward_rows(0).base_id(), "40011;5,10002;1");
    EXPECT_EQ(rewards.first_charge_reward_rows(0).focus_base_id(), "10002");
    EXPECT_EQ(rewards.regist_reward_rows(0).base_id(), "40011;1");
    EXPECT_EQ(rewards.fund_reward_rows(0).gain_gold(), 300);
    EXPECT_EQ(rewards.fund_reward_rows(0).gain_coin(), 5000);
    // No focus id is set in this row, in contrast to the first-charge row above. The getter alone
    // would not tell an unset field from an empty one.
    EXPECT_FALSE(rewards.login_reward_rows(0).has_focus_base_id());
    EXPECT_EQ(rewards.lev_reward_rows(0).lev(), 20);
    EXPECT_EQ(rewards.lev_section_reward_rows(0).lev_max(), 19);
    EXPECT_EQ(rewards.arena_rank_reward_rows(0).rank_max(), 1);
    ASSERT_EQ(rewards.activity_view_rows_size(), 2);
    EXPECT_EQ(rewards.activity_view_rows(0).valid_time(), "1-10000");
    // The same text column holds two notations: "1-10000" in the first row, and two date-times
    // joined by an underscore here. Packing neither parses them nor brings them to one form.
    EXPECT_EQ(rewards.activity_view_rows(1).valid_time(), "2026-05-01 05:00:00_2026-05-08 05:00:00");
    EXPECT_EQ(rewards.activity_view_rows(1).view_sort(), 2);
    EXPECT_EQ(rewards.activity_cfg_rows(0).fund_vip(), 2);
    EXPECT_EQ(rewards.activity_cfg_rows(0).arena_deadline(), 3);
}

TEST(TableRoundTrip, HolidayEventsWithTheThreeSheetsTheReaderWalks) {
    // One lookup or more for each sheet used here, mixing ids, amounts and text, so that a column
    // shifted in one sheet is noticed even when the others are right.
    const auto holiday = packed<tbl::ziv_holiday_data>();
    EXPECT_EQ(holiday.festival_cfg_rows(0).f_id(), 10000);
    EXPECT_EQ(holiday.all_holiday_cfg_rows(0).act_id(), 50100);
    // The comma is part of the description and must not end the cell.
    EXPECT_EQ(holiday.all_holiday_cfg_rows(0).desc(), "Spend diamonds, win prizes");
    EXPECT_EQ(holiday.all_holiday_cfg_rows(0).res_icon(), "spend");
    EXPECT_EQ(holiday.charge_total_cfg_rows(0).charge(), 60);
    EXPECT_EQ(holiday.enchant_cfg_rows(0).enchant_lev(), 5);
    // Commas and semicolons stay inside a single text field, while exchange_num from the same row
    // is read as a number.
    EXPECT_EQ(holiday.exchange_cfg_rows(0).cost(), "46001;10,40011;1");
    EXPECT_EQ(holiday.exchange_cfg_rows(0).exchange_num(), 5);
    EXPECT_EQ(holiday.first_charge_cfg_rows(0).reward(), "40011;3");
    EXPECT_EQ(holiday.view_cfg_rows(0).sort_id(), 2);
    EXPECT_EQ(holiday.view_cfg_rows(0).act_id(), 59996);
    // The accessor is generated from the field's name, so its spelling has to follow the table's
    // schema exactly.
    EXPECT_EQ(holiday.holiday_limit_physical_cfg_rows(0).addition_phyiscal(), 30);
    EXPECT_EQ(holiday.loss_gold_cfg_rows(0).loss_gold(), 500);
    EXPECT_EQ(holiday.loss_gold_cfg_rows(0).focus_base_id(), "40011");
    EXPECT_EQ(holiday.for_charge_cfg_rows(0).charge(), 300);
    EXPECT_EQ(holiday.for_charge_cfg_rows(0).desc(), "Every 300");
    EXPECT_EQ(holiday.gem_upgrade_cfg_rows(0).gem_id(), 20301);
    EXPECT_EQ(holiday.gem_upgrade_cfg_rows(0).reward(), "40011;2");
}

TEST(TableRoundTrip, FilesThatNothingReads) {
    const auto test = packed<tbl::ziv_test_data>();
    EXPECT_EQ(test.test_one_rows(0).drop(), 1);
    EXPECT_EQ(test.test_one_rows(0).num(), 3);
    EXPECT_EQ(test.test_two_rows(0).itemid(), 47000);

    // The files whose sheets have no columns pack, like any table without sources, to a file without rows.
    EXPECT_EQ(packed<tbl::ziv_signin_data>().ByteSizeLong(), 0u);
    // A protobuf message with nothing set takes zero bytes. Checking the size therefore covers
    // every sheet of the table at once, without naming the row lists.
    EXPECT_EQ(packed<tbl::ziv_robot_data>().ByteSizeLong(), 0u);
    EXPECT_EQ(packed<tbl::ziv_gm_cmd_data>().ByteSizeLong(), 0u);
    EXPECT_EQ(packed<tbl::ziv_mail_data>().ByteSizeLong(), 0u);
}

}  // namespace
