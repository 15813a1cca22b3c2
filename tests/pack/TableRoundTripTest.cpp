// Sources under tests/pack/tables, packed by the table stage and read back with the generated container: every
// sheet with columns has rows there, the packer knows each column it names, and the cells come back in the columns
// and kinds that the game's readers ask for by name.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TableSources.h"
#include "tables/ziv_climbing_data.pb.h"
#include "tables/ziv_drop_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_find_eqm_data.pb.h"
#include "tables/ziv_gem_data.pb.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_item_data.pb.h"
#include "tables/ziv_item_info.pb.h"
#include "tables/ziv_pet_data.pb.h"
#include "tables/ziv_puzzle_dungeon_data.pb.h"
#include "tables/ziv_res_contend_data.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace {

namespace gp = google::protobuf;

using table_sources::packed;

// The container's name without its first four characters picks the source folder, here item_data.
// packed() also expects at least one row in each sheet that has columns, which is what the reads
// of row 0 below rely on.
TEST(TableRoundTrip, ItemData) {
    const auto items = packed<tbl::ziv_item_data>();
    const auto& potion = items.normal_item_rows(0);
    EXPECT_EQ(potion.base_id(), 40011);
    EXPECT_EQ(potion.name(), "Small Potion");
    EXPECT_EQ(potion.func_type(), 1);
    EXPECT_EQ(potion.script_args(), "120");  // a number as text
    // An unset text field and an empty one both read as "", so has_desc is asked to tell them
    // apart.
    EXPECT_FALSE(potion.has_desc());
    const auto& sword = items.equip_item_rows(0);
    EXPECT_EQ(sword.eqm_quality(), 1);
    EXPECT_EQ(sword.limit_stand(), 1);
    EXPECT_EQ(sword.enchant_energy(), 30);
    const auto& pack = items.gift_data_rows(0);
    EXPECT_EQ(pack.limit_vip(), 2);
    // Dates are plain text to the packer. One is written with dashes and the other with slashes,
    // and both must come back exactly as they stand in the sheet.
    EXPECT_EQ(pack.expire_beg(), "2026-05-01 05:00:00");
    EXPECT_EQ(pack.expire_end(), "2026/05/08 05:00:00");
    EXPECT_EQ(pack.expire_time(), "");
    EXPECT_EQ(pack.gain_currency(), 2);
    // ASSERT rather than EXPECT, because the next line reads row 1 and a failed EXPECT would carry
    // on and index past the end of the rows.
    ASSERT_EQ(items.gift_relation_rows_size(), 2);
    EXPECT_EQ(items.gift_relation_rows(1).base_id(), 10001);
    EXPECT_EQ(items.goods_res_monster_rows(0).guard_base_id(), 3001);
    EXPECT_EQ(items.goods_relation_rows(0).hero_star(), 3);
    EXPECT_EQ(items.fashion_relation_rows(0).col_3(), "c");
}

TEST(TableRoundTrip, ItemInfoHasNoFieldOne) {
    const auto info = packed<tbl::ziv_item_info>();
    // The packed bytes carry field numbers and not sheet names. A round trip through one schema
    // would still succeed if the sheets were renumbered, so the gap at number 1 is checked on the
    // descriptor itself.
    EXPECT_EQ(tbl::ziv_item_info::descriptor()->FindFieldByNumber(1), nullptr);
    const auto& ring = info.itemtable_rows(0);
    EXPECT_EQ(ring.name(), "Old Ring");
    EXPECT_EQ(ring.pile_count(), 99);
    EXPECT_EQ(ring.price(), 300);
}

TEST(TableRoundTrip, GemData) {
    const auto gems = packed<tbl::ziv_gem_data>();
    EXPECT_EQ(gems.gem_info_rows(0).gem_lev(), 20);
    // The two sheets spell this column differently, enegry here and energy below. A sheet's first
    // row must use its own schema's spelling, since the packer stops on a column it does not know.
    EXPECT_EQ(gems.gem_info_rows(0).enegry(), 6400);
    EXPECT_EQ(gems.gem_upgrade_rows(0).energy(), 200);
}

