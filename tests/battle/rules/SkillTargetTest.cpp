/*
 * Checks which fighters a skill hits under numbered target rules, and which side each rule aims
 * at. The group cases build the right team with foes(), then ask getSkillTargetGroup through
 * pick(), which answers in fighter ids, or through at(), which turns those ids into field
 * positions. A foe's id is 10 plus its position, so either can be read from the other. The left
 * team is always fighter 1 at position 1 and fighter 2 at position 5. foes() has to run before a
 * pick, since the right team is empty until then.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/SkillTargetScript.h"

namespace {

using namespace rules_test;
using battle::getSkillTargetCamp;
using battle::getSkillTargetGroup;
namespace Type = model::BattleType;
namespace Target = model::SkillTargetType;

class SkillTargetTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        tables();
        attacker = &fighter(1, Type::ATTACKER, 1, {});
        // At 100 of 1000 hit points this fighter is badly hurt; type 14 picks it over the attacker
        // in the own-side test.
        fighter(2, Type::ATTACKER, 5, {{"hp", 1000}, {"hp_cur", 100}});
    }
    // Foes with these positions (ids 10 + position) and, when given, these hit points of 1000.
    void foes(const std::vector<int>& positions, const std::vector<double>& hp = {}) {
        enemyIds.clear();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const int id = 10 + positions[i];
            // hp runs parallel to positions: when given, it needs one entry per position, because
            // hp[i] is read for each of them.
            fighter(id, Type::STRIKER, positions[i], {{"hp", 1000}, {"hp_cur", hp.empty() ? 1000 : hp[i]}});
            enemyIds.push_back(id);
        }
    }
    // Passing another actor changes only whose view the request takes; fighters 1 and 2 stay the
    // left team and enemyIds the right one.
    std::optional<std::vector<int>> pick(std::optional<int> type, int count, const battle::EntityBase* by = nullptr) {
        battle::TargetRequest request{type, {1, 2}, enemyIds, by != nullptr ? by : attacker, count};
        return getSkillTargetGroup(request, random);
    }
    // The positions of the answer.
    std::vector<int> at(std::optional<int> type, int count) {
        std::vector<int> positions;
        // No answer becomes an empty list here, so cases that must tell the two apart call pick()
        // instead.
        for (const int id : pick(type, count).value_or(std::vector<int>{})) {
            positions.push_back(battle::EntityManager::getInstance().getEntityWithID(id)->getBattleFieldPosition());
        }
        return positions;
    }

    battle::EntityBase* attacker = nullptr;
    std::vector<int> enemyIds;
};

TEST_F(SkillTargetTest, RowRulesFallBackInTheirOrder) {
    // Nobody stands at 1 or 2, so rules that prefer the front have to fall back: type 21 gives {3}
    // here, but {1, 2} once those positions are filled below.
    foes({3, 5});
    const std::pair<int, std::vector<int>> cases[] = {
        {Target::targetType_0, {3}},     {Target::targetType_1, {3}},    {Target::targetType_2, {5}},
        {Target::targetType_3, {3, 5}},  {Target::targetType_4, {3, 5}}, {Target::targetType_5, {3, 5}},
        {Target::targetType_18, {3, 5}}, {Target::targetType_20, {3}},   {Target::targetType_21, {3}},
        {Target::targetType_16, {3, 5}},
    };
    for (const auto& [type, positions] : cases)
        EXPECT_EQ(at(type, 6), positions) << "type " << type;
    EXPECT_EQ(at(std::nullopt, 6), std::vector<int>{3}) << "no type is the middle row first";
    EXPECT_FALSE(pick(22, 6)) << "a number that is no type";

    foes({1, 2, 4});
    EXPECT_EQ(at(Target::targetType_21, 6), (std::vector<int>{1, 2}));
    EXPECT_EQ(at(Target::targetType_3, 6), (std::vector<int>{1, 2, 4}));
    // Type 4 passes over the front row: {1, 2, 4} leaves only 4, while {3, 5} above was taken
    // whole.
    EXPECT_EQ(at(Target::targetType_4, 6), std::vector<int>{4});
}

TEST_F(SkillTargetTest, OwnSideRulesReadTheActorsSide) {
    foes({1});
    EXPECT_EQ(at(Target::targetType_6, 6), std::vector<int>{1});
    EXPECT_EQ(at(Target::targetType_8, 6), std::vector<int>{5});
    EXPECT_EQ(at(Target::targetType_11, 6), (std::vector<int>{1, 5}));
    EXPECT_EQ(at(Target::targetType_19, 6), (std::vector<int>{1, 5}));
    EXPECT_EQ(pick(Target::targetType_14, 1), std::vector<int>{2});
    EXPECT_EQ(pick(Target::targetType_17, 6), std::vector<int>{1});
    // Seen from the other camp, its side is the own one.
    const auto* foe = battle::EntityManager::getInstance().getEntityWithID(11);
    // Ids are compared rather than positions, as fighters 1 and 11 both stand at position 1.
    EXPECT_EQ(pick(Target::targetType_11, 6, foe), std::vector<int>{11});
    EXPECT_EQ(pick(Target::targetType_5, 6, foe), (std::vector<int>{1, 2}));
}

TEST_F(SkillTargetTest, AColumnIsTheOneWhoseFrontIsNearer) {
    foes({2, 3, 4});
    // Odd and even positions form the two columns. The even one begins at 2 and the odd one at 3,
    // so 2 and 4 are taken.
    EXPECT_EQ(at(Target::targetType_16, 6), (std::vector<int>{2, 4}));
    foes({1, 2});
    bool first = false;
    bool second = false;
    for (int n = 0; n < 40; ++n) {
        const auto column = at(Target::targetType_16, 6);
        first = first || column == std::vector<int>{1};
        second = second || column == std::vector<int>{2};
    }
    EXPECT_TRUE(first && second) << "a coin decides between columns as near";
}

TEST_F(SkillTargetTest, ManyAreCutAtRandomAndOrderedByPosition) {
    // Foes are listed in descending order, so an ascending answer cannot come from the input
    // order. Two out of six gives 15 possible pairs, and 30 draws must show at least four of them.
    foes({6, 5, 4, 3, 2, 1});
    std::set<std::vector<int>> seen;
    for (int n = 0; n < 30; ++n) {
        const auto positions = at(Target::targetType_5, 2);
        ASSERT_EQ(positions.size(), 2u);
        EXPECT_LT(positions[0], positions[1]);
        seen.insert(positions);
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(SkillTargetTest, HitPointRulesKeepTheirRanking) {
    foes({1, 3, 5}, {500, 200, 900});
    // The ranking sets the order, not the position: 200 points at position 3 come before 500 at
    // position 1.
    EXPECT_EQ(at(Target::targetType_12, 2), (std::vector<int>{3, 1}));
    EXPECT_EQ(at(Target::targetType_13, 2), (std::vector<int>{5, 1}));
    EXPECT_EQ(at(Target::targetType_12, 9), (std::vector<int>{3, 1, 5}));

    // The fewest hit points in the front row, not the lowest share.
    foes({1, 2}, {300, 120});
    // Position 2 now has 120 of 200, or 60%, against 300 of 1000, or 30%, so a pick by share would
    // give position 1.
    battle::EntityManager::getInstance().getEntityWithID(12)->updateTotalHp(200);
    EXPECT_EQ(at(Target::targetType_20, 1), std::vector<int>{2});
}

TEST_F(SkillTargetTest, FightersOutOfTheBattleAreNeverPicked) {
    foes({1, 3});
    auto& entities = battle::EntityManager::getInstance();
    entities.getEntityWithID(11)->setIsFlee(true);
    EXPECT_EQ(at(Target::targetType_0, 6), std::vector<int>{3});
    entities.getEntityWithID(13)->setCurrentHp(0);
    // With one foe fled and the other at zero hit points the result is no answer, not an empty
    // list.
    EXPECT_FALSE(pick(Target::targetType_0, 6));
    EXPECT_FALSE(pick(Target::targetType_12, 6));
    battle::TargetRequest request{Target::targetType_5, {1, 2}, enemyIds, attacker, 6};
    (void)getSkillTargetGroup(request, random);
    EXPECT_TRUE(request.rightTeam.empty()) << "the request keeps only those still in";
    attacker->setIsFlee(true);
    EXPECT_EQ(pick(Target::targetType_17, 1), std::vector<int>{1}) << "the actor itself, even when out";
}

TEST_F(SkillTargetTest, EachTypeAimsAtOneSide) {
    for (int type = 0; type < Target::COUNT; ++type) {
        const bool ally = (type >= 6 && type <= 11) || type == 14 || type == 15 || type == 17 || type == 19;
        const auto camp = getSkillTargetCamp(type);
        // Type 21 picks a group like the others but has no camp, so it gets the same empty answer
        // as the numbers outside the range.
        if (type == Target::targetType_21) {
            EXPECT_FALSE(camp);
        } else {
            EXPECT_EQ(camp, ally ? Type::SKILL_ALLY : Type::SKILL_ENEMY) << type;
        }
    }
    EXPECT_FALSE(getSkillTargetCamp(-1));
    EXPECT_FALSE(getSkillTargetCamp(22));
}

}  // namespace
