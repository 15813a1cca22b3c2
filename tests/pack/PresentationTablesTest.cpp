// The effect, sound and sensitive-word tables, and the town, naming, tip and zone tables, packed from CSV and read
// back.

#include <gtest/gtest.h>

#include "TableSources.h"
#include "tables/ziv_effect_data.pb.h"
#include "tables/ziv_keyword_data.pb.h"
#include "tables/ziv_main_scene_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"
#include "tables/ziv_sound_data.pb.h"
#include "tables/ziv_tip_data.pb.h"
#include "tables/ziv_zone_data.pb.h"

namespace {

using table_sources::packed;

// Rows are compared by index, so the packed rows must keep a fixed order as well as their values.
// The size is asserted first, which keeps the indexes into effect_rows in range.
TEST(TableRoundTrip, EffectsModelsAndFlights) {
    const auto effects = packed<tbl::ziv_effect_data>();
    ASSERT_EQ(effects.effect_rows_size(), 3);
    EXPECT_EQ(effects.effect_rows(0).file_name(), "knight");
    EXPECT_EQ(effects.effect_rows(1).need_flip(), 1);
    EXPECT_EQ(effects.effect_rows(2).duration(), 800);
    EXPECT_EQ(effects.effect_rows(2).fly_speed(), 0);
    // Pairs such as "0,24" are text fields. The comma belongs to the value, so it must not split
    // the CSV cell and shift the columns after it.
    EXPECT_EQ(effects.animation_data_rows(0).enter_frame(), "0,24");
    EXPECT_EQ(effects.animation_data_rows(0).body_height(), 140);
    EXPECT_EQ(effects.animation_data_rows(0).skill_halo_offset(), "0,40");
    // The related effects form a separate list in the same message. Their start and target
    // positions are kept as text pairs too, while hierarchy is a number.
    EXPECT_EQ(effects.effect_relate_rows(0).hierarchy(), 2);
    EXPECT_EQ(effects.effect_relate_rows(0).fly_start_pos(), "60,80");
    EXPECT_EQ(effects.effect_relate_rows(0).fly_target_pos(), "0,50");
}

TEST(TableRoundTrip, SoundsAndSensitiveWords) {
    const auto sounds = packed<tbl::ziv_sound_data>();
    ASSERT_EQ(sounds.sound_res_rows_size(), 2);
    EXPECT_EQ(sounds.sound_res_rows(0).file_name(), "sound/tap");
    EXPECT_EQ(sounds.sound_res_rows(1).type(), 1);
    EXPECT_EQ(sounds.sound_res_rows(1).is_repeat(), 1);

    const auto words = packed<tbl::ziv_keyword_data>();
    ASSERT_EQ(words.keyword_info_rows_size(), 2);
    // A word may hold a comma and a space. Both must come through, or the entry would turn into a
    // different word.
    EXPECT_EQ(words.keyword_info_rows(1).word(), "a, b");
}

// Four small tables share one test; each is packed separately, so one does not depend on the rows
// of another.
TEST(TableRoundTrip, NamesTownTipsAndZones) {
    const auto names = packed<tbl::ziv_nickname_data>();
    ASSERT_EQ(names.random_name_rows_size(), 2);
    EXPECT_EQ(names.random_name_rows(0).male_suf(), "stone");
    // The has_ call asks whether the field was set at all. The plain getter returns a default for
    // an unset field and could not show the difference. The same row still carries female_suf, so
    // a gap in one column does not disturb the others.
    EXPECT_FALSE(names.random_name_rows(1).has_male_pre());
    EXPECT_EQ(names.random_name_rows(1).female_suf(), "wind");

    const auto town = packed<tbl::ziv_main_scene_data>();
    EXPECT_EQ(town.scene_info_rows(0).name(), "forge");
    EXPECT_EQ(town.scene_info_rows(1).icon_type(), 2);
    EXPECT_EQ(town.scene_info_rows(1).icon_effect(), 2);

    const auto tips = packed<tbl::ziv_tip_data>();
    // A full sentence with a comma inside it has to stay one cell.
    EXPECT_EQ(tips.tech_tip_rows(0).content(), "Chain five stones, and the last one glows.");

    const auto zones = packed<tbl::ziv_zone_data>();
    EXPECT_EQ(zones.zone_server_rows(0).zone_id(), 1);
    EXPECT_EQ(zones.zone_server_rows(0).name(), "Meadow");
}

}  // namespace
