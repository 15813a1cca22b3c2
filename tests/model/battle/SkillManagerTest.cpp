/*
 * SetUp writes one active skill with three tiers and one passive with two levels, along with
 * buffs, looks and passive effects; load() installs both tables and has the SkillManager singleton
 * parse them once. Lookups of an active skill pick a tier by stone count and a level by number and
 * hand out a fresh record each time. Passives and buffs come back as pointers, null when unknown,
 * and the same passive level gives the same pointer. Changes to the tables count only if they are
 * made before the first load().
 */
#include "model/core/SkillManager.h"

#include <gtest/gtest.h>

#include <string>

#include "BattleTables.h"
#include "base/LiteralTable.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace {

using model::SkillManager;
using model::SkillType;

// The same number is written out in the tier text in SetUp, so the two have to change together.
constexpr int kVolley = 100001;
constexpr int kWard = 100004;

class SkillManagerTest : public BattleTables {
protected:
    void SetUp() override {
        BattleTables::SetUp();
        const auto tier = [&](int count, const char* name, const char* factor) {
            auto* row = skills.add_itt_skill_rows();
            // The four backslashes before each n become two in the row's text, and parsing that
            // text leaves one. The record therefore holds a backslash and the letter n, which
            // getDesc() later turns into a real line break.
            row->set_skill_id(kVolley);
            row->set_num_clear(count);
            // The text holds a header followed by the list of levels. In
            // {2,5,800,13000,80,{...},{130}} the items are the level, the hero level, the gold
            // cost, the attack factor, the extra damage, the script arguments and the values for
            // the description. Only the first level's factor differs from tier to tier.
            row->set_skill_info(std::string("return {100001,'") + name + "'," + std::to_string(count) +
                                ",0,2,5,3,1,10006,'Hurls embers.\\\\nBurns them.\\\\nThird line.',"
                                "'Deals %s of attack, and burns for %s.'},"
                                "{{1,1,100," +
                                factor +
                                ",50,{{404,{6000,2,-80}}},{}},"
                                "{2,5,800,13000,80,{{404,{6000,2,-90}}},{130}},"
                                "{3,9,1600,14000,90,{},{140,120}}}");
        };
        tier(3, "Ember Volley", "12000");
        tier(6, "Ember Volley II", "15000");
        tier(9, "Ember Volley III", "18000");

        // Each call adds one level of the same passive. The hero level and the cost are worked out
        // from the lev column: 7 gives 70 and 3500, 1 gives 10 and 500.
        const auto passive = [&](int level, const char* name, int atk, int script, const char* args) {
            auto* row = skills.add_pas_skill_rows();
            row->set_id(kWard);
            row->set_name(name);
            row->set_lev(level);
            row->set_hero_lev(level * 10);
            row->set_cost_gold(level * 500);
            row->set_atk(atk);
            row->set_stare(5);
            row->set_script_id(script);
            row->set_script_args(args);
            row->set_desc("Stands firm.");
        };
        passive(7, "Stone Ward", 20, 20016, "{3000}");  // the lev column is not what makes it level 1
        passive(1, "ignored name", 40, 0, "{9999}");

        auto* buff = skills.add_buff_data_rows();
        buff->set_id(404);
        buff->set_nature(2);
        buff->set_arg_type(1);
        buff->set_impact_value_type(1);
        // Holds a 0 and an empty entry, as the target effects below do, because the two columns
        // treat 0 differently.
        buff->set_effect_id("0,,23038,23032");
        buff->set_add_effect_id(7);
        skills.add_buff_data_rows()->set_id(405);

        auto* args = arguments.add_atk_skill_arg_rows();
        args->set_id(kVolley);
        args->set_trigger_time("200,450");
        args->set_target_effectid("0,,23038,x,23032");
        args->set_middle_attack_effectid("10002");
        args->set_shake_num(3);
        // This id has a look but no skill row, so it shows what each lookup answers when only half
        // of the data exists.
        auto* plain = arguments.add_atk_skill_arg_rows();
        plain->set_id(1001);
        plain->set_trigger_time("0");
        auto* near = arguments.add_near_data_rows();
        near->set_id(1001);
        near->set_close_to_type(2);
        arguments.add_near_data_rows()->set_id(5555);  // no such skill: ignored
        auto* effect = arguments.add_pas_skill_arg_rows();
        effect->set_id(20016);
        effect->set_effect_id(25000);
    }
    SkillManager& load() {
        // Both tables must be in place before parseConfig(), which fills skills and looks in one
        // go and does nothing on a later call.
        install(skills);
        install(arguments);
        auto& manager = SkillManager::getInstance();
        manager.parseConfig();
        return manager;
    }

    tbl::ziv_skill_data_convert_2 skills;
    tbl::ziv_skill_argument arguments;
};

