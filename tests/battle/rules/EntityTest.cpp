/*
 * Tests the fighters and the registry that holds them: how hit points, shields, death, waves and
 * buffs act on each other. A change of hit points runs through setCurrentHp or updateCurrentHp,
 * which spend the shield, keep the bounds, redraw through the display, report a death to the
 * recorder and can set off the low-HP passive. The registry is one shared instance, so it gets a
 * context with a counting display before a test makes its fighters.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/rescontend/ResGuardData.h"

namespace {

using namespace rules_test;
using battle::EntityManager;
namespace Type = model::BattleType;

// Counts what the fighters show.
struct CountingDisplay : battle::NoFighterDisplay {
    int updates = 0;
    int bars = 0;
    int cleared = 0;
    void updateHp(int, double, double) override { ++updates; }
    void showHpBar(int) override { ++bars; }
    void clearDisplayNode(int) override { ++cleared; }
};

class EntityTest : public RulesFixture {
protected:
    // The display is put into the context before setContext, so that fighters made later draw to
    // counting. The skill tables are left to the tests, as the low-HP ones need rows of their own.
    void SetUp() override {
        RulesFixture::SetUp();
        context.display = &counting;
        EntityManager::getInstance().setContext(context);
    }
    CountingDisplay counting;
};

TEST_F(EntityTest, HitPointsGoToTheShieldFirstAndStayWithinTheirBounds) {
    tables();
    struct Case {
        const char* what;
        double shield;
        double minHp;
        double to;
        double hp;
        double shieldLeft;
        bool dead;
    };
    // A case asks for a new value, not a change, so 700 is a loss of 300. A shield of 500 takes it
    // and keeps 200, while a shield of 200 lets 100 through, down to 900.
    const Case cases[] = {
        {"a loss without a shield", 0, 0, 700, 700, 0, false},
        {"a loss the shield takes whole", 500, 0, 700, 1000, 200, false},
        {"a loss larger than the shield", 200, 0, 700, 900, 0, false},
        {"a heal above the maximum", 0, 0, 1500, 1000, 0, false},
        {"a floor of 1", 0, 1, -50, 1, 0, false},
        {"a loss to 0", 0, 0, 0, 0, 0, true},
        {"a loss below 0", 0, 0, -300, 0, 0, true},
    };
    int id = 1;
    for (const auto& c : cases) {
        // A new id for the case keeps the fighters apart; the two cases that end dead are 6 and 7,
        // the ids expected from the recorder below.
        auto& hero = fighter(id, Type::ATTACKER, 1, {{"hp", 1000}});
        if (c.shield > 0) hero.setShieldHp(c.shield);
        hero.setMinHp(c.minHp);
        const int updates = counting.updates;
        hero.setCurrentHp(c.to);
        EXPECT_EQ(hero.getCurrentHp(), c.hp) << c.what;
        EXPECT_EQ(hero.getCurrentShieldHp(), c.shieldLeft) << c.what;
        EXPECT_EQ(hero.getIsDead(), c.dead) << c.what;
        EXPECT_EQ(EntityManager::getInstance().getAllyAliveEntityDict().count(id), c.dead ? 0u : 1u) << c.what;
        EXPECT_EQ(counting.updates, updates + 1) << c.what << ": redrawn, a shield's absorption too";
        ++id;
    }
    EXPECT_EQ(recorder.dead, (std::vector<int>{6, 7}));

    // The same value redraws nothing; a dead fighter's HP never changes.
    auto& same = fighter(20, Type::ATTACKER, 1, {{"hp", 1000}});
    const int bars = counting.bars;
    same.setCurrentHp(1000);
    same.updateCurrentHp(0);
    EXPECT_EQ(counting.bars, bars);
    // The dead stay in the registry and are found by id. A heal of 500 does not bring one back,
    // which is the work of setEntityRevive.
    auto& gone = *EntityManager::getInstance().getEntityWithID(6);
    gone.updateCurrentHp(500);
    EXPECT_EQ(gone.getCurrentHp(), 0);
}

TEST_F(EntityTest, AStartingHitPointOfNothingIsDeadFromTheStart) {
    tables();
    // hp_cur sets the starting hit points, which are full without it. At 0 the fighter is reported
    // dead once and is missing from the living table.
    auto& fallen = fighter(3, Type::STRIKER, 1, {{"hp", 800}, {"hp_cur", 0}});
    EXPECT_TRUE(fallen.getIsDead());
    EXPECT_EQ(fallen.getCurrentHp(), 0);
    EXPECT_EQ(EntityManager::getInstance().getEnemyAliveEntityDict().count(3), 0u);
    EXPECT_EQ(recorder.dead, std::vector<int>{3});
}

TEST_F(EntityTest, HitPointsAreHeldMasked) {
    tables();
    // The mask is set before the fighter is made, so its hit points are written under it. The
    // getters must still give plain values.
    model::BattleManager::getInstance().setEncryptMask(0x5a5a5a5a);
    auto& hero = fighter(1, Type::ATTACKER, 1, {{"hp", 1234}});
    hero.updateCurrentHp(-34);
    EXPECT_EQ(hero.getCurrentHp(), 1200);
    EXPECT_EQ(hero.getTotalHp(), 1234);
    // Takes the new maximum itself, where updateCurrentHp takes a change; the current hit points
    // are not scaled with it.
    hero.updateTotalHp(2468);
    EXPECT_EQ(hero.getTotalHp(), 2468);
    EXPECT_EQ(hero.getCurrentHp(), 1200);
}

TEST_F(EntityTest, TheRegistryKeepsCampsWavesAndTheLiving) {
    tables();
    auto& entities = EntityManager::getInstance();
    auto& hero = fighter(1, Type::ATTACKER, 1, {});
    auto& flees = fighter(2, Type::ATTACKER, 2, {});
    auto& foe = fighter(7, Type::STRIKER, 1, {});
    auto later = battle::Monster::create(Type::STRIKER, 999);  // no row: an empty record, no attributes
    later->setFighterId(8);
    // The wave is set before registering, since the registry files the fighter by it: 8 is found
    // in wave 2.
    later->setPhaseIndex(2);
    entities.registerEntity(8, later);

    EXPECT_EQ(entities.getAllyEntityDict().size(), 2u);
    EXPECT_EQ(entities.getEnemyWaveEntityDict(1)->size(), 1u);
    EXPECT_EQ(entities.getEnemyWaveEntityDict(2)->count(8), 1u);
    EXPECT_EQ(entities.getEnemyWaveEntityDict(3), nullptr);
    EXPECT_EQ(entities.getEnemyCurWaveDict().count(7), 1u);
    EXPECT_EQ(entities.getEntityWithBaseId(Type::GUARD, 107), &foe);
    EXPECT_EQ(entities.getEntityWithBaseId(Type::MONSTER, 107), nullptr);
    EXPECT_TRUE(later->getIsDead()) << "a monster without attributes has no hit points";

    flees.setIsFlee(true);
    EXPECT_TRUE(flees.getIsOut());
    EXPECT_EQ(entities.getAllyAliveEntityDict().count(2), 1u) << "fleeing leaves the living tables alone";
    hero.setCurrentHp(0);
    EXPECT_EQ(entities.getAllyAliveEntityDict().count(1), 0u);

    battle::RoundData fresh;
    // Must be entered before generateNewRoundData, which takes it into account: 1 is dead at this
    // point and joins for that reason, while 2 has fled but still counts as living.
    fresh.addReviveEntity(1, 300);
    entities.generateNewRoundData(fresh);
    EXPECT_EQ(fresh.getAttackerTeam(), (std::vector<int>{1, 2})) << "the dead that revive this round take part";
    EXPECT_EQ(fresh.getStrikerTeam(), std::vector<int>{7});

    entities.setEntityRevive(1);
    EXPECT_FALSE(hero.getIsDead());
    EXPECT_EQ(entities.getAllyAliveEntityDict().count(1), 1u);

    // Type 11 gives the asker's own side, two since 1 was revived. Type 5 gives the foes without
    // 8, which is in wave 2 and has no hit points.
    EXPECT_EQ(entities.getTargetList(model::SkillTargetType::targetType_11, Type::ATTACKER).size(), 2u);
    EXPECT_EQ(entities.getTargetList(model::SkillTargetType::targetType_5, Type::ATTACKER).size(), 1u);
    EXPECT_EQ(entities.getTargetList(model::SkillTargetType::targetType_21, Type::STRIKER).size(), 2u);

    // The result is empty, not 0, until a first trigger is added. The count is kept by fighter and
    // script, and reset drops it.
    EXPECT_FALSE(entities.getPassTriggerTimes(1, Script::SCRIPT_TYPE_20010));
    entities.addPassTriggerTimes(1, Script::SCRIPT_TYPE_20010);
    entities.addPassTriggerTimes(1, Script::SCRIPT_TYPE_20010);
    EXPECT_EQ(entities.getPassTriggerTimes(1, Script::SCRIPT_TYPE_20010), 2);

    const int cleared = counting.cleared;
    entities.reset();
    EXPECT_EQ(counting.cleared, cleared + 4);
    EXPECT_TRUE(entities.getEntityDict().empty());
    EXPECT_FALSE(entities.getPassTriggerTimes(1, Script::SCRIPT_TYPE_20010));
}

TEST_F(EntityTest, PermissionsComeFromTheBuffsHeld) {
    tables();
    struct Case {
        std::vector<int> buffs;
        bool canAction;
        bool canUseSkill;
        bool onlySilent;
        bool chaos;
    };
    // A stun stops both action and skills; silence and DEFORM stop skills alone. getOnlyHasSilent
    // asks for silence without DEFORM, so the fourth case gives false.
    const Case cases[] = {
        {{}, true, true, false, false},
        {{Buff::STUN}, false, false, false, false},
        {{Buff::SILENCE}, true, false, true, false},
        {{Buff::SILENCE, Buff::DEFORM}, true, false, false, false},
        {{Buff::DEFORM}, true, false, false, false},
        {{Buff::CHAOS, Buff::ADD_ATTACK}, true, true, false, true},
    };
    int id = 1;
    for (const auto& c : cases) {
        // Buffs are kept in the round by fighter id, so the case takes a new id and starts with
        // none.
        auto& hero = fighter(id, Type::ATTACKER, 1, {});
        std::vector<model::BuffEffectVO> held;
        for (const int b : c.buffs)
            held.push_back(buff(b, 2, 0));
        round.addBuff(id, held);
        EXPECT_EQ(hero.canAction(), c.canAction) << id;
        EXPECT_EQ(hero.canUseSkill(), c.canUseSkill) << id;
        EXPECT_EQ(hero.getOnlyHasSilent(), c.onlySilent) << id;
        EXPECT_EQ(hero.getIsChaos(), c.chaos) << id;
        ++id;
    }
    auto& fled = fighter(id, Type::ATTACKER, 1, {});
    fled.setIsFlee(true);
    EXPECT_FALSE(fled.canAction());
}

TEST_F(EntityTest, ARoleAndAGuardTakeTheirRecords) {
    tables();
    model::BattleEncryptHeroData hero;
    hero.id = 10001;
    hero.base_id = 10001;
    hero.cur_lev = 12;
    hero.race = 3;
    hero.modelId = 77;
    hero.getEncryptAttrData().setAttr(model::AttrHelper::hp, 2400);
    hero.getEncryptAttrData().setAttr(model::AttrHelper::atk_speed, 35);
    // Three slots: the second is left unset and the third has level 0, which closes it. They keep
    // their places, so an index still names the same slot.
    hero.pas_skills.resize(3);
    hero.pas_skills[0].setData(30004, 2);
    hero.pas_skills[2].setData(30005, 0);
    const auto role = battle::Role::create(Type::ATTACKER, hero);
    EXPECT_EQ(role->getFighterType(), Type::ROLE);
    EXPECT_EQ(role->getAvatorId(), 10001);
    EXPECT_EQ(role->getModelId(), 77);
    EXPECT_EQ(role->getTotalHp(), 2400);
    EXPECT_EQ(role->getAgility(), 35);
    EXPECT_EQ(role->getBaseInfo().getCurLevel(), 12);
    ASSERT_EQ(role->getBaseInfo().passiveSkills.size(), 3u);
    EXPECT_TRUE(role->getBaseInfo().passiveSkills[0].open);
    EXPECT_FALSE(role->getBaseInfo().passiveSkills[2].open) << "a closed slot stays closed";

    model::ResGuardData guard;
    guard.baseId = 600003;
    guard.modelId = 41;
    guard.race = 5;
    // Three active skills, then three passives. The 0 in the middle keeps its slot, so 800902
    // stays at index 2, where it gets level 1.
    guard.setDefaultSkill(800011, 800012, 800013, 800901, 0, 800902);
    guard.getEncryptAttrData().setClientAttrs({{"hp", 3100}});
    const auto defender = battle::BattleGuard::create(Type::STRIKER, guard);
    EXPECT_EQ(defender->getFighterType(), Type::GUARD);
    EXPECT_EQ(defender->getAvatorId(), 600003);
    EXPECT_EQ(defender->getModelId(), 41);
    EXPECT_EQ(defender->getTotalHp(), 3100);
    const auto& record = defender->getBaseInfo();
    EXPECT_EQ(record.race, 5);
    ASSERT_EQ(record.activeSkills.size(), 3u);
    EXPECT_EQ(record.activeSkills[1].skillId, 800012);
    ASSERT_EQ(record.passiveSkills.size(), 3u);
    EXPECT_EQ(record.passiveSkills[2].skillId, 800902);
    EXPECT_EQ(record.passiveSkills[2].level, 1);
}

// A record whose fighter 5 fired its low-HP passive at 300 HP in round 1 of wave 1, gaining a shield.
constexpr const char* kLowHpRecord =
    "reportData = {version=\"1.0\", action={{{ps={[5]={{[5]={[20020]={hp=300, "
    "buffDict={[5]={{id=302, round=2, attrArg=200, attackerId=5}}}}}}}}}}}}; return reportData";

TEST_F(EntityTest, AReplayGivesTheLowHpBuffsOnceAsTheBattleDid) {
    // Fires at 3000 of 10000, 30% of the maximum. The row {302,{10000,2,200}} is the buff id, then
    // its chance, rounds and amount; id, rounds and amount match the record.
    tables({{40020, Script::SCRIPT_TYPE_20020, "{3000,{302,{10000,2,200}}}"}});
    const auto record = model::BattlePlayReportData::readRecord(kLowHpRecord);
    ASSERT_TRUE(record);
    model::BattlePlayReportData reader;
    // The reader needs its record, and the context its reader, before the fighter falls to 300,
    // since the buffs then come from the record and not from rolls.
    reader.setSeedData(*record);
    context.replay = &reader;
    EntityManager::getInstance().setContext(context);

    auto& hero = fighter(5, Type::ATTACKER, 1, {{"hp", 1000}}, {40020});
    hero.setCurrentHp(300);
    ASSERT_NE(round.getOneBuff(5, Buff::ADD_SHIELD), nullptr);
    EXPECT_EQ(hero.getCurrentShieldHp(), 200);

    // The shield takes a hit whole: HP stays at the recorded 300, and nothing is handed out again.
    hero.updateCurrentHp(-150);
    EXPECT_EQ(hero.getCurrentHp(), 300);
    EXPECT_EQ(hero.getCurrentShieldHp(), 50);
    round.removeBuff(5, Buff::ADD_SHIELD);
    // With the shield gone these reach the hit points: 290, then 300 again. Being below the
    // threshold a second time must not give the buffs again.
    hero.updateCurrentHp(-10);
    hero.updateCurrentHp(10);
    EXPECT_EQ(hero.getCurrentHp(), 300);
    EXPECT_EQ(round.getOneBuff(5, Buff::ADD_SHIELD), nullptr);
    EXPECT_EQ(hero.getCurrentShieldHp(), 0);
    EXPECT_TRUE(recorder.lowHp.empty()) << "a replay records nothing";
}

TEST_F(EntityTest, AFoughtBattleRollsTheLowHpBuffsOnceAndReportsThem) {
    tables({{40020, Script::SCRIPT_TYPE_20020, "{3000,{302,{10000,2,200}},{112,{10000,2,2000}}}"}});
    auto& hero = fighter(5, Type::ATTACKER, 1, {{"hp", 1000}}, {40020});
    hero.setCurrentHp(400);
    EXPECT_EQ(round.getBuff(5), nullptr) << "above the threshold";
    // 300 is exactly 30%, and the threshold itself counts.
    hero.setCurrentHp(300);
    ASSERT_NE(round.getBuff(5), nullptr);
    EXPECT_EQ(round.getBuff(5)->size(), 2u);
    EXPECT_EQ(recorder.lowHp, (std::vector<std::pair<int, double>>{{5, 300}}));
    // The shield of 200 would take the whole loss from 300 to 100, so it is removed first. One
    // buff is left, which shows that the passive did not run again.
    round.removeBuff(5, Buff::ADD_SHIELD);
    hero.setCurrentHp(100);
    EXPECT_EQ(round.getBuff(5)->size(), 1u);
    EXPECT_EQ(recorder.lowHp.size(), 1u);
}

}  // namespace