// Several sheets here come in pairs, with and without the f_ prefix, and share column names.
// Checking both of a pair shows that each file fills its own rows.
TEST(TableRoundTrip, EqmData) {
    const auto eqm = packed<tbl::ziv_eqm_data>();
    EXPECT_EQ(eqm.quality_ratio_rows(0).ratio(), 15000);
    const auto& base = eqm.base_attr_rows(0);
    EXPECT_EQ(base.eqm_quality(), 1);
    EXPECT_EQ(base.atk_speed(), 2);
    EXPECT_EQ(eqm.powered_attr_rows(0).atk(), "2.5");  // fractions stay text, converted where they are read
    EXPECT_EQ(eqm.powered_attr_rows(0).atk_speed(), "0.1");
    EXPECT_EQ(eqm.f_powered_attr_rows(0).hero_id(), 10001);
    EXPECT_EQ(eqm.powered_cost_rows(0).cost_coin(), 800);
    EXPECT_EQ(eqm.enchant_attr_rows(0).ratio(), 500);
    EXPECT_EQ(eqm.enchant_cost_rows(0).cost_energy(), 300);
    // A fraction such as 40.5 can only come back whole because this column is text; a whole-number
    // column would refuse the cell.
    EXPECT_EQ(eqm.f_enchant_base_attr_rows(0).pdef(), "40.5");
    EXPECT_FALSE(eqm.f_enchant_base_attr_rows(0).has_col_28());
    ASSERT_EQ(eqm.identify_cost_rows_size(), 2);
    // This passes for a cell that holds 0 and for an empty one, because an unset number reads as
    // 0.
    EXPECT_EQ(eqm.identify_cost_rows(0).cost_diamond(), 0);
    EXPECT_EQ(eqm.identify_cost_rows(1).time(), 5);
    EXPECT_EQ(eqm.f_identify_rate_rows(0).col_2(), "y");
    // piece_num is 3 here and 5 in the f_ sheet below, so swapping the two sheets would fail both
    // checks.
    EXPECT_EQ(eqm.identify_reset_cost_rows(0).piece_num(), 3);
    EXPECT_EQ(eqm.f_identify_reset_cost_rows(0).piece_num(), 5);
    EXPECT_EQ(eqm.identify_lucky_rows(0).min_stars(), 2);
    EXPECT_EQ(eqm.f_identify_lucky_rows(0).max_stars(), 5);
    EXPECT_EQ(eqm.upgrade_cost_rows(0).target_base_id(), 10101);
    EXPECT_EQ(eqm.upgrade_cost_rows(0).cost_base_id(), 46001);
    // packed() demands rows from each sheet whose row message has fields, so a sheet that is
    // expected to be empty here must be one without columns.
    EXPECT_EQ(eqm.identify_rate_rows_size(), 0);
}

TEST(TableRoundTrip, HeroData) {
    const auto heroes = packed<tbl::ziv_hero_data>();
    const auto& hero = heroes.hero_base_rows(0);
    EXPECT_EQ(hero.base_id(), 10000);
    EXPECT_EQ(hero.soul_gem_id(), 44000);
    EXPECT_EQ(hero.charm(), 5);
    EXPECT_EQ(hero.pas_skill3(), 2103);
    EXPECT_EQ(heroes.base_attr_rows(0).tought(), 15);
    // The same column is 4 in fashion_base_rows further down; the different values show that the
    // two sheets are not mixed up.
    EXPECT_EQ(heroes.base_attr_rows(0).anti_bleed(), 3);  // in tenths
    EXPECT_EQ(heroes.attr_grow_rows(0).anti_breakarmour(), 2);
    EXPECT_EQ(heroes.lev_up_rows(0).exp(), 100);
    EXPECT_EQ(heroes.upgrade_cost_rows(1).grow_ration_two(), 2500);
    // The list is one text cell that the packer does not interpret. Its commas mean that the cell
    // must be quoted in the CSV, or it would be split into several cells.
    EXPECT_EQ(heroes.hero_act_list_rows(0).act_list(), "{'stand'},{'attack01',3001,0}");
    EXPECT_EQ(heroes.hero_skill_act_list_rows(0).effect_id(), 3002);
    const auto& outfit = heroes.fashion_base_rows(0);
    EXPECT_EQ(outfit.sex(), 2);
    EXPECT_EQ(outfit.item_base(), 49001);
    EXPECT_EQ(outfit.anti_bleed(), 4);
    EXPECT_EQ(heroes.fashion_grow_rows(0).grow_ration_one(), 11000);
    // Ordinary prose needs the same quoting, because this sentence has a comma in it.
    EXPECT_EQ(heroes.attr_desc_rows(0).attr_content(), "Attack: the damage of each hit, before defence");
}

