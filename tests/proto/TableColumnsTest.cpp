// The columns whose names, kinds and numbers the table files fix, and the columns that the readers of two sheets
// take by name, which must all be declared (a name that is not declared would read as unset in every row).

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

namespace gp = google::protobuf;

// A unit and the columns that it declares first, numbered from 1: "name:i" an int32, "name:s" a text.
struct FixedColumns {
    // The message name without its "tbl." package, which unit() puts in front.
    const char* unit;
    // The place in this text is the claim about the number: "lev:i exp:i" says that lev is 1 and
    // exp is 2. A column can therefore be left off only at the end; dropping one from the middle
    // shifts every number after it.
    const char* columns;
};

// Each row checks only the columns it lists, so a unit may declare more: ziv_guide_dungeon_unit
// has 11 here and far more in the story test below. Names are matched letter by letter, so
// "enegry" in one gem unit and "energy" in the other must both stay as they are. Where a row runs
// over two literals, the first must end in a space: without it "physical_cost_fail:i" and
// "monster_list:s" would join, the kind would read "imonster_list:s", and the check would expect a
// text.
const FixedColumns kFixed[] = {
    {"ziv_item_data.ziv_normal_item_unit",
     "base_id:i name:s icon_id:i item_type:i quality:i useway:i desc:s limit_lev:i limit_stand:i money_type:i"},
    {"ziv_eqm_data.ziv_quality_ratio_unit", "quality:i ratio:i"},
    {"ziv_eqm_data.ziv_base_attr_unit", "stand:i pos:i lev:i eqm_quality:i hp_max:i atk:i pdef:i crit:i"},
    {"ziv_gem_data.ziv_gem_info_unit", "base_id:i gem_lev:i gem_type:i attr_type:i val:i enegry:i"},
    {"ziv_gem_data.ziv_gem_upgrade_unit", "gem_lev:i energy:i"},
    {"ziv_item_info.ziv_ItemTable_unit", "id:i name:s type:i pile_count:i need_grade:i price_type:i price:i"},
    {"ziv_hero_data.ziv_hero_base_unit",
     "base_id:i animat_res_id:i icon_res_id:i img_res_id:i name:s desc:s pos:i race:i atk_type:i lev:i stars:i"},
    {"ziv_find_eqm_data.ziv_eqm_guide_unit", "hero_pos:i eqm_type:i dungeon_id:i diff:i min_lev:i max_lev:i icon_id:i"},
    {"ziv_find_eqm_data.ziv_soul_stone_guide_unit", "hero_id:i dungeon_id:i"},
    {"ziv_team_data.ziv_upgrade_data_unit", "lev:i exp:i"},
    {"ziv_pet_data.ziv_levup_cost_unit", "lev:i base_id:i num:i exp:i coin:i atk:i hp:i defense:i"},
    {"ziv_pet_data.ziv_upgrade_cost_unit", "star:i pet_color:i"},
    {"ziv_dungeon_data.ziv_chapter_data_unit", "id:i name:s teamlev:i"},
    {"ziv_dungeon_data.ziv_base_data_unit", "id:i diff:i name:s chapter_id:i desc:s physical_cost:i"},
    {"ziv_drop_data.ziv_pay_card_unit", "id:i diff:i currency:i price:i"},
    {"ziv_climbing_data.ziv_normal_difficulty_unit",
     "number:i id:i introduction:s reward_coin:i integral:i reward_exp:i box:i loss_physical:i physical_cost_fail:i "
     "monster_list:s"},
    {"ziv_puzzle_dungeon_data.ziv_puzzle_dungeon_cfg_unit",
     "dun_id:i dun_type:i combat_id:i diff:i loss_physical:i dun_name:s monstor:s reward:s style:i cost1:s"},
    {"ziv_res_contend_data.ziv_guard_base_unit",
     "base_id:i animat_res_id:i icon_res_id:i name:s desc:s race:i atk_type:i stars:i act_skill1:i act_skill2:i"},
    {"ziv_guide_data.ziv_guide_dungeon_unit",
     "id:i cond1:s cond2:s conds:s endType:i islock:i is_replay:i area_click:s screen:s anim1:s anim1_way:s"},
    {"ziv_activate_data.ziv_activate_item_unit",
     "id:i view_id:i left_cond1:s cond1:s cond2:s forbid1:s perpare_forbid:s title:s desc:s icon:s"},
    {"ziv_physical_data.ziv_lev_physical_limit_unit", "lev:i physical:i add_physical:i add_coin:i"},
    {"ziv_physical_data.ziv_loss_gold_unit", "num:i diamon_physical:i diamon_coin:i"},
    {"ziv_physical_data.ziv_coin_probability_unit", "num:i probability:i"},
    {"ziv_buy_physical.ziv_lev_physical_limit_unit", "lev:i physical:i add_physical:i add_coin:i"},
    {"ziv_buy_physical.ziv_loss_gold_unit", "num:i diamon_physical:i diamon_coin:i"},
    {"ziv_buy_physical.ziv_coin_probability_unit", "num:i probability:i"},
    {"ziv_vip_data.ziv_vip_privilege_unit",
     "lev:i vip_exp:i is_dungeon_sweep:i dungeon_radius_diff1_10:i is_arean_reset:i guild_worship3:i buy_coin:i "
     "buy_physical:i buy_dungeon_diff2:i buy_dungeon_diff3:i arena_max:i refresh_mysteryshop:i reset_tower:i "
     "glory_reset:i worship_max:i gift_id:i mystery_refresh:i donate_coin:i"},
    {"ziv_vip_data.ziv_vip_view_unit", "lev:i privilege_content:s"},
    {"ziv_vip_data.ziv_vip_gift_unit", "gift_id:i base_id:i num:i"},
    {"ziv_task_data.ziv_main_task_unit", "id:i task_type:i name:s desc:s task_icon_id:i link_win:i link_ext_params:s"},
    {"ziv_task_data.ziv_branch_task_unit", "id:i task_type:i"},
    {"ziv_channel_data.ziv_android_channel_unit", "channel_id:i channel_name:s label:s wasteage_addr:s is_cn:i"},
    {"ziv_channel_data.ziv_ios_channel_unit", "channel_id:i channel_name:s label:s wasteage_addr:s is_cn:i"},
    {"ziv_channel_data.ziv_ios_breaking_channel_unit", "channel_id:i channel_name:s label:s wasteage_addr:s is_cn:i"},
    {"ziv_channel_data.ziv_no_sdk_channel_unit", "channel_id:i channel_name:s label:s wasteage_addr:s is_cn:i"},
    {"ziv_shop_data.ziv_normal_goods_unit",
     "id:i item_base_id:i sort_priority:i name:s currency:i price:i buy_num:i limit:s buy_num_limit:i"},
    {"ziv_boxdraw_data.ziv_reward_type_unit",
     "id:i box_type:i type:i loss_type:i loss_coin:i loss_gold:i high_value:i min:i max:i nnoe:s"},
    {"ziv_pay_data.ziv_pay_info_unit",
     "channel_id:i money_unit:s goods_id:s icon_id:i display_prior_lv:i goods_type:i goods_name:s pay_money:i "
     "add_diamond:i is_recommend:i ext_desc:s"},
    {"ziv_arena_data.ziv_day_reward_unit", "rank_from:i rank_to:i diamond:i arena_point:i coin:i items:s"},
    {"ziv_glory_data.ziv_glory_reward_unit", "id:i lev:i coin:i integral:i base_id:i"},
    {"ziv_glory_data.ziv_matching_rules_unit", "glory_id:i customs_pass:i fc_float_min:i fc_float_max:i"},
    {"ziv_sky_battle_data.ziv_sess_period_unit", "sess:i day:i rewards:s"},
    {"ziv_sky_battle_data.ziv_section_reward_unit",
     "section:i name:s section_group:i section_level:i score:i day_gold:i day_point:i week_gold:i week_point:i"},
    {"ziv_sky_battle_data.ziv_sess_reward_unit", "section:i rewards:s"},
    {"ziv_guild_data.ziv_config_data_unit", "worship_type:i cost:i physical:i"},
    {"ziv_guild_data.ziv_guild_icon_unit", "id:i res_id:s bg_id:s"},
    {"ziv_guild_data.ziv_lev_add_loss_unit", "lev:i coin:i"},
    {"ziv_activitie_data.ziv_first_charge_reward_unit", "id:i base_id:s focus_base_id:s"},
    {"ziv_activitie_data.ziv_regist_reward_unit", "id:i base_id:s focus_base_id:s"},
    {"ziv_activitie_data.ziv_fund_reward_unit", "lev:i gain_gold:i"},
    {"ziv_holiday_data.ziv_festival_cfg_unit", "f_id:i title:s icon_res:s start_time:s end_time:s"},
    {"ziv_holiday_data.ziv_all_holiday_cfg_unit", "festival_id:i act_id:i view_sort:i title:s"},
    {"ziv_test_data.ziv_test_one_unit", "itemid:i name:s drop:i limit_type:i num:i"},
    {"ziv_test_data.ziv_test_two_unit", "itemid:i"},
    {"ziv_effect_data.ziv_effect_unit", "id:i file_name:s type:i play_times:i duration:i fly_speed:i need_flip:i"},
    {"ziv_effect_data.ziv_animation_data_unit",
     "id:i enter_frame:s default_fly_effect:i body_height:i fly_target_pos:s buff_pos:s skill_halo_offset:s"},
    {"ziv_effect_data.ziv_effect_relate_unit", "id:i hierarchy:i fly_direct_type:i fly_start_pos:s fly_target_pos:s"},
    {"ziv_sound_data.ziv_sound_res_unit", "id:i file_name:s type:i is_repeat:i"},
    {"ziv_keyword_data.ziv_keyword_info_unit", "word:s"},
    {"ziv_nickname_data.ziv_random_name_unit", "male_pre:s female_pre:s male_suf:s female_suf:s"},
    {"ziv_main_scene_data.ziv_scene_info_unit", "name:s icon_type:i icon_effect:i"},
    {"ziv_tip_data.ziv_tech_tip_unit", "content:s"},
    {"ziv_zone_data.ziv_zone_server_unit", "zone_id:i name:s"},
};

