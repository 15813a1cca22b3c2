// The table containers against the catalogue of packaged table files: each container's sheets in order, the
// numbers of their rows fields, their unit messages and their column counts, and the shape that every row takes.

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/Containers.h"

namespace {

namespace gp = google::protobuf;

// What is expected of one sheet. The name stands without its additions: activate_item with 10
// columns asks for a field activate_item_rows of a nested message ziv_activate_item_unit that has
// 10 fields.
struct Sheet {
    const char* name;
    // May be 0: luckdraw_reward still takes a rows field and a unit message, but that message has
    // no fields.
    int columns;
};

// One container with its sheets, whose order carries meaning: a sheet's place in the list decides
// the number of its rows field, so a sheet put in the middle shifts the expected numbers of those
// after it. The list may be empty, as for ziv_mail_data, whose container must then have no fields.
struct File {
    const char* stem;
    std::vector<Sheet> sheets;
};

// In order of file name. Three counts differ from the first catalogue, which undercounted what the readers take:
// guide_dungeon (91, not 81), puzzle_dungeon_cfg (16, not 15) and the three holiday sheets at the end (4 each).
const std::vector<File> kCatalogue = {
    {"ziv_activate_data", {{"activate_item", 10}}},
    {"ziv_activitie_data",
     {{"first_charge_reward", 3},
      {"regist_reward", 3},
      {"fund_reward", 4},
      {"login_reward", 3},
      {"lev_reward", 3},
      {"luckdraw_reward", 0},
      {"lev_section_reward", 5},
      {"arena_rank_reward", 5},
      {"activity_view", 6},
      {"activity_cfg", 5}}},
    {"ziv_ai_data", {{"ai", 10}}},
    {"ziv_arena_data", {{"single_reward", 0}, {"day_reward", 6}, {"history_reward", 0}}},
    {"ziv_battle_data", {{"init_data", 14}, {"scene_data", 2}, {"ai_data", 6}, {"level_open", 3}}},
    {"ziv_battle_test_data", {{"test", 2}}},
    {"ziv_boxdraw_data",
     {{"reward_type", 10},
      {"rate_must_data", 0},
      {"treasure_reward", 4},
      {"ordinary_reward", 4},
      {"first_reward", 4},
      {"have_hero_id", 3},
      {"view_box", 3},
      {"end_rewrad", 0},
      {"notice_base", 0}}},
    {"ziv_buy_physical", {{"lev_physical_limit", 4}, {"loss_gold", 3}, {"coin_probability", 2}}},
    {"ziv_channel_data",
     {{"android_channel", 5}, {"ios_channel", 5}, {"ios_breaking_channel", 5}, {"no_sdk_channel", 5}}},
    {"ziv_climbing_data",
     {{"normal_difficulty", 11}, {"hard_difficulty", 11}, {"nightmare_difficulty", 11}, {"box_reward", 7}}},
    {"ziv_drop_data", {{"free_card", 0}, {"pay_card", 4}}},
    {"ziv_dungeon_data",
     {{"chapter_data", 3},
      {"base_data", 15},
      {"box_normal_rules", 1},
      {"box_hard_rules", 1},
      {"box_nightmare_rules", 1},
      {"chapter_clearance_reward", 7},
      {"box_dungeon_reward", 3},
      {"buy_dungeon_num", 3},
      {"res_dungeon", 16}}},
    {"ziv_effect_data", {{"effect", 7}, {"animation_data", 7}, {"effect_relate", 5}}},
    {"ziv_eqm_data",
     {{"quality_ratio", 2},
      {"base_attr", 14},
      {"powered_attr", 11},
      {"f_powered_attr", 11},
      {"powered_cost", 3},
      {"enchant_attr", 2},
      {"enchant_cost", 3},
      {"f_enchant_base_attr", 28},
      {"identify_cost", 3},
      {"identify_rate", 0},
      {"f_identify_rate", 2},
      {"identify_attr", 0},
      {"identify_attr_limit", 0},
      {"identify_reset_cost", 2},
      {"f_identify_reset_cost", 3},
      {"identify_lucky", 4},
      {"f_identify_lucky", 3},
      {"identify_lock_cost", 0},
      {"upgrade_cost", 6}}},
    {"ziv_find_eqm_data",
     {{"eqm_guide", 7},
      {"soul_stone_guide", 5},
      {"better_eqm_guide", 7},
      {"upgrade_res_guide", 4},
      {"pet_feed_guide", 4},
      {"defguard_guide", 3},
      {"fashion_guide", 6}}},
    {"ziv_gem_data", {{"gem_info", 6}, {"gem_upgrade", 2}}},
    {"ziv_glory_data", {{"glory_reward", 5}, {"matching_rules", 4}}},
    {"ziv_gm_cmd_data", {{"transform", 0}}},
    {"ziv_guide_data",
     {{"guide_dungeon", 91},
      {"tutorial_dungeon", 25},
      {"guide_normal", 34},
      {"guide_hero", 42},
      {"guide_stone", 1},
      {"dungeon_guide_stone", 0},
      {"dungeon_tips", 1}}},
    {"ziv_guild_data",
     {{"config_data", 3},
      {"guild_icon", 3},
      {"lev_add_loss", 2},
      {"mail_loss", 2},
      {"guild_lev_update", 3},
      {"contribute_loss", 4},
      {"contribute_gold_loss", 3},
      {"quick_join", 2},
      {"guild_pas_skill", 31},
      {"guild_drop_boss", 9},
      {"guild_auction", 3},
      {"guild_signup_loss", 2},
      {"guild_cheer", 7},
      {"guild_combat_reward", 6},
      {"guild_win_spoils", 0},
      {"guild_lost_spoils", 0},
      {"guild_battle_cold", 2},
      {"guild_spoils_treasure", 0}}},
    {"ziv_hero_data",
     {{"hero_base", 20},
      {"base_attr", 27},
      {"attr_grow", 27},
      {"skill_grow", 0},
      {"lev_up", 2},
      {"upgrade_cost", 5},
      {"hero_act_list", 2},
      {"hero_skill_act_list", 2},
      {"fashion_base", 32},
      {"fashion_grow", 6},
      {"attr_desc", 2}}},
    {"ziv_holiday_data",
     {{"festival_cfg", 5},
      {"all_holiday_cfg", 8},
      {"charge_total_cfg", 4},
      {"enchant_cfg", 4},
      {"exchange_cfg", 6},
      {"first_charge_cfg", 4},
      {"activity_drop_cfg", 0},
      {"view_cfg", 6},
      {"holiday_limit_physical_cfg", 2},
      {"loss_gold_cfg", 4},
      {"for_charge_cfg", 4},
      {"gem_upgrade_cfg", 4}}},
    {"ziv_item_data",
     {{"normal_item", 14},
      {"equip_item", 14},
      {"gift_data", 21},
      {"gift_relation", 3},
      {"goods_res_monster", 3},
      {"goods_relation", 3},
      {"fashion_relation", 3}}},
    {"ziv_item_info", {{"ItemTable", 7}}},
    {"ziv_keyword_data", {{"keyword_info", 1}}},
    {"ziv_mail_data", {}},
    {"ziv_main_scene_data", {{"scene_info", 3}}},
    {"ziv_monster_data", {{"base_info", 21}, {"base_attr", 27}}},
    {"ziv_nickname_data", {{"random_name", 4}}},
    {"ziv_pay_data", {{"pay_info", 11}}},
    {"ziv_pet_data",
     {{"levup_cost", 8},
      {"upgrade_cost", 12},
      {"base_data", 9},
      {"gem_skill", 1},
      {"assist", 5},
      {"agility", 3},
      {"pet_act_list", 2}}},
    {"ziv_physical_data", {{"lev_physical_limit", 4}, {"loss_gold", 3}, {"coin_probability", 2}}},
    {"ziv_puzzle_dungeon_data",
     {{"puzzle_dungeon_cfg", 16},
      {"puzzle_dungeon_open_cfg", 16},
      {"puzzle_open_next_cfg", 2},
      {"puzzle_combat_gem_cfg", 0}}},
    {"ziv_res_contend_data",
     {{"guard_base", 18}, {"base_attr", 27}, {"attr_grow", 27}, {"upgrade_cost", 5}, {"gallery_attr", 23}}},
    {"ziv_robot_data", {{"robot_hero", 0}, {"robot_hero_new", 0}}},
    {"ziv_shop_data",
     {{"normal_goods", 9},
      {"climbing_goods", 9},
      {"glory_goods", 9},
      {"arena_goods", 9},
      {"sky_battle_goods", 9},
      {"mysticism_max_create", 0},
      {"quota_goods", 17},
      {"mysticism_refresh_loss", 2},
      {"mysticism_goods", 8},
      {"open_panic_buy", 10},
      {"holiday_panic_buy", 10}}},
    {"ziv_signin_data", {{"config_data_single", 0}, {"config_data_double", 0}}},
    {"ziv_skill_argument", {{"atk_skill_arg", 17}, {"pas_skill_arg", 2}, {"near_data", 2}}},
    {"ziv_skill_data_convert_2", {{"itt_skill", 3}, {"buff_data", 8}, {"pas_skill", 29}}},
    {"ziv_skill_data_convert", {{"buff_data", 7}, {"itt_skill", 17}, {"pas_skill", 28}}},
    {"ziv_skill_data", {{"buff_data", 8}, {"itt_skill", 17}, {"pas_skill", 28}, {"guild_pas_skill", 28}}},
    {"ziv_sky_battle_data",
     {{"sess_period", 3},
      {"section_reward", 9},
      {"combat_reward", 0},
      {"sess_reward", 2},
      {"holiday_combat_reward", 0},
      {"section_holiday_reward", 0}}},
    {"ziv_sound_data", {{"sound_res", 4}}},
    {"ziv_task_data",
     {{"main_task", 7}, {"branch_task", 7}, {"daily_task", 7}, {"client_task", 7}, {"task_awards", 4}}},
    {"ziv_team_data", {{"init_rate", 0}, {"upgrade_data", 2}}},
    {"ziv_test_data", {{"test_one", 5}, {"test_two", 1}}},
    {"ziv_tip_data", {{"tech_tip", 1}}},
    {"ziv_unit_data", {{"unit_attr", 17}}},
    {"ziv_vip_data", {{"vip_privilege", 18}, {"vip_view", 2}, {"vip_gift", 3}}},
    {"ziv_zone_data", {{"zone_server", 2}}},
};

// The containers whose rows fields do not start at 1.
const std::map<std::string, int> kFirstRowsField = {
    {"ziv_battle_data", 2},    {"ziv_effect_data", 2}, {"ziv_item_info", 2},
    {"ziv_skill_argument", 3}, {"ziv_team_data", 2},   {"ziv_unit_data", 2},
};

// Looks an entry up by the container's message name without the package. The pointer refers into
// kCatalogue, which is constant, so it holds for the whole run; null means that the name is not in
// the catalogue.
const File* catalogued(const std::string& stem) {
    for (const auto& file : kCatalogue)
        if (stem == file.stem) return &file;
    return nullptr;
}

// Adds up the table alone and asks no container. It catches a slip in the long list, such as a
// lost sheet, that would otherwise look like an error in the schemas. Adding a sheet or a column
// on purpose means changing the totals too.
TEST(TableCatalogue, SumsAsTheCatalogueSays) {
    int sheets = 0;
    int columns = 0;
    for (const auto& file : kCatalogue) {
        sheets += static_cast<int>(file.sheets.size());
        for (const auto& sheet : file.sheets)
            columns += sheet.columns;
    }
    EXPECT_EQ(kCatalogue.size(), 50u);
    // Each total is the first catalogue's figure plus its corrections. Sheets come to 216. Columns
    // come to 1567: 10 for guide_dungeon going from 81 to 91, 1 for puzzle_dungeon_cfg going from
    // 15 to 16, and 3 * 4 for the three holiday sheets.
    EXPECT_EQ(sheets, 213 + 3);
    EXPECT_EQ(columns, 1544 + 10 + 1 + 3 * 4);  // with the columns that the mended counts add
}

// Goes from the containers to the catalogue; a file without a container is left to
// EveryFileHasItsContainer. A fatal check ends the whole test, so the containers after the first
// such failure are not examined.
TEST(TableCatalogue, EveryContainerHasTheSheetsOfItsFile) {
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(tbl::containers().empty());
    for (const gp::Descriptor* container : tbl::containers()) {
        // Names the container in the failures below, as a field name such as base_attr_rows occurs
        // in several.
        SCOPED_TRACE(container->full_name());
        EXPECT_EQ(container->file()->package(), "tbl");
        EXPECT_EQ(container->file()->syntax(), gp::FileDescriptor::SYNTAX_PROTO2);
        const File* file = catalogued(container->name());
        ASSERT_NE(file, nullptr) << "not a file of the catalogue";
        // Fatal because the loop uses one index for both lists; equal lengths keep sheets[i] in
        // range.
        ASSERT_EQ(container->field_count(), static_cast<int>(file->sheets.size()));
        const auto first = kFirstRowsField.find(container->name());
        // Rows fields count up from 1 unless kFirstRowsField says otherwise. For
        // ziv_skill_argument the base is 3, so atk_skill_arg_rows is 3, pas_skill_arg_rows 4 and
        // near_data_rows 5.
        const int base = first == kFirstRowsField.end() ? 1 : first->second;
        for (int i = 0; i < container->field_count(); ++i) {
            // field(i) follows the order of declaration, not the numbers, so the two are checked
            // apart: the name shows that the sheets stand in the catalogue's order, the number
            // that they run on without gaps.
            const gp::FieldDescriptor* rows = container->field(i);
            const Sheet& sheet = file->sheets[static_cast<std::size_t>(i)];
            EXPECT_EQ(rows->name(), std::string(sheet.name) + "_rows");
            EXPECT_EQ(rows->number(), base + i) << rows->name();
            EXPECT_TRUE(rows->is_repeated()) << rows->name();
            // message_type() is null for a field that is not a message, and unit is used right
            // after.
            ASSERT_EQ(rows->type(), gp::FieldDescriptor::TYPE_MESSAGE) << rows->name();
            const gp::Descriptor* unit = rows->message_type();
            // The unit is named after the sheet, not the container, so a name can come up more
            // than once: base_attr is in ziv_eqm_data with 14 columns and in ziv_hero_data with
            // 27.
            EXPECT_EQ(unit->name(), std::string("ziv_") + sheet.name + "_unit");
            // Units of the same name can exist side by side because each is nested in its own
            // container. Comparing pointers is enough, as a pool holds one descriptor for a type.
            EXPECT_EQ(unit->containing_type(), container) << unit->full_name() << " is declared elsewhere";
            EXPECT_EQ(unit->field_count(), sheet.columns) << unit->full_name();
        }
    }
}

// Leaves the catalogue aside and looks at the shape that the units share. The checks are not
// fatal, so one run reports each column that breaks a rule.
TEST(TableCatalogue, ColumnsAreOptionalIntegersOrTextsNumberedInOrder) {
    for (const gp::Descriptor* container : tbl::containers()) {
        for (int i = 0; i < container->field_count(); ++i) {
            const gp::Descriptor* unit = container->field(i)->message_type();
            // A field that is not a message has no columns to look at; its type is the concern of
            // EveryContainerHasTheSheetsOfItsFile.
            if (unit == nullptr) continue;
            EXPECT_EQ(unit->nested_type_count() + unit->enum_type_count(), 0) << unit->full_name();
            for (int c = 0; c < unit->field_count(); ++c) {
                const gp::FieldDescriptor* column = unit->field(c);
                SCOPED_TRACE(column->full_name());
                // Columns count from 1 without gaps, whatever number the container's rows fields
                // start at: ten columns have the numbers 1 to 10.
                EXPECT_EQ(column->number(), c + 1);
                EXPECT_EQ(column->label(), gp::FieldDescriptor::LABEL_OPTIONAL);
                // The exact type is compared, because sint32 or sfixed32 would also be an int32 in
                // C++ but is laid out differently on the wire.
                EXPECT_TRUE(column->type() == gp::FieldDescriptor::TYPE_INT32 ||
                            column->type() == gp::FieldDescriptor::TYPE_STRING);
                // With no declared default, an unset column reads as 0 or as an empty text.
                EXPECT_FALSE(column->has_default_value());
            }
        }
    }
}

// Goes from the catalogue to the containers, and so finds a file that has no container, which a
// loop over the containers cannot notice.
TEST(TableCatalogue, EveryFileHasItsContainer) {
    std::set<std::string> declared;
    for (const gp::Descriptor* container : tbl::containers())
        declared.insert(container->name());
    for (const auto& file : kCatalogue)
        EXPECT_TRUE(declared.contains(file.stem)) << file.stem;
    // Once each stem has been found, equal sizes mean that no container name is left over.
    EXPECT_EQ(declared.size(), kCatalogue.size());
}

}  // namespace