// A chain counts as the highest tier that it reaches: 5 gives the tier of 3 and 8 that of 6. Both
// ends are held, so 0 still gives the lowest tier and 19 the highest.
TEST_F(SkillManagerTest, AChainsLengthPicksTheTierOfTheActiveSkill) {
    auto& manager = load();
    const std::pair<int, const char*> cases[] = {
        {0, "Ember Volley"},    {3, "Ember Volley"},     {5, "Ember Volley"},     {6, "Ember Volley II"},
        {8, "Ember Volley II"}, {9, "Ember Volley III"}, {19, "Ember Volley III"}};
    for (const auto& [gems, name] : cases) {
        const auto skill = manager.getInitiativeSkillData(kVolley, 1, gems);
        ASSERT_TRUE(skill) << gems;
        EXPECT_EQ(skill->getName(), name) << gems;
        EXPECT_EQ(skill->_eliminateBaseNum, model::gemTier(gems));
    }
    // Without a stone count the lowest tier is taken.
    EXPECT_EQ(manager.getSkillData(kVolley, 1)->active()->getName(), "Ember Volley");
    EXPECT_FALSE(manager.getSkillData(424242, 1));
    EXPECT_FALSE(manager.getInitiativeSkillData(kVolley, 4, 3));  // no such level
    // A passive's id gives nothing when it is asked for as an active skill.
    EXPECT_FALSE(manager.getInitiativeSkillData(kWard, 1, 3));
}

TEST_F(SkillManagerTest, AnActiveRecordTakesTheHeaderAndItsLevel) {
    const auto skill = load().getInitiativeSkillData(kVolley, 2, 3);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->getId(), kVolley);
    EXPECT_EQ(skill->_level, 2);
    EXPECT_EQ(skill->_nearFarType, model::SkillDataCfg::FAR_SKILL);
    EXPECT_EQ(skill->atkTargetType, 5);
    EXPECT_EQ(skill->_targetNum, 3);
    EXPECT_EQ(skill->_atkScriptId, model::SkillScriptType::BUFF_FOR_TARGET);
    EXPECT_EQ(skill->getHeroLev(), 5);
    EXPECT_EQ(skill->getUpgradeCostGold(), 800);
    EXPECT_EQ(skill->_atkFactor, 13000);
    EXPECT_EQ(skill->_extraDamage, 80);
    ASSERT_EQ(skill->_atkScriptArgs.size(), 1u);
    const auto* row = skill->_atkScriptArgs[0].table();
    ASSERT_NE(row, nullptr);
    // Items of a literal table count from 1, unlike the vector that holds it. In
    // {404,{6000,2,-90}} item 1 is the buff, and item 3 of the inner table is its value.
    EXPECT_EQ(row->get(1).integer(), 404);
    EXPECT_EQ(row->get(2).table()->get(3).number(), -90);
    EXPECT_EQ(skill->skillType, SkillType::ITT);
}

// Level 1 shows the first text of the header and higher levels the second, filled from the level's
// values in order. Level 2 brings only 130, so its second placeholder stays; level 3 brings 140
// and 120 and fills both.
TEST_F(SkillManagerTest, LevelDescriptionsFillTheTemplateWhileValuesLast) {
    auto& manager = load();
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 1, 3)->_describe, "Hurls embers.\\nBurns them.\\nThird line.");
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 2, 3)->_describe, "Deals 130 of attack, and burns for %s.");
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 3, 3)->_describe, "Deals 140 of attack, and burns for 120.");
    // Two written lines at most, the first ending in a real line break.
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 1, 3)->getDesc(), "Hurls embers.\nBurns them.");
    // A text of a single line still gets the line break at its end.
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 2, 3)->getDesc(), "Deals 130 of attack, and burns for %s.\n");
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 1, 3)->getAlertDesc().find('\\'), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(manager.getInitiativeSkillData(kVolley, 1, 3)->getAlertDesc().rfind("Ember Volley:Hurls", 0), 0u);
}

TEST_F(SkillManagerTest, TwoLookupsGiveTwoRecordsWithTheSameValues) {
    auto& manager = load();
    auto first = manager.getSkillDetailCfg(kVolley, 1, 9);
    ASSERT_TRUE(first);
    // Both halves of the first record are changed, the values and the look. The second lookup
    // still gives 18000 and two trigger times, so neither half is shared.
    first->cfg._atkFactor = 1;
    first->args.triggerTimeList.clear();
    const auto second = manager.getSkillDetailCfg(kVolley, 1, 9);
    EXPECT_EQ(second->cfg._atkFactor, 18000);
    EXPECT_EQ(second->args.triggerTimeList.size(), 2u);
    EXPECT_FALSE(manager.getSkillDetailCfg(1001, 1, 3));  // a look without a skill row is nothing
}

