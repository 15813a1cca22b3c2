// The arena, Sky Altar, sky war and guild tables packed from CSV and read back.

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "tables/ziv_arena_data.pb.h"
#include "tables/ziv_glory_data.pb.h"
#include "tables/ziv_guild_data.pb.h"
#include "tables/ziv_sky_battle_data.pb.h"

namespace {

using ArenaGuildTablesTest = TableFixture;

TEST_F(ArenaGuildTablesTest, ArenaDailyRewards) {
    const auto arena = packed<tbl::ziv_arena_data>({
        {"day_reward", "rank_from,rank_to,diamond,arena_point,coin,items\n1,1,200,100,50000,\"40011;2,47000;1\"\n"},
    });
    ASSERT_EQ(arena.day_reward_rows_size(), 1);
    EXPECT_EQ(arena.day_reward_rows(0).arena_point(), 100);
    EXPECT_EQ(arena.day_reward_rows(0).coin(), 50000);
    EXPECT_EQ(arena.day_reward_rows(0).items(), "40011;2,47000;1");
    EXPECT_EQ(arena.single_reward_rows_size(), 0);
}

TEST_F(ArenaGuildTablesTest, SkyAltarStations) {
    const auto glory = packed<tbl::ziv_glory_data>({
        {"glory_reward", "id,lev,coin,integral,base_id\n1,10,3000,40,\n1,10,3500,45,40011\n"},
        {"matching_rules", "glory_id,customs_pass,fc_float_min,fc_float_max\n22001,1,90,110\n"},
    });
    ASSERT_EQ(glory.glory_reward_rows_size(), 2);  // both rows are kept; the reader lets the later one hold
    EXPECT_EQ(glory.glory_reward_rows(0).base_id(), 0);
    EXPECT_EQ(glory.glory_reward_rows(1).integral(), 45);
    EXPECT_EQ(glory.matching_rules_rows(0).glory_id(), 22001);
    EXPECT_EQ(glory.matching_rules_rows(0).customs_pass(), 1);
}

TEST_F(ArenaGuildTablesTest, SkyWarDivisionsAndRewards) {
    const auto sky = packed<tbl::ziv_sky_battle_data>({
        {"sess_period", "sess,day,rewards\n3,7,\"40011,5;1001,1\"\n4,7,\n"},
        {"section_reward",
         "section,name,section_group,section_level,score,day_gold,day_point,week_gold,week_point\n"
         "1,Bronze III,1,3,0,100,10,700,70\n"},
        {"sess_reward", "section,rewards\n1,\"40011,1\"\n"},
    });
    EXPECT_EQ(sky.sess_period_rows(0).rewards(), "40011,5;1001,1");
    EXPECT_FALSE(sky.sess_period_rows(1).has_rewards());
    EXPECT_EQ(sky.section_reward_rows(0).name(), "Bronze III");
    EXPECT_EQ(sky.section_reward_rows(0).section_level(), 3);
    EXPECT_EQ(sky.section_reward_rows(0).week_point(), 70);
    EXPECT_EQ(sky.sess_reward_rows(0).rewards(), "40011,1");
    EXPECT_EQ(
        sky.combat_reward_rows_size() + sky.holiday_combat_reward_rows_size() + sky.section_holiday_reward_rows_size(),
        0);
}

TEST_F(ArenaGuildTablesTest, GuildRules) {
    const auto guild = packed<tbl::ziv_guild_data>({
        {"config_data", "worship_type,cost,physical\n0,0,5\n2,20,30\n"},
        {"guild_icon", "id,res_id,bg_id\n1,guild_icon_1,bg_1\n"},
        {"lev_add_loss", "lev,coin\n2,1000\n"},
        {"mail_loss", "cout,cost\n1,0\n2,10\n"},
        {"guild_lev_update", "lev,people,today_limit_donate\n1,20,50000\n"},
        {"contribute_loss", "init_donate,coin_add,donate_me_add,donate_guild_add\n1000,500,1,2\n"},
        {"contribute_gold_loss", "cout,cost,donate\n1,10,20\n"},
        {"quick_join", "guild_type,lev\n1,0\n2,20\n"},
        {"guild_pas_skill",
         "id,name,lev,hero_lev,cost_gold,hp,atk,tought,script_id,script_args,desc,guild_lev,levup_donate_cost,"
         "learn_donate_cost\n"
         "10,Iron Wall,1,10,5000,120,0,3,20003,\"{10, 40}\",More hit points,2,300,50\n"},
        {"guild_drop_boss",
         "base_id,reward_list,cost_donate,lev,boss_scale,boss_pos,battle_id,boss_img\n"
         "30001,\"10001,10002\",500,2,1,\"320,200\",24001,troll\n"},
        {"guild_auction", "base_id,low_bid,pass_left\n10001,50,2\n"},
        {"guild_signup_loss", "cost_type,cost\n1,5000\n2,3\n"},
        {"guild_cheer",
         "step_num,cheer_num,protection_limit,defence_limit,hp_addition,power_limit,act_addition\n1,0,2,2,5,2,5\n"},
        {"guild_combat_reward",
         "reward_flag,members_rank_reward_1,members_rank_reward_2,members_rank_reward_3,members_rank_reward_4_5,"
         "members_rank_reward_6_10\n1,\"40011;5,47000;2\",40011;4,40011;3,40011;2,40011;1\n"},
        {"guild_battle_cold", "combat_num,cd_time\n1,600\n"},
    });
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
    EXPECT_EQ(skill.tought(), "3");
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
    EXPECT_EQ(guild.guild_combat_reward_rows(0).members_rank_reward_1(), "40011;5,47000;2");
    EXPECT_EQ(guild.guild_combat_reward_rows(0).members_rank_reward_6_10(), "40011;1");
    EXPECT_EQ(guild.guild_battle_cold_rows(0).cd_time(), 600);
}

}  // namespace