// The lookup goes by name at run time, so a sheet that is not declared, or whose generated code is
// not linked into the test, gives null here instead of a compile error. Callers check for null
// before use. The descriptor belongs to the pool and must not be deleted.
const gp::Descriptor* unit(const std::string& name) {
    return gp::DescriptorPool::generated_pool()->FindMessageTypeByName("tbl." + name);
}

// Splits at white space of any length, so the extra blanks of a wrapped row do no harm; an empty
// text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    // The extraction is the loop's condition: it fails at the end of the text before anything is
    // added, so no empty word ends the list.
    for (std::string word; in >> word;)
        all.push_back(word);
    return all;
}

// Protobuf's binary form carries a column's number and wire type but not its name, so a column
// that is renumbered or changes kind no longer matches data encoded before, even though code that
// uses the name still compiles.
TEST(TableColumns, FixedColumnsHaveTheirNamesKindsAndNumbers) {
    for (const auto& fixed : kFixed) {
        // The messages below give only the column, and names such as "id" and "lev" occur in many
        // units; the trace adds the unit to each failure.
        SCOPED_TRACE(fixed.unit);
        const gp::Descriptor* descriptor = unit(fixed.unit);
        // A null descriptor would be dereferenced below. The assertion leaves the whole test, so
        // the rows after a missing unit are not checked in that run.
        ASSERT_NE(descriptor, nullptr);
        const auto columns = words(fixed.columns);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // "hp_max:i" has its colon at 6, which gives the name "hp_max" and, from 7 on, the
            // kind "i".
            const auto colon = columns[i].find(':');
            const std::string name = columns[i].substr(0, colon);
            const gp::FieldDescriptor* column = descriptor->FindFieldByName(name);
            ASSERT_NE(column, nullptr) << name;
            // The index counts from 0 and the columns from 1: in ziv_quality_ratio_unit, ratio
            // stands at index 1 and must have number 2.
            EXPECT_EQ(column->number(), static_cast<int>(i) + 1) << name;
            // Any kind other than "i" is taken as a text, so a mistyped letter is not reported as
            // such. The declared type must match exactly: an int64 or a bytes column fails too.
            EXPECT_EQ(column->type(), columns[i].substr(colon + 1) == "i" ? gp::FieldDescriptor::TYPE_INT32
                                                                          : gp::FieldDescriptor::TYPE_STRING)
                << name;
        }
    }
}

