// The sides of a battle built from what the battle manager hands over.

#include "battle/flow/BattleSceneManager.h"

#include <gtest/gtest.h>

#include "battle/flow/FlowFixture.h"
#include "model/battle/BattleManager.h"
#include "model/hero/HeroManager.h"

namespace {

using namespace flow_test;

class BattleScene : public FlowFixture {};

TEST_F(BattleScene, ATestBattleTakesTheHeroFromThePlayersOwnRecordUnmasked) {
    model::BattleManager::getInstance().setEncryptMask(0x5a5a5a);
    model::HeroInfo hero;
    hero.base_id = 10001;
    hero.id = 10001;
    hero.cur_lev = 12;
    hero.atk_type = 1;
    hero.setDefaultSkill(30011, 30012, 30013, 30014, 30015, 30016);
    hero.attrs = model::AttrNameMap{{"hp", 1800}, {"atk", 150}, {"atk_speed", 40}};
    const auto data = battle::BattleSceneManager::fromHeroRecord(hero);
    EXPECT_EQ(data.getEncryptAttrData().getAttr("hp"), 1800);
    auto role = battle::Role::create(BT::ATTACKER, data);
    role->setBaseAttrData(data.getEncryptAttrData());
    role->setCurrentHp(*data.getEncryptAttrData().getAttr(model::AttrHelper::hp_cur), false, true);
    EXPECT_DOUBLE_EQ(role->getTotalHp(), 1800);
    EXPECT_DOUBLE_EQ(role->getCurrentHp(), 1800);  // alive, at full health
    EXPECT_EQ(role->getBaseInfo().level, 12);
    ASSERT_EQ(role->getBaseInfo().activeSkills.size(), 3u);
    EXPECT_EQ(role->getBaseInfo().activeSkills[0].skillId, 30011);
}

TEST_F(BattleScene, ADefinitionsWavesBecomeTheMonstersOfABattleThatEnds) {
    battle::BattleStartData start;
    start.test = true;
    start.definition.id = 90000;
    start.definition.subId = 1;
    model::CombatWaveData first;
    first.addMonster(monsterIds[0], 2);
    first.addMonster(monsterIds[1], 5);
    model::CombatWaveData second;
    second.addMonster(monsterIds[2], 1);
    start.definition.addWaveData(first);
    start.definition.addWaveData(second);
    const auto wave = battle::BattleSceneManager::enemySide(start, 1);
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_NE(wave[0].fighterId, wave[1].fighterId);
    EXPECT_TRUE(battle::BattleSceneManager::enemySide(start, 3).empty());

    // No formation yet: the player's side is empty, and the battle is lost at once, not left hanging.
    battle::BattleOutcome outcome;
    auto& entry = battle::BattleInterface::create();
    entry.beginBattle(start, &outcome);
    ASSERT_NE(entry.battle(), nullptr);
    EXPECT_TRUE(entry.battle()->runToEnd());
    EXPECT_EQ(outcome.result, model::BattleResultType::FAIL);
    entry.endBattle();
    EXPECT_EQ(entry.battle(), nullptr);
    EXPECT_TRUE(battle::EntityManager::getInstance().getEntityDict().empty());
}

}  // namespace
