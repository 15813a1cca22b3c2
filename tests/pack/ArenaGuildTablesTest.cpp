// The arena, Sky Altar, sky war and guild tables packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableSources.h"
#include "tables/ziv_arena_data.pb.h"
#include "tables/ziv_glory_data.pb.h"
#include "tables/ziv_guild_data.pb.h"
#include "tables/ziv_sky_battle_data.pb.h"

namespace {

using table_sources::packed;

// The row count is asserted first because reading row 0 of an empty list is not valid. The item
// list comes back as raw text, with commas between entries and semicolons inside them; splitting
// it is left to the reader.
TEST(TableRoundTrip, ArenaDailyRewards) {
    const auto arena = packed<tbl::ziv_arena_data>();
    ASSERT_EQ(arena.day_reward_rows_size(), 1);
    EXPECT_EQ(arena.day_reward_rows(0).arena_point(), 100);
    EXPECT_EQ(arena.day_reward_rows(0).coin(), 50000);
    EXPECT_EQ(arena.day_reward_rows(0).items(), "40011;2,47000;1");
    EXPECT_EQ(arena.single_reward_rows_size(), 0);
}

TEST(TableRoundTrip, SkyAltarStations) {
    const auto glory = packed<tbl::ziv_glory_data>();
    ASSERT_EQ(glory.glory_reward_rows_size(), 2);  // both rows are kept; the reader lets the later one hold
    EXPECT_EQ(glory.glory_reward_rows(0).base_id(), 0);
    EXPECT_EQ(glory.glory_reward_rows(1).integral(), 45);
    EXPECT_EQ(glory.matching_rules_rows(0).glory_id(), 22001);
    EXPECT_EQ(glory.matching_rules_rows(0).customs_pass(), 1);
}

TEST(TableRoundTrip, SkyWarDivisionsAndRewards) {
    const auto sky = packed<tbl::ziv_sky_battle_data>();
    // The separators are the other way round from the arena's: semicolons part the entries and
    // commas sit inside them, so "40011,5;1001,1" is the two entries "40011,5" and "1001,1".
    EXPECT_EQ(sky.sess_period_rows(0).rewards(), "40011,5;1001,1");
    // Presence is asked because comparing the text could not tell an unset field from one set to
    // empty.
    EXPECT_FALSE(sky.sess_period_rows(1).has_rewards());
    EXPECT_EQ(sky.section_reward_rows(0).name(), "Bronze III");
    EXPECT_EQ(sky.section_reward_rows(0).section_level(), 3);
    EXPECT_EQ(sky.section_reward_rows(0).week_point(), 70);
    EXPECT_EQ(sky.sess_reward_rows(0).rewards(), "40011,1");
    // Sizes are never negative, so a sum of 0 proves all three lists empty, though a failure does
    // not tell which one has rows.
    EXPECT_EQ(
        sky.combat_reward_rows_size() + sky.holiday_combat_reward_rows_size() + sky.section_holiday_reward_rows_size(),
        0);
}

TEST(TableRoundTrip, GuildRules) {
    const auto guild = packed<tbl::ziv_guild_data>();
    EXPECT_EQ(guild.config_data_rows(1).worship_type(), 2);
    EXPECT_EQ(guild.config_data_rows(1).physical(), 30);
    EXPECT_EQ(guild.guild_icon_rows(0).res_id(), "guild_icon_1");
    EXPECT_EQ(guild.lev_add_loss_rows(0).coin(), 1000);
    EXPECT_EQ(guild.mail_loss_rows(1).cout(), 2);
    EXPECT_EQ(guild.guild_lev_update_rows(0).today_limit_donate(), 50000);
    EXPECT_EQ(guild.contribute_loss_rows(0).donate_guild_add(), 2);
    EXPECT_EQ(guild.contribute_gold_loss_rows(0).donate(), 20);
    EXPECT_EQ(guild.quick_join_rows(1).lev(), 20);
    const auto& skill = guild.guild_pas_skill_rows(0);
    EXPECT_EQ(skill.id(), "10");  // the skill sheet's numbers are texts
    EXPECT_EQ(skill.hp(), "120");
    // The accessor's spelling comes from the table's schema, so it can change only together with
    // the schema.
    EXPECT_EQ(skill.tought(), "3");
    // The comma and the space inside the braces must survive the CSV step as part of one cell.
    EXPECT_EQ(skill.script_args(), "{10, 40}");
    EXPECT_EQ(skill.learn_donate_cost(), "50");
    EXPECT_FALSE(skill.has_anti_sleep());
    const auto& boss = guild.guild_drop_boss_rows(0);
    EXPECT_EQ(boss.reward_list(), "10001,10002");
    EXPECT_EQ(boss.boss_pos(), "320,200");
    EXPECT_EQ(boss.battle_id(), 24001);
    EXPECT_EQ(boss.boss_img(), "troll");
    EXPECT_EQ(guild.guild_auction_rows(0).pass_left(), 2);
    EXPECT_EQ(guild.guild_signup_loss_rows(1).cost(), 3);
    EXPECT_EQ(guild.guild_cheer_rows(0).act_addition(), 5);
    // The two rank columns hold different texts, so a mix-up between them would fail here.
    EXPECT_EQ(guild.guild_combat_reward_rows(0).members_rank_reward_1(), "40011;5,47000;2");
    EXPECT_EQ(guild.guild_combat_reward_rows(0).members_rank_reward_6_10(), "40011;1");
    EXPECT_EQ(guild.guild_battle_cold_rows(0).cd_time(), 600);
}

}  // namespace
