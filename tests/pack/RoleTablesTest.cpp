// The role-side tables (feature unlocks, energy, VIP, quests and channels) packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableSources.h"
#include "tables/ziv_activate_data.pb.h"
#include "tables/ziv_buy_physical.pb.h"
#include "tables/ziv_channel_data.pb.h"
#include "tables/ziv_physical_data.pb.h"
#include "tables/ziv_task_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace {

using table_sources::packed;

// The two rows differ on purpose: the first leaves cond2 unset and the second fills both
// conditions, so an unset and a filled cell of one column are both read back.
TEST(TableRoundTrip, FeatureUnlocks) {
    const auto activate = packed<tbl::ziv_activate_data>();
    ASSERT_EQ(activate.activate_item_rows_size(), 2);
    const auto& arena = activate.activate_item_rows(0);
    EXPECT_EQ(arena.id(), 10004);
    EXPECT_EQ(arena.view_id(), 100004);
    // Conditions stay text, a name followed by its arguments after underscores: "teamlev_8" has
    // one, "dungeonpass_10105_1" has two. Nothing is taken apart while packing.
    EXPECT_EQ(arena.left_cond1(), "teamlev_8");
    // The has_ call is needed because the getter returns a default for an unset field.
    EXPECT_FALSE(arena.has_cond2());
    EXPECT_EQ(arena.forbid1(), "Unlocks at team Lv.%s");  // a format, kept as written
    EXPECT_EQ(arena.perpare_forbid(), "Arena at Lv.%s");
    EXPECT_EQ(arena.desc(), "Fight, climb, win");
    EXPECT_EQ(arena.icon(), "arena");
    EXPECT_EQ(activate.activate_item_rows(1).cond1(), "dungeonpass_10105_1");
    EXPECT_EQ(activate.activate_item_rows(1).cond2(), "teamlev_5");
}

TEST(TableRoundTrip, EnergyAndItsUnreadCopy) {
    const auto physical = packed<tbl::ziv_physical_data>();
    ASSERT_EQ(physical.lev_physical_limit_rows_size(), 2);
    EXPECT_EQ(physical.lev_physical_limit_rows(1).add_physical(), 6);
    EXPECT_EQ(physical.lev_physical_limit_rows(1).add_coin(), 1100);
    ASSERT_EQ(physical.loss_gold_rows_size(), 2);
    EXPECT_EQ(physical.loss_gold_rows(0).num(), 0);  // the day's first purchase
    // A 0 written in the source must be stored as a set field and not dropped as if the cell were
    // blank. The value check above cannot prove that, since an unset number also reads as 0.
    EXPECT_TRUE(physical.loss_gold_rows(0).has_num());
    EXPECT_EQ(physical.loss_gold_rows(1).diamon_coin(), 20);
    EXPECT_EQ(physical.coin_probability_rows(0).probability(), 3000);

    // The unread copy takes the same sheets and columns, and the same bytes.
    const auto copy = packed<tbl::ziv_buy_physical>();
    // The two messages are different C++ types, so they are compared in serialised form. The bytes
    // agree when field numbers, values and row order agree, so a column changed in one schema
    // alone would be caught here.
    EXPECT_EQ(copy.SerializeAsString(), physical.SerializeAsString());
}

TEST(TableRoundTrip, VipLevelsLinesAndGifts) {
    const auto vip = packed<tbl::ziv_vip_data>();
    ASSERT_EQ(vip.vip_privilege_rows_size(), 2);
    // This is the second row, at index 1. The row at index 0 has level 0, so the levels start at 0
    // and not at 1.
    const auto& one = vip.vip_privilege_rows(1);
    EXPECT_EQ(one.vip_exp(), 60);
    EXPECT_EQ(one.is_dungeon_sweep(), 1);
    EXPECT_EQ(one.is_arean_reset(), 1);
    EXPECT_EQ(one.gift_id(), 101);
    EXPECT_EQ(one.donate_coin(), 20000);
    EXPECT_EQ(vip.vip_privilege_rows(0).lev(), 0);
    // Braces, single quotes, commas and an equals sign all belong to this one cell. It is stored
    // as written, not parsed.
    EXPECT_EQ(vip.vip_view_rows(0).privilege_content(), "{txt = 'Sweep three times at once'},{img = 'vip_icon.png'}");
    ASSERT_EQ(vip.vip_gift_rows_size(), 2);
    EXPECT_EQ(vip.vip_gift_rows(1).base_id(), 47000);
}

// Main, branch, daily and client quests sit in separate row lists with fields of the same names,
// so each list is read at least once.
TEST(TableRoundTrip, QuestsOfEverySheetAndTheirAwards) {
    const auto tasks = packed<tbl::ziv_task_data>();
    ASSERT_EQ(tasks.main_task_rows_size(), 1);
    // Two parameters share one text cell, joined by a comma.
    EXPECT_EQ(tasks.main_task_rows(0).link_ext_params(), "10101,1");
    EXPECT_EQ(tasks.main_task_rows(0).task_icon_id(), 3);
    EXPECT_EQ(tasks.branch_task_rows(0).link_win(), 2);
    EXPECT_EQ(tasks.daily_task_rows(0).task_type(), 4);
    // Passes for an empty text and for an unset field alike, as the getter gives the same result
    // for both.
    EXPECT_EQ(tasks.daily_task_rows(0).link_ext_params(), "");
    EXPECT_EQ(tasks.client_task_rows(0).id(), 30011);
    EXPECT_EQ(tasks.client_task_rows(0).task_type(), 0);
    // Awards are rows of their own in the same message and not nested in the quests.
    ASSERT_EQ(tasks.task_awards_rows_size(), 2);
    EXPECT_EQ(tasks.task_awards_rows(0).quantity(), 500);
    EXPECT_EQ(tasks.task_awards_rows(1).item_base_id(), 40011);
}

TEST(TableRoundTrip, ChannelsOfTheFourGroups) {
    const auto channels = packed<tbl::ziv_channel_data>();
    // Each channel group is a separate row list. The slashes and colons of an address must come
    // through the CSV unchanged.
    EXPECT_EQ(channels.android_channel_rows(0).wasteage_addr(), "http://127.0.0.1:1/s");
    EXPECT_EQ(channels.android_channel_rows(0).is_cn(), 1);
    EXPECT_EQ(channels.ios_channel_rows(0).channel_name(), "store");
    // This group's row leaves the address unset, while the Android row above has one.
    EXPECT_FALSE(channels.ios_breaking_channel_rows(0).has_wasteage_addr());
    EXPECT_EQ(channels.no_sdk_channel_rows(0).channel_id(), 1);
    EXPECT_EQ(channels.no_sdk_channel_rows(0).label(), "desktop");
}

}  // namespace