TEST(TableRoundTrip, FindEqmData) {
    const auto finder = packed<tbl::ziv_find_eqm_data>();
    ASSERT_EQ(finder.eqm_guide_rows_size(), 2);
    // Row 1 is read here, so the order of the rows in the file matters as well as their contents.
    EXPECT_EQ(finder.eqm_guide_rows(1).dungeon_id(), 24000);
    EXPECT_EQ(finder.eqm_guide_rows(1).diff(), 0);  // not used by source codes
    EXPECT_EQ(finder.soul_stone_guide_rows(0).max_lev(), 99);
    EXPECT_EQ(finder.better_eqm_guide_rows(0).target_base_id(), 10811);
    // diff is 2 in this sheet and 0 in eqm_guide_rows above. Columns with one name in two sheets
    // are separate fields of separate messages.
    EXPECT_EQ(finder.upgrade_res_guide_rows(0).diff(), 2);
    EXPECT_EQ(finder.pet_feed_guide_rows(0).dungeon_id(), 20000);
    EXPECT_EQ(finder.defguard_guide_rows(0).guard_id(), 3001);
    EXPECT_EQ(finder.fashion_guide_rows(0).icon_id(), 49001);
}

// As with the item info, the missing number 1 is part of the layout that readers of the packed
// bytes depend on, and only the descriptor can show it.
TEST(TableRoundTrip, TeamDataHasNoFieldOne) {
    const auto team = packed<tbl::ziv_team_data>();
    EXPECT_EQ(tbl::ziv_team_data::descriptor()->FindFieldByNumber(1), nullptr);
    EXPECT_EQ(team.upgrade_data_rows(0).lev(), 2);
    EXPECT_EQ(team.upgrade_data_rows(0).exp(), 60);
}

TEST(TableRoundTrip, PetData) {
    const auto pet = packed<tbl::ziv_pet_data>();
    // The pet sheets share few columns, so one or two cells from each are enough to show that its
    // rows arrived in the right place.
    EXPECT_EQ(pet.levup_cost_rows(0).defense(), 6);
    const auto& grade = pet.upgrade_cost_rows(0);
    EXPECT_EQ(grade.act(), 20);
    EXPECT_EQ(grade.growup(), 110);
    EXPECT_EQ(grade.pet_img(), 1);
    ASSERT_EQ(pet.base_data_rows_size(), 2);
    // The %d and %s must reach the reader untouched; the packer copies the text and fills in
    // nothing.
    EXPECT_EQ(pet.base_data_rows(0).desc(), "Lets %d standby heroes lend %s of their strength");
    EXPECT_EQ(pet.base_data_rows(1).level(), 2);
    EXPECT_EQ(pet.base_data_rows(1).desc(), "");  // later levels of 11000 take the first row's texts
    // A text column with a bare col_ name is carried like the others, so it needs a cell in the
    // fixture and a check here.
    EXPECT_EQ(pet.gem_skill_rows(0).col_1(), "z");
    EXPECT_EQ(pet.assist_rows(0).attr_percent(), 250);
    EXPECT_EQ(pet.agility_rows(0).agility(), 45);
    EXPECT_EQ(pet.pet_act_list_rows(0).act_list(), "{'stand'}");
}

