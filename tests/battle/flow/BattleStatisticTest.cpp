// The counts of a battle read by the result request and the statistics window, over the fighters of a battle
// held before its entrance: damage rounded up by fighter and in position order, the player's total, the deaths by
// side and by monster, the death summary kept once made, and the foes of the wave being fought only.

#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/BattleSchedule.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/flow/FlowFixture.h"

namespace {

using namespace flow_test;

class BattleStatistic : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Team team;
        base::Random random(6);
        for (const int pos : {5, 1, 3})
            team.heroes[pos] = randomHero(random, 20000 + pos);
        team.waves = {{{4, monsterIds[0]}, {2, monsterIds[0]}}, {{1, monsterIds[1]}}};
        auto setup = setupOf(team, 6, outcome);
        // A guard stands with the first wave's monsters.
        battle::FighterRecord guard;
        guard.baseId = 777;
        setup.waves.front().enemies.push_back({battle::BattleGuard::create(BT::STRIKER, guard), 40, 6, BT::GUARD, 0});
        setup.guide.hasIntoPlot = [] { return true; };  // held before the entrance
        fight = std::make_unique<battle::Battle>(std::move(setup));
        fight->begin();
    }
    void TearDown() override {
        fight.reset();
        FlowFixture::TearDown();
    }

    static battle::EntityBase& fighter(int id) { return *battle::EntityManager::getInstance().getEntityWithID(id); }

    battle::BattleOutcome outcome;
    std::unique_ptr<battle::Battle> fight;
};

TEST_F(BattleStatistic, DamageIsSummedByFighterAndShownRoundedUpInPositionOrder) {
    auto& stats = battle::BattleStatisticManager::getInstance();
    const auto& heroes = fight->schedule().allies();
    const auto& foes = fight->schedule().enemies();
    EXPECT_FALSE(stats.getAllyTotalHurt()) << "nothing before the player's side hits";
    stats.addHurt(foes.front(), 30);
    EXPECT_FALSE(stats.getAllyTotalHurt()) << "the other side's damage is not the player's";
    stats.addHurt(heroes[0], 4.1);
    stats.addHurt(heroes[0], 6.1);
    ASSERT_TRUE(stats.getAllyTotalHurt());
    EXPECT_DOUBLE_EQ(*stats.getAllyTotalHurt(), 10.2);

    const auto summary = stats.getHurtSummaryData(BT::PVE, BT::DUNGEON, std::nullopt);
    ASSERT_EQ(summary.allyTeam.size(), 3u);
    std::vector<int> positions;
    for (const auto& entry : summary.allyTeam) {
        positions.push_back(entry.pos);
        EXPECT_DOUBLE_EQ(entry.hurt, entry.fighterId == heroes[0] ? 11 : 0);
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 3, 5}));
    ASSERT_EQ(summary.enemyTeam.size(), 3u);
    EXPECT_EQ(summary.enemyTeam.front().pos, 2);
    EXPECT_EQ(summary.enemyTeam.back().pos, 6);

    // In the next wave the foes are those of that wave, the heroes all of them, fallen or not.
    fighter(heroes[1]).setCurrentHp(0, false, true);
    fight->nextWave();
    const auto next = stats.getHurtSummaryData(BT::PVE, BT::DUNGEON, std::nullopt);
    EXPECT_EQ(next.allyTeam.size(), 3u);
    ASSERT_EQ(next.enemyTeam.size(), 1u);
    EXPECT_EQ(fighter(next.enemyTeam.front().fighterId).getBaseInfo().baseId, monsterIds[1]);
}

TEST_F(BattleStatistic, TheDeathSummaryCountsFallenHeroesAndMonstersByKindOnce) {
    auto& stats = battle::BattleStatisticManager::getInstance();
    const auto& heroes = fight->schedule().allies();
    const auto& foes = fight->schedule().enemies();
    for (const int id : foes)
        fighter(id).setCurrentHp(0, false, true);  // both monsters and the guard fall
    fighter(heroes[0]).setCurrentHp(0, false, true);
    fighter(heroes[1]).setCurrentHp(0, false, true);
    stats.setDead(heroes[1], std::nullopt);  // it rose again

    const auto summary = stats.getDeadSummaryData();
    EXPECT_EQ(summary.allyNumDead, 1);
    EXPECT_EQ(summary.monsterDeadDict, (std::map<int, int>{{monsterIds[0], 2}})) << "a guard counts in neither";

    fighter(heroes[2]).setCurrentHp(0, false, true);
    EXPECT_EQ(stats.getDeadSummaryData().allyNumDead, 1) << "kept once made";
    stats.clearData();
    stats.setDead(heroes[2], true);
    EXPECT_EQ(stats.getDeadSummaryData().allyNumDead, 1);
    EXPECT_TRUE(stats.getDeadSummaryData().monsterDeadDict.empty()) << "made anew after the counts were emptied";
}

}  // namespace