// Every name in `names` is a column of `unitName` of the given kind.
void expectDeclared(const std::string& unitName, const std::vector<std::string>& names,
                    gp::FieldDescriptor::Type type) {
    const gp::Descriptor* descriptor = unit(unitName);
    // The assertion leaves only this helper, not the test that called it, so the caller's next
    // lists are still checked. ASSERT_NE also requires the helper to return void.
    ASSERT_NE(descriptor, nullptr) << unitName;
    for (const auto& name : names) {
        const gp::FieldDescriptor* column = descriptor->FindFieldByName(name);
        // The first missing name ends the check of its list, so further missing names show up only
        // once this one is declared. A wrong kind, below, is reported and the loop goes on.
        ASSERT_NE(column, nullptr) << unitName << " lacks " << name;
        EXPECT_EQ(column->type(), type) << unitName << "." << name;
    }
}

// The story-step reader takes 91 names and the puzzle-stage reader 16; the first schemas of these units
// declared 81 and 15, so that some columns could never be filled.
TEST(TableColumns, EveryColumnThatTheStoryAndPuzzleReadersTakeIsDeclared) {
    // Names are sorted by kind and not by number: this test asks only that each is declared with
    // its kind, and leaves the numbers to kFixed.
    std::vector<std::string> texts = {"cond1", "cond2", "conds", "area_click", "screen", "get_hero", "cond_end"};
    std::vector<std::string> integers = {"id", "endType", "islock", "is_replay", "is_offset", "is_can_pass"};
    for (int part = 1; part <= 12; ++part) {
        const std::string anim = "anim" + std::to_string(part);
        // The empty suffix stands for the column itself, so part 1 gives anim1, anim1_way, anim1_p
        // and anim1_delay.
        for (const char* suffix : {"", "_way", "_p", "_delay"})
            texts.push_back(anim + suffix);
        integers.push_back(anim + "_repeat");
        integers.push_back(anim + "_layer");
    }
    for (int label = 1; label <= 6; ++label)
        texts.push_back("lab" + std::to_string(label));
    // Guards the lists built above, not the schema: 7 + 12 * 4 + 6 = 61 texts and 6 + 12 * 2 = 30
    // integers make 91. A name lost from a list or a loop would otherwise go unchecked without a
    // sign.
    ASSERT_EQ(texts.size() + integers.size(), 91u);
    const std::string story = "ziv_guide_data.ziv_guide_dungeon_unit";
    expectDeclared(story, texts, gp::FieldDescriptor::TYPE_STRING);
    expectDeclared(story, integers, gp::FieldDescriptor::TYPE_INT32);

    const std::string puzzle = "ziv_puzzle_dungeon_data.ziv_puzzle_dungeon_cfg_unit";
    // These 9 texts and the 7 integers below make the 16 names of the puzzle reader. No assertion
    // counts them, so a name that the reader gains has to be added here by hand.
    expectDeclared(puzzle,
                   {"dun_name", "monstor", "reward", "cost1", "prompt1", "cost2", "prompt2", "cost3", "prompt3"},
                   gp::FieldDescriptor::TYPE_STRING);
    expectDeclared(puzzle, {"dun_id", "dun_type", "combat_id", "diff", "loss_physical", "style", "join_lev"},
                   gp::FieldDescriptor::TYPE_INT32);
}

// The holiday reader walks three sheets beyond the nine of the first schema, one per kind of activity that has
// steps; the first schema did not declare them, so those activities could never show a step.
TEST(TableColumns, EveryHolidaySheetThatTheHolidayReaderWalksIsDeclared) {
    const struct {
        const char* unit;
        // The one integer column checked in each sheet, under a name that differs from sheet to
        // sheet; the three texts checked in the loop have the same names in all three.
        const char* key;
    } sheets[] = {
        {"ziv_holiday_data.ziv_loss_gold_cfg_unit", "loss_gold"},
        {"ziv_holiday_data.ziv_for_charge_cfg_unit", "charge"},
        {"ziv_holiday_data.ziv_gem_upgrade_cfg_unit", "gem_id"},
    };
    // No trace is needed here, since expectDeclared puts the unit into each of its messages.
    for (const auto& sheet : sheets) {
        expectDeclared(sheet.unit, {sheet.key}, gp::FieldDescriptor::TYPE_INT32);
        expectDeclared(sheet.unit, {"desc", "reward", "focus_base_id"}, gp::FieldDescriptor::TYPE_STRING);
    }
}

}  // namespace