TEST(TableRoundTrip, DungeonData) {
    const auto dungeon = packed<tbl::ziv_dungeon_data>();
    EXPECT_EQ(dungeon.chapter_data_rows(1).teamlev(), 15);
    ASSERT_EQ(dungeon.base_data_rows_size(), 2);
    const auto& normal = dungeon.base_data_rows(0);
    EXPECT_EQ(normal.remaining_number(), 0);  // unlimited attempts
    // Lists of ids are kept as one text cell with commas. Splitting them is left to whoever reads
    // the table.
    EXPECT_EQ(normal.reward_list(), "10001,40011");
    EXPECT_EQ(normal.monster_list(), "20001,20002");
    EXPECT_EQ(dungeon.base_data_rows(1).dun_type(), 1);
    // The three box sheets have the same column, so each fixture holds a letter of its own: n, h
    // and m. If two sheets were swapped, the letters would show it.
    EXPECT_EQ(dungeon.box_normal_rules_rows(0).col_1(), "n");
    EXPECT_EQ(dungeon.box_hard_rules_rows(0).col_1(), "h");
    EXPECT_EQ(dungeon.box_nightmare_rules_rows(0).col_1(), "m");
    ASSERT_EQ(dungeon.chapter_clearance_reward_rows_size(), 2);
    // base_id is text in this sheet, as it holds a pair such as "40011,3", while the item sheets
    // use the same name for a whole number.
    EXPECT_EQ(dungeon.chapter_clearance_reward_rows(0).base_id(), "40011,3");
    EXPECT_EQ(dungeon.chapter_clearance_reward_rows(1).base_id(), "");  // no item
    EXPECT_EQ(dungeon.box_dungeon_reward_rows(0).type(), 3);
    EXPECT_EQ(dungeon.buy_dungeon_num_rows(1).loss_gold(), 40);
    const auto& camp = dungeon.res_dungeon_rows(0);
    // Braces and commas inside the cell are data and not structure, so the nested list comes back
    // as a single string.
    EXPECT_EQ(camp.monsters(), "{20001,1},{20002,2}");
    EXPECT_EQ(camp.produce_type(), 1);
    EXPECT_EQ(camp.reward_num(), 50);
}

TEST(TableRoundTrip, DropData) {
    const auto drop = packed<tbl::ziv_drop_data>();
    ASSERT_EQ(drop.pay_card_rows_size(), 2);
    EXPECT_EQ(drop.pay_card_rows(1).currency(), 2);
    EXPECT_EQ(drop.pay_card_rows(1).price(), 10);
    // Zero rows are allowed only because this sheet has no columns; packed() would have reported
    // it otherwise.
    EXPECT_EQ(drop.free_card_rows_size(), 0);
}

TEST(TableRoundTrip, ClimbingData) {
    const auto tower = packed<tbl::ziv_climbing_data>();
    // The three difficulties are separate sheets. One cell or more is read from each, with
    // different lists, so that a mix-up between them shows.
    const auto& floor = tower.normal_difficulty_rows(0);
    EXPECT_EQ(floor.id(), 60001);
    EXPECT_EQ(floor.integral(), 5);
    EXPECT_EQ(floor.loss_physical(), 4);
    // A list of one item looks like a number but is still text, the same kind as the longer list
    // in the nightmare sheet.
    EXPECT_EQ(floor.reward_list(), "40011");
    EXPECT_EQ(tower.hard_difficulty_rows(0).monster_list(), "20003");
    EXPECT_EQ(tower.nightmare_difficulty_rows(0).reward_list(), "10001,40011");
    EXPECT_EQ(tower.box_reward_rows(0).integral(), 30);
    // The ids keep the order in which they were written and are not sorted: 40011 stands before
    // 10001.
    EXPECT_EQ(tower.box_reward_rows(0).reward_id(), "40011,10001");
}

TEST(TableRoundTrip, PuzzleDungeonData) {
    const auto puzzle = packed<tbl::ziv_puzzle_dungeon_data>();
    const auto& stage = puzzle.puzzle_dungeon_cfg_rows(0);
    EXPECT_EQ(stage.monstor(), "20001,20002");
    // The pair is separated by a semicolon, which has no meaning in the CSV and stays part of the
    // text.
    EXPECT_EQ(stage.cost1(), "1;500");
    EXPECT_EQ(stage.cost2(), "");  // counts as "2;0"
    EXPECT_EQ(stage.prompt3(), "Go around");
    EXPECT_EQ(stage.join_lev(), 18);
    ASSERT_EQ(puzzle.puzzle_dungeon_open_cfg_rows_size(), 2);
    // The numbered grid columns are matched by name. Row 0 is checked at grid12 and row 1 at
    // grid2, so a shift among them would be noticed at either end.
    EXPECT_EQ(puzzle.puzzle_dungeon_open_cfg_rows(0).grid12(), 1);
    EXPECT_EQ(puzzle.puzzle_dungeon_open_cfg_rows(0).init_line(), 1);
    EXPECT_EQ(puzzle.puzzle_dungeon_open_cfg_rows(1).grid2(), 1);
    EXPECT_EQ(puzzle.puzzle_open_next_cfg_rows(0).num(), 6);
}

