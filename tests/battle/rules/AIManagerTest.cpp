/*
 * Checks when an AI row's condition holds and which row the enemy side then acts on. The fixture
 * places two fighters on each side; tests either ask about a single row through holds, or install
 * rows and a list and call generateEnemyAI repeatedly. Conditions are seen from the AI's side:
 * ALLY means fighters 7 and 8, ENEMY means 1 and 2. The managers are singletons that the tests
 * change as they go, so the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/AIManager.h"
#include "model/battle/BattleManager.h"

namespace {

using namespace rules_test;
using battle::AIData;
using battle::AIManager;
namespace AI = model::AIConfigType;
namespace Type = model::BattleType;

// The parameter order differs from that of the AIData fields: triggerTimes comes second there, and
// argType before arg. By default a row compares a plain value, has a full chance and, with 0
// trigger times, is not used up.
AIData rowOf(int id, int target, int attr, int operation, int arg, int argType = 1, int percent = 100,
             int triggerTimes = 0, const char* behavior = "blue") {
    return AIData{id, triggerTimes, target, attr, operation, argType, arg, percent, AI::USE_SKILL, behavior};
}

class AIManagerTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        tables();
        // The player's side: 1000 of 1000 and 200 of 1000; the AI's side: 600 of 1000 and 300 of 1000.
        fighter(1, Type::ATTACKER, 1, {{"hp", 1000}});
        fighter(2, Type::ATTACKER, 2, {{"hp", 1000}, {"hp_cur", 200}});
        fighter(7, Type::STRIKER, 1, {{"hp", 1000}, {"hp_cur", 600}});
        fighter(8, Type::STRIKER, 2, {{"hp", 1000}, {"hp_cur", 300}});
        // The manager gets the address of the fixture's own round, the object through which the
        // buff test adds its stuns.
        ai.initBattleData(&round);
    }
    bool holds(const AIData& row) { return ai.testCondition(row); }

    AIManager& ai = AIManager::getInstance();
};

TEST_F(AIManagerTest, HitPointConditionsCompareASideOrAnyOfIt) {
    struct Case {
        int target;
        int attr;
        int operation;
        int arg;
        int argType;
        bool holds;
    };
    // Percent arguments count in ten-thousandths: 4500 of a team's 2000 is 900, just what the
    // allies have, so LE holds and LT does not. TEAM_HP adds up the side, while ANYONE_HP needs
    // one fighter to pass, each measured against its own maximum: GT 599 holds through the 600 of
    // fighter 7 alone.
    const Case cases[] = {
        {AI::ALLY, AI::TEAM_HP, AI::LT, 901, 1, true},  // 900 together
        {AI::ALLY, AI::TEAM_HP, AI::LT, 900, 1, false},
        {AI::ALLY, AI::TEAM_HP, AI::EQ, 900, 1, true},
        {AI::ALLY, AI::TEAM_HP, AI::GE, 900, 1, true},
        {AI::ALLY, AI::TEAM_HP, AI::GT, 900, 1, false},
        {AI::ALLY, AI::TEAM_HP, AI::LE, 4500, AI::PERCENT, true},  // 45% of 2000
        {AI::ALLY, AI::TEAM_HP, AI::LT, 4500, AI::PERCENT, false},
        {AI::ENEMY, AI::TEAM_HP, AI::GT, 6000, AI::PERCENT, false},  // 1200 of 2000
        {AI::ENEMY, AI::TEAM_HP, AI::LE, 1200, 1, true},
        {AI::ENEMY, AI::TEAM_HP, AI::LT, 1201, 1, true},
        {AI::ENEMY, AI::TEAM_HP, AI::EQ, 1200, 1, true},
        {AI::ENEMY, AI::TEAM_HP, AI::GE, 1201, 1, false},
        {AI::ALLY, AI::ANYONE_HP, AI::GT, 599, 1, true},
        {AI::ALLY, AI::ANYONE_HP, AI::EQ, 600, 1, true},
        {AI::ALLY, AI::ANYONE_HP, AI::GE, 601, 1, false},
        {AI::ENEMY, AI::ANYONE_HP, AI::LE, 200, 1, true},
        {AI::ALLY, AI::ANYONE_HP, AI::LT, 3000, AI::PERCENT, false},  // 300 is not below 30%
        {AI::ALLY, AI::ANYONE_HP, AI::LE, 3000, AI::PERCENT, true},
        {AI::ENEMY, AI::ANYONE_HP, AI::LT, 3000, AI::PERCENT, true},
        {AI::ENEMY, AI::ANYONE_HP, AI::GE, 1000, 1, true},
        {AI::ENEMY, AI::ANYONE_HP, AI::GT, 1000, 1, false},
        {AI::ENEMY, AI::ANYONE_HP, AI::EQ, 200, 1, true},
        {AI::ALLY, AI::TEAM_HP, AI::DIVISIBLE, 3, 1, false},  // no such test
        {AI::OTHER, AI::TEAM_HP, AI::LT, 99999, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holds(rowOf(1, c.target, c.attr, c.operation, c.arg, c.argType)), c.holds)
            << c.target << "/" << c.attr << "/" << c.operation << " " << c.arg;
    }
    // The dead count with 0 hit points.
    battle::EntityManager::getInstance().getEntityWithID(8)->setCurrentHp(0);
    EXPECT_TRUE(holds(rowOf(1, AI::ALLY, AI::ANYONE_HP, AI::EQ, 0)));
    // The dead fighter's maximum still counts: 600 of 2000 is 3000, whereas leaving it out would
    // give 600 of 1000, or 6000.
    EXPECT_TRUE(holds(rowOf(1, AI::ALLY, AI::TEAM_HP, AI::EQ, 3000, AI::PERCENT)));
}

TEST_F(AIManagerTest, RoundConditionsCountWithinTheWave) {
    auto& battles = model::BattleManager::getInstance();
    // Collects those of rounds 1 to 9 in which the row holds, so each expectation below shows both
    // sides of its bound. The shared round index is left at 9 after each call.
    const auto passes = [&](int operation, int arg) {
        std::vector<int> rounds;
        for (int r = 1; r <= 9; ++r) {
            battles.setRoundIndex(r);
            if (holds(rowOf(1, AI::OTHER, AI::ROUND, operation, arg))) rounds.push_back(r);
        }
        return rounds;
    };
    EXPECT_EQ(passes(AI::DIVISIBLE, 3), (std::vector<int>{3, 6, 9}));
    // A divisor of 0 passes in all nine rounds. It needs its own case, as taking a remainder by 0
    // is undefined in C++.
    EXPECT_EQ(passes(AI::DIVISIBLE, 0).size(), 9u);
    EXPECT_EQ(passes(AI::LT, 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(passes(AI::GT, 7), (std::vector<int>{8, 9}));
    EXPECT_EQ(passes(AI::EQ, 4), std::vector<int>{4});
    EXPECT_EQ(passes(AI::GE, 8), (std::vector<int>{8, 9}));
    EXPECT_EQ(passes(AI::LE, 2), (std::vector<int>{1, 2}));
}

TEST_F(AIManagerTest, BuffConditionsAskTheSideAsAWholeOrOneByOne) {
    std::vector<model::BuffEffectVO> stun{buff(Buff::STUN, 2, 0)};
    round.addBuff(1, stun);
    const int id = Buff::STUN;
    struct Case {
        int target;
        int attr;
        int operation;
        bool holds;
    };
    // Just fighter 1 is stunned. TEAM_BUFF with CONTAIN wants the buff on the whole side, and its
    // NOT_CONTAIN holds as soon as one fighter lacks it. ANYONE_BUFF with NOT_CONTAIN wants nobody
    // to have it, so it fails here although fighter 2 is free of the stun.
    const Case partly[] = {
        {AI::ENEMY, AI::TEAM_BUFF, AI::CONTAIN, false},     {AI::ENEMY, AI::ANYONE_BUFF, AI::CONTAIN, true},
        {AI::ENEMY, AI::TEAM_BUFF, AI::NOT_CONTAIN, true},  {AI::ENEMY, AI::ANYONE_BUFF, AI::NOT_CONTAIN, false},
        {AI::ALLY, AI::ANYONE_BUFF, AI::NOT_CONTAIN, true}, {AI::ALLY, AI::TEAM_BUFF, AI::CONTAIN, false},
        {AI::ALLY, AI::TEAM_BUFF, AI::NOT_CONTAIN, true},   {AI::ALLY, AI::ANYONE_BUFF, AI::CONTAIN, false},
    };
    for (const auto& c : partly)
        EXPECT_EQ(holds(rowOf(1, c.target, c.attr, c.operation, id)), c.holds) << c.target << c.attr << c.operation;

    std::vector<model::BuffEffectVO> again{buff(Buff::STUN, 2, 0)};
    round.addBuff(2, again);
    // With fighter 2 stunned as well the whole side has the buff, and both team answers flip.
    EXPECT_TRUE(holds(rowOf(1, AI::ENEMY, AI::TEAM_BUFF, AI::CONTAIN, id)));
    EXPECT_FALSE(holds(rowOf(1, AI::ENEMY, AI::TEAM_BUFF, AI::NOT_CONTAIN, id)));

    // A side with nobody fails all four.
    battle::EntityManager::getInstance().reset();
    // NOT_CONTAIN is therefore not a plain negation of CONTAIN: for an empty side both are false.
    for (const int attr : {AI::TEAM_BUFF, AI::ANYONE_BUFF}) {
        for (const int operation : {AI::CONTAIN, AI::NOT_CONTAIN})
            EXPECT_FALSE(holds(rowOf(1, AI::ALLY, attr, operation, id)));
    }
}

TEST_F(AIManagerTest, ARowIsPickedByItsConditionChanceAndUses) {
    // The three conditions hold from round 1 on, so the rows differ in the rest: the first has a
    // single use, the second no limit, the third a chance of 0.
    const AIData always = rowOf(1, AI::OTHER, AI::ROUND, AI::GE, 1, 1, 100, 1, "red");
    const AIData second = rowOf(2, AI::OTHER, AI::ROUND, AI::GE, 1, 1, 100, 0, "purple");
    const AIData never = rowOf(3, AI::OTHER, AI::ROUND, AI::GE, 1, 1, 0, 0, "purple");
    ai.setRows({{1, always}, {2, second}, {3, never}, {10000, rowOf(10000, AI::OTHER, AI::ROUND, AI::GE, 1)}});

    // The list is tried in order. The first call takes row 1 and spends its one use, so the next
    // two fall through to row 2.
    ai.setAIList({AI::triggerType::CONDITION, {1, 2}});
    EXPECT_EQ(ai.generateEnemyAI(random).id, 1);
    EXPECT_EQ(ai.generateEnemyAI(random).id, 2);
    EXPECT_EQ(ai.generateEnemyAI(random).id, 2);
    ai.setAIList({AI::triggerType::CONDITION, {1, 2}});
    EXPECT_EQ(ai.generateEnemyAI(random).id, 1) << "a new wave counts afresh";

    ai.setAIList({AI::triggerType::CONDITION, {3}});
    EXPECT_EQ(ai.generateEnemyAI(random).id, 10000) << "a failed chance falls to the default";
    ai.setAIList({AI::triggerType::CONDITION, {55, 56}});
    EXPECT_EQ(ai.generateEnemyAI(random).id, 10000) << "ids without rows";

    // The loop goes by position, one step per call, and wraps after the third. Neither chance nor
    // uses count here: row 3 comes up with its chance of 0, and row 1 comes up twice with its
    // single use.
    ai.setAIList({AI::triggerType::ROUND_LOOP, {1, 2, 3}});
    std::vector<int> loop;
    for (int r = 0; r < 5; ++r)
        loop.push_back(ai.generateEnemyAI(random).id);
    EXPECT_EQ(loop, (std::vector<int>{1, 2, 3, 1, 2}));

    // Without the default row the enemy side uses its red skills.
    ai.setRows({});
    ai.setAIList({AI::triggerType::CONDITION, {}});
    // Row 10000 above had the behavior "blue" from rowOf, so "red" shows that this answer comes
    // from the manager itself and not from rows set earlier.
    const AIData& fallback = ai.generateEnemyAI(random);
    EXPECT_EQ(fallback.behaviorType, AI::USE_SKILL);
    EXPECT_EQ(fallback.behavior, "red");
}

}  // namespace
