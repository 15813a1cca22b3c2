// The effect, sound and sensitive-word tables, and the town, naming, tip and zone tables, packed from CSV and read
// back.

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "tables/ziv_effect_data.pb.h"
#include "tables/ziv_keyword_data.pb.h"
#include "tables/ziv_main_scene_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"
#include "tables/ziv_sound_data.pb.h"
#include "tables/ziv_tip_data.pb.h"
#include "tables/ziv_zone_data.pb.h"

namespace {

using PresentationTablesTest = TableFixture;

TEST_F(PresentationTablesTest, EffectsModelsAndFlights) {
    const auto effects = packed<tbl::ziv_effect_data>({
        {"effect",
         "id,file_name,type,play_times,duration,fly_speed,need_flip\n"
         "1001,knight,3,0,0,0,0\n2001,slash,1,1,0,0,1\n3001,sparkle,2,0,800,,\n"},
        {"animation_data",
         "id,enter_frame,default_fly_effect,body_height,fly_target_pos,buff_pos,skill_halo_offset\n"
         "1001,\"0,24\",2001,140,,,\"0,40\"\n"},
        {"effect_relate", "id,hierarchy,fly_direct_type,fly_start_pos,fly_target_pos\n2001,2,1,\"60,80\",\"0,50\"\n"},
    });
    ASSERT_EQ(effects.effect_rows_size(), 3);
    EXPECT_EQ(effects.effect_rows(0).file_name(), "knight");
    EXPECT_EQ(effects.effect_rows(1).need_flip(), 1);
    EXPECT_EQ(effects.effect_rows(2).duration(), 800);
    EXPECT_EQ(effects.effect_rows(2).fly_speed(), 0);
    EXPECT_EQ(effects.animation_data_rows(0).enter_frame(), "0,24");
    EXPECT_EQ(effects.animation_data_rows(0).body_height(), 140);
    EXPECT_EQ(effects.animation_data_rows(0).skill_halo_offset(), "0,40");
    EXPECT_EQ(effects.effect_relate_rows(0).hierarchy(), 2);
    EXPECT_EQ(effects.effect_relate_rows(0).fly_start_pos(), "60,80");
    EXPECT_EQ(effects.effect_relate_rows(0).fly_target_pos(), "0,50");
}

TEST_F(PresentationTablesTest, SoundsAndSensitiveWords) {
    const auto sounds = packed<tbl::ziv_sound_data>({
        {"sound_res", "id,file_name,type,is_repeat\n10001,sound/tap,2,0\n10008,sound/town,1,1\n"},
    });
    ASSERT_EQ(sounds.sound_res_rows_size(), 2);
    EXPECT_EQ(sounds.sound_res_rows(0).file_name(), "sound/tap");
    EXPECT_EQ(sounds.sound_res_rows(1).type(), 1);
    EXPECT_EQ(sounds.sound_res_rows(1).is_repeat(), 1);

    const auto words = packed<tbl::ziv_keyword_data>({{"keyword_info", "word\nbadword\n\"a, b\"\n"}});
    ASSERT_EQ(words.keyword_info_rows_size(), 2);
    EXPECT_EQ(words.keyword_info_rows(1).word(), "a, b");
}

TEST_F(PresentationTablesTest, NamesTownTipsAndZones) {
    const auto names = packed<tbl::ziv_nickname_data>({
        {"random_name", "male_pre,female_pre,male_suf,female_suf\nBold,Fair,stone,rose\n,,,wind\n"},
    });
    ASSERT_EQ(names.random_name_rows_size(), 2);
    EXPECT_EQ(names.random_name_rows(0).male_suf(), "stone");
    EXPECT_FALSE(names.random_name_rows(1).has_male_pre());
    EXPECT_EQ(names.random_name_rows(1).female_suf(), "wind");

    const auto town = packed<tbl::ziv_main_scene_data>({
        {"scene_info", "name,icon_type,icon_effect\nforge,1,1\nfountain,2,2\n"},
    });
    EXPECT_EQ(town.scene_info_rows(0).name(), "forge");
    EXPECT_EQ(town.scene_info_rows(1).icon_type(), 2);
    EXPECT_EQ(town.scene_info_rows(1).icon_effect(), 2);

    const auto tips =
        packed<tbl::ziv_tip_data>({{"tech_tip", "content\n\"Chain five stones, and the last one glows.\"\n"}});
    EXPECT_EQ(tips.tech_tip_rows(0).content(), "Chain five stones, and the last one glows.");

    const auto zones = packed<tbl::ziv_zone_data>({{"zone_server", "zone_id,name\n1,Meadow\n"}});
    EXPECT_EQ(zones.zone_server_rows(0).zone_id(), 1);
    EXPECT_EQ(zones.zone_server_rows(0).name(), "Meadow");
}

}  // namespace
