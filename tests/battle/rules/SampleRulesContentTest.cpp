// The sample game's tables give the battle's rules something to run: a skill for every target rule and an AI row
// for every condition that the AI tests, so that any battle can use them.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "battle/rules/AIManager.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkFixture.h"
#include "framework/LogCapture.h"
#include "model/core/SkillManager.h"
#include "tables/ziv_ai_data.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace {

namespace AI = model::AIConfigType;

class SampleRulesContent : public FrameworkFixture {};

TEST_F(SampleRulesContent, EveryTargetRuleIsNamedByASkill) {
    auto& skills = model::SkillManager::getInstance();
    skills.parseConfig();
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_skill_data_convert_2>();
    std::set<int> types;
    for (const auto& row : table.itt_skill_rows()) {
        if (const auto skill = skills.getInitiativeSkillData(row.skill_id(), 1, row.num_clear())) {
            types.insert(skill->atkTargetType);
        }
    }
    for (int type = 0; type < model::SkillTargetType::COUNT; ++type)
        EXPECT_EQ(types.count(type), 1u) << "no skill aims by target type " << type;
}

TEST_F(SampleRulesContent, EveryConditionOfTheAIHasARowAndATest) {
    auto& ai = battle::AIManager::getInstance();
    ai.parseAIData();
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_ai_data>();
    std::set<std::tuple<int, int, int>> conditions;
    test::LogCapture log;
    for (const auto& unit : table.ai_rows()) {
        const auto* row = ai.getAIData(unit.id());
        ASSERT_NE(row, nullptr) << unit.id();
        EXPECT_TRUE(AI::skillIndex(row->behavior)) << unit.id();
        (void)ai.testCondition(*row);
        conditions.emplace(row->targetType, row->cdtAttr, row->cdtOperation);
    }
    EXPECT_EQ(log.text().find("AI Functioned not Processed"), std::string::npos);
    EXPECT_EQ(conditions.size(), 34u);
}

}  // namespace
