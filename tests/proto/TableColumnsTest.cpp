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
    const char* unit;
    const char* columns;
};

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
};

const gp::Descriptor* unit(const std::string& name) {
    return gp::DescriptorPool::generated_pool()->FindMessageTypeByName("tbl." + name);
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string word; in >> word;)
        all.push_back(word);
    return all;
}

TEST(TableColumns, FixedColumnsHaveTheirNamesKindsAndNumbers) {
    for (const auto& fixed : kFixed) {
        SCOPED_TRACE(fixed.unit);
        const gp::Descriptor* descriptor = unit(fixed.unit);
        ASSERT_NE(descriptor, nullptr);
        const auto columns = words(fixed.columns);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto colon = columns[i].find(':');
            const std::string name = columns[i].substr(0, colon);
            const gp::FieldDescriptor* column = descriptor->FindFieldByName(name);
            ASSERT_NE(column, nullptr) << name;
            EXPECT_EQ(column->number(), static_cast<int>(i) + 1) << name;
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
    ASSERT_NE(descriptor, nullptr) << unitName;
    for (const auto& name : names) {
        const gp::FieldDescriptor* column = descriptor->FindFieldByName(name);
        ASSERT_NE(column, nullptr) << unitName << " lacks " << name;
        EXPECT_EQ(column->type(), type) << unitName << "." << name;
    }
}

// The story-step reader takes 91 names and the puzzle-stage reader 16; the first schemas of these units
// declared 81 and 15, so that some columns could never be filled.
TEST(TableColumns, EveryColumnThatTheStoryAndPuzzleReadersTakeIsDeclared) {
    std::vector<std::string> texts = {"cond1", "cond2", "conds", "area_click", "screen", "get_hero", "cond_end"};
    std::vector<std::string> integers = {"id", "endType", "islock", "is_replay", "is_offset", "is_can_pass"};
    for (int part = 1; part <= 12; ++part) {
        const std::string anim = "anim" + std::to_string(part);
        for (const char* suffix : {"", "_way", "_p", "_delay"})
            texts.push_back(anim + suffix);
        integers.push_back(anim + "_repeat");
        integers.push_back(anim + "_layer");
    }
    for (int label = 1; label <= 6; ++label)
        texts.push_back("lab" + std::to_string(label));
    ASSERT_EQ(texts.size() + integers.size(), 91u);
    const std::string story = "ziv_guide_data.ziv_guide_dungeon_unit";
    expectDeclared(story, texts, gp::FieldDescriptor::TYPE_STRING);
    expectDeclared(story, integers, gp::FieldDescriptor::TYPE_INT32);

    const std::string puzzle = "ziv_puzzle_dungeon_data.ziv_puzzle_dungeon_cfg_unit";
    expectDeclared(puzzle,
                   {"dun_name", "monstor", "reward", "cost1", "prompt1", "cost2", "prompt2", "cost3", "prompt3"},
                   gp::FieldDescriptor::TYPE_STRING);
    expectDeclared(puzzle, {"dun_id", "dun_type", "combat_id", "diff", "loss_physical", "style", "join_lev"},
                   gp::FieldDescriptor::TYPE_INT32);
}

}  // namespace