TEST(TableRoundTrip, ResContendData) {
    const auto guards = packed<tbl::ziv_res_contend_data>();
    const auto& imp = guards.guard_base_rows(0);
    EXPECT_EQ(imp.pas_skill2(), 2301);
    EXPECT_EQ(imp.atk_action3(), 3);
    EXPECT_EQ(imp.dead_audio_id(), 10003);
    EXPECT_EQ(guards.base_attr_rows(0).anti_burn(), 2);
    EXPECT_EQ(guards.attr_grow_rows(0).dun_id(), 1005);
    EXPECT_EQ(guards.attr_grow_rows(0).stare(), 10);
    // Row 1 holds the value to check; reading it also shows that more than one row of this sheet
    // was packed.
    EXPECT_EQ(guards.upgrade_cost_rows(1).soul_gem(), 10);
    EXPECT_EQ(guards.gallery_attr_rows(0).suck_blood(), 1);
}

TEST(TableRoundTrip, GuideData) {
    const auto guide = packed<tbl::ziv_guide_data>();
    ASSERT_EQ(guide.guide_dungeon_rows_size(), 2);
    const auto& first = guide.guide_dungeon_rows(0);
    EXPECT_EQ(first.endtype(), 2);
    EXPECT_EQ(first.area_click(), "100,100,300,260");
    EXPECT_EQ(first.anim7(), "npc_100001_stand");
    // anim7 and anim12 sit well along the run of numbered columns, where a column missed earlier
    // on would have moved the cells.
    EXPECT_EQ(first.anim12_delay(), "till_x_3");
    EXPECT_EQ(first.anim12_layer(), 2);
    // Underscores and commas both occur inside this text, and the packer gives neither a meaning.
    // The cell comes back as one string.
    EXPECT_EQ(first.lab1(), "Elder_Welcome, hero!_Welcome, heroine!");
    EXPECT_EQ(first.cond_end(), "normal");
    const auto& second = guide.guide_dungeon_rows(1);
    EXPECT_EQ(second.anim1_p(), "200,100,400,100,0.5");
    // The cell reads like a table literal with quotes, braces and an equals sign, but it is
    // carried as text and not evaluated.
    EXPECT_EQ(second.lab6(), "{txt = 'Drag', color = 'FBF1A0'}");
    EXPECT_EQ(second.get_hero(), "10001,10002");
    // An unset cell would read 0 as well, so this shows the value that readers get and not that
    // the cell was filled.
    EXPECT_EQ(second.is_can_pass(), 0);
    const auto& tutorial = guide.tutorial_dungeon_rows(0);
    EXPECT_EQ(tutorial.anim1_delay(), "stay_2");
    // cond_end appears in two sheets with the same meaning of a text cell, "normal" above and
    // "line" here, which keeps the two apart.
    EXPECT_EQ(tutorial.cond_end(), "line");
    const auto& step = guide.guide_normal_rows(0);
    EXPECT_EQ(step.group(), 1);
    EXPECT_EQ(step.cond2(), "nopass_dungeon_1002_1");
    EXPECT_EQ(step.target2(), "mainguide");
    EXPECT_EQ(step.is_request(), 2);
    const auto& knight = guide.guide_hero_rows(0);
    EXPECT_EQ(knight.hurt_audio_id(), 10009);
    EXPECT_EQ(knight.hp_max(), 5000);
    EXPECT_EQ(knight.battle_pos(), 1);
    ASSERT_EQ(guide.guide_stone_rows_size(), 2);
    EXPECT_EQ(guide.guide_stone_rows(1).gem_type(), 6);
    ASSERT_EQ(guide.dungeon_tips_rows_size(), 2);
    EXPECT_EQ(guide.dungeon_tips_rows(1).speed_tips(), "speed_10010_2");
}

}  // namespace