TEST_F(SkillManagerTest, APassiveLevelIsItsRowInFileOrder) {
    auto& manager = load();
    const auto* first = manager.getPassiveSkillData(kWard, 1);
    ASSERT_NE(first, nullptr);
    // The level asked for is the row's place among the rows of its id, while this field keeps the
    // lev column. Hence level 1 holds 7.
    EXPECT_EQ(first->level, 7);
    EXPECT_EQ(first->scriptId, 20016);
    ASSERT_EQ(first->scriptArgs.size(), 1u);
    EXPECT_EQ(first->scriptArgs[0].integer(), 3000);
    EXPECT_EQ(first->attr("atk"), 20);
    EXPECT_EQ(first->attr("stare"), 5);
    // An attribute that the row leaves unset reads as 0.
    EXPECT_EQ(first->attr("pdef"), 0);
    EXPECT_EQ(first->getDesc(), "Stands firm.\n");

    const auto* second = manager.getPassiveSkillData(kWard, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name, "Stone Ward");  // the first row's name
    EXPECT_EQ(second->attr("atk"), 40);
    EXPECT_TRUE(second->scriptArgs.empty());                  // no script, no arguments
    EXPECT_EQ(manager.getPassiveSkillData(kWard, 1), first);  // shared
    EXPECT_EQ(manager.getPassiveSkillData(kWard, 3), nullptr);
    // Levels count from 1, so 0 is outside the range just as 3 is with two rows.
    EXPECT_EQ(manager.getPassiveSkillData(kWard, 0), nullptr);
    EXPECT_EQ(manager.getPassiveSkillData(kVolley, 1), nullptr);
    // Equal pointers show that the general lookup passes on the same shared record.
    EXPECT_EQ(manager.getSkillData(kWard, 2)->passive(), second);
    // The second row has 1 in its lev column, from which SetUp made a hero level of 10.
    EXPECT_EQ(manager.getSkillData(kWard, 2)->getHeroLev(), 10);
}

TEST_F(SkillManagerTest, KindsBuffsLooksAndPassiveEffectsAreKeptById) {
    auto& manager = load();
    EXPECT_EQ(manager.getSkillType(kVolley), SkillType::ITT);
    EXPECT_EQ(manager.getSkillType(kWard), SkillType::PASS);
    // A look alone does not give an id a type.
    EXPECT_FALSE(manager.getSkillType(1001));

    const auto* burn = manager.getBattleBuffConfigData(404);
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->nature, 2);
    // Only the empty entry is dropped here and the 0 is kept, whereas the target effects of a look
    // lose their 0 as well.
    EXPECT_EQ(burn->effectIds, (std::vector<int>{0, 23038, 23032}));
    EXPECT_EQ(burn->addEffectId, 7);
    // A buff without effects has no list at all, which differs from having an empty one.
    EXPECT_FALSE(manager.getBattleBuffConfigData(405)->effectIds);
    EXPECT_EQ(manager.getBattleBuffConfigData(406), nullptr);

    const auto look = manager.getSkillArgsCfg(kVolley);
    ASSERT_TRUE(look);
    // The table gives these times in thousandths of a second and the record holds seconds: 200
    // becomes 0.2.
    EXPECT_EQ(look->triggerTimeList, (std::vector<double>{0.2, 0.45}));
    EXPECT_EQ(look->targetEffectIds, (std::vector<int>{23038, 23032}));
    EXPECT_EQ(look->middleAttackEffectIds, (std::vector<int>{10002}));
    EXPECT_EQ(look->shakeNum, 3);
    EXPECT_EQ(look->closeToType, model::BattleType::closeType::RUN);
    const auto plain = manager.getSkillArgsCfg(1001);
    EXPECT_EQ(plain->triggerTimeList, (std::vector<double>{0}));
    // The near row with type 2 gives BLINK; the volley has no such row and gets RUN.
    EXPECT_EQ(plain->closeToType, model::BattleType::closeType::BLINK);
    EXPECT_FALSE(manager.getSkillArgsCfg(5555));

    // Passive effects are found by script id, 20016 here, and not by the id of the passive.
    ASSERT_NE(manager.getPasEffectData(20016), nullptr);
    EXPECT_EQ(manager.getPasEffectData(20016)->effectId, 25000);
    EXPECT_EQ(manager.getPasEffectData(20017), nullptr);
}

TEST_F(SkillManagerTest, ASecondParseReadsNothing) {
    auto& manager = load();
    // The emptied table is installed again, so a second parse that really read it would find no
    // skill rows.
    skills.Clear();
    install(skills);
    manager.parseConfig();
    EXPECT_EQ(manager.getSkillType(kVolley), SkillType::ITT);
}

}  // namespace
