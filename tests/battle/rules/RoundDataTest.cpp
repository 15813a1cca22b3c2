/*
 * Exercises the state that a battle keeps from round to round: buffs held and pending, passives,
 * halos, the enemy's chosen skill and the attack stacks. Each test starts from one attacker, 1,
 * facing two strikers, 7 and 8, and calls the fixture's round object directly. Buffs take their
 * starting round from the index in the BattleManager singleton, so a test sets that index before
 * handing them over, while expiry is driven by the number passed to updateRound. Fighters are
 * looked up through the EntityManager singleton, which is where shields and taunts show.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/AIManager.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleStoneType.h"

namespace {

using namespace rules_test;
namespace Type = model::BattleType;

// Adds the three fighters and two shorthands to the fixture. The tables have to be parsed before a
// test builds a buff, because buff() dereferences the definition it finds there.
class RoundDataTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        tables();
        fighter(1, Type::ATTACKER, 1, {{"atk", 100}});
        fighter(7, Type::STRIKER, 1, {});
        fighter(8, Type::STRIKER, 2, {});
    }
    // Sets the round that the next buffs count from; it expires nothing by itself.
    void at(int roundIndex) { model::BattleManager::getInstance().setRoundIndex(roundIndex); }
    // The list is taken by value because addBuff may remove entries from the vector it is given. A
    // test that wants to see those removals calls addBuff itself.
    void take(int id, std::vector<model::BuffEffectVO> buffs) { round.addBuff(id, buffs); }
};

// Two rounds pass between the buffs, and that decides the restarts. An equal buff of 3 rounds
// restarts the held one, since 2 is less than 3, while one of 2 rounds does not. A restart moves
// currentRound to 3 but keeps the held duration of 4. The overlay restarts even with a new
// duration of 1, and its values add up: -30 and -20 give -50.
TEST_F(RoundDataTest, ABuffTakenAgainStacksByItsKind) {
    struct Case {
        const char* what;
        int buffId;
        double heldValue;
        int heldRounds;
        double newValue;
        int newRounds;
        double value;   // after the second
        int rounds;     // its duration after the second
        int startedAt;  // its currentRound after the second
    };
    // The first is taken in round 1, the second in round 3.
    const Case cases[] = {
        {"stronger replaces", Buff::ADD_ATTACK, 50, 4, 80, 2, 80, 2, 3},
        {"stronger lowering replaces", Buff::MINUS_ATTACK, -50, 4, -80, 2, -80, 2, 3},
        {"weaker leaves it", Buff::ADD_ATTACK, 80, 4, 50, 9, 80, 4, 1},
        {"equal restarts within the new duration", Buff::ADD_ATTACK, 50, 4, 50, 3, 50, 4, 3},
        {"equal past the new duration leaves it", Buff::ADD_ATTACK, 50, 4, 50, 2, 50, 4, 1},
        {"an overlay adds up and restarts", Buff::BURN_OVERLAY, -30, 3, -20, 1, -50, 3, 3},
        {"a control buff restarts within the new duration", Buff::STUN, 0, 2, 0, 3, 0, 2, 3},
        {"a control buff past the new duration stays", Buff::STUN, 0, 2, 0, 2, 0, 2, 1},
    };
    for (const auto& c : cases) {
        // A new state for each case, so that no buff of the case before takes part in the
        // stacking.
        battle::RoundData fresh;
        at(1);
        std::vector<model::BuffEffectVO> first{buff(c.buffId, c.heldRounds, c.heldValue)};
        fresh.addBuff(1, first);
        at(3);
        std::vector<model::BuffEffectVO> second{buff(c.buffId, c.newRounds, c.newValue)};
        fresh.addBuff(1, second);
        // Must stop the test on failure, as front() on an empty list is undefined.
        ASSERT_EQ(fresh.getBuff(1)->size(), 1u) << c.what;
        const auto& held = fresh.getBuff(1)->front();
        EXPECT_EQ(held.attrArg, c.value) << c.what;
        EXPECT_EQ(held.round, c.rounds) << c.what;
        EXPECT_EQ(held.currentRound, c.startedAt) << c.what;
    }
}

// A buff of 2 rounds taken in round 3 covers rounds 3 and 4 and goes when 5 begins. The stun
// restarted in round 4 covers 4 and 5 and goes when 6 begins.
TEST_F(RoundDataTest, BuffsLastTheirRoundsAndGoWhenTheNextBegins) {
    at(3);
    take(1, {buff(Buff::ADD_ATTACK, 2, 10), buff(Buff::STUN, 2, 0)});
    at(4);
    take(1, {buff(Buff::STUN, 2, 0)});  // counted again from round 4
    round.updateRound(4);
    EXPECT_EQ(round.getBuff(1)->size(), 2u);
    round.updateRound(5);
    ASSERT_EQ(round.getBuff(1)->size(), 1u);
    EXPECT_EQ(round.getBuff(1)->front().id, Buff::STUN);
    round.updateRound(6);
    // Expiry leaves an empty list behind, not a null pointer, so callers have to tell the two
    // apart.
    EXPECT_TRUE(round.getBuff(1)->empty()) << "an emptied entry stays";
}

// Handing over does not use up the pending list, so the second call stacks the same buffs on
// themselves. The overlay doubles from -40 to -80. The attack buff meets an equal one after 1 of
// its 2 rounds, so it stays at 10 and restarts in round 3.
TEST_F(RoundDataTest, APendingListHandedOverTwiceMeetsItself) {
    at(2);
    round.addTempBuffDict({{1, {buff(Buff::BURN_OVERLAY, 2, -40), buff(Buff::ADD_ATTACK, 2, 10)}}});
    round.addTempBuffToEntity(1);
    at(3);
    round.addTempBuffToEntity(1);
    EXPECT_EQ(round.getOneBuff(1, Buff::BURN_OVERLAY)->attrArg, -80);
    EXPECT_EQ(round.getOneBuff(1, Buff::BURN_OVERLAY)->currentRound, 3);
    EXPECT_EQ(round.getOneBuff(1, Buff::ADD_ATTACK)->attrArg, 10);
    EXPECT_EQ(round.getOneBuff(1, Buff::ADD_ATTACK)->currentRound, 3);

    // Two new buffs of one type arriving together are both added.
    take(7, {buff(Buff::ADD_ATTACK, 2, 10), buff(Buff::ADD_ATTACK, 2, 20)});
    // Stacking compares arrivals with what was held before the call, not with each other.
    EXPECT_EQ(round.getBuff(7)->size(), 2u);
}

TEST_F(RoundDataTest, ShieldsAndTauntsFollowTheBuffs) {
    auto& hero = *battle::EntityManager::getInstance().getEntityWithID(1);
    take(1, {buff(Buff::ADD_SHIELD, 3, 300)});
    EXPECT_EQ(hero.getCurrentShieldHp(), 300);
    take(1, {buff(Buff::ADD_SHIELD, 3, 200)});
    EXPECT_EQ(hero.getCurrentShieldHp(), 300);
    // The shield takes the damage first: 300 - 250 leaves 50. The next shield of 200 is measured
    // against those 50, not against the 300 first granted.
    hero.updateCurrentHp(-250);
    take(1, {buff(Buff::ADD_SHIELD, 3, 200)});
    EXPECT_EQ(hero.getCurrentShieldHp(), 200) << "more than the shield left raises it";
    round.removeBuff(1, Buff::ADD_SHIELD);
    EXPECT_EQ(hero.getCurrentShieldHp(), 0);

    // The last argument is the caster, and it becomes the fighter that the taunted one is forced
    // to attack. A later taunt takes over even though its value is equal.
    take(1, {buff(Buff::TAUNT, 2, 0, 7)});
    EXPECT_EQ(hero.getForceAttackTarget(), 7);
    take(1, {buff(Buff::TAUNT, 2, 0, 8)});
    EXPECT_EQ(hero.getForceAttackTarget(), 8);
    round.removeDominateBuff(1);
    EXPECT_EQ(hero.getForceAttackTarget(), 8) << "a taunt does not cost a turn";
    round.clearEntityBuff(1, model::BuffNatureType::MALIGNANT);
    EXPECT_EQ(hero.getForceAttackTarget(), std::nullopt);
    // Clearing the last buff by its nature drops the whole entry, unlike expiry, which leaves an
    // empty list.
    EXPECT_EQ(round.getBuff(1), nullptr);
    round.removeBuff(1, Buff::STUN);  // nothing held: nothing happens
}

// Writes down the buff effects that start and stop.
struct EffectsDisplay : battle::NoFighterDisplay {
    // One entry per call in order of arrival: sign, fighter id, colon, buff id, so "+1:206" is
    // buff 206 starting on fighter 1.
    std::vector<std::string> shown;
    void addBuffEffects(int id, const model::BuffEffectVO& b) override {
        shown.push_back("+" + std::to_string(id) + ":" + std::to_string(b.id));
    }
    void removeBuffEffects(int id, const model::BuffEffectVO& b) override {
        shown.push_back("-" + std::to_string(id) + ":" + std::to_string(b.id));
    }
};

TEST_F(RoundDataTest, ABuffsEffectsShowWhileItIsHeld) {
    EffectsDisplay effects;
    context.display = &effects;
    battle::EntityManager::getInstance().setContext(context);
    at(1);
    take(1, {buff(Buff::DEFORM, 1, 0), buff(Buff::ADD_ATTACK, 3, 10)});
    take(1, {buff(Buff::ADD_ATTACK, 3, 10)});  // held already: shown once
    // The one-round buff from round 1 ends here and reports its stop; the three-round one stays
    // until it is removed by hand on the next line.
    round.updateRound(2);
    round.removeBuff(1, Buff::ADD_ATTACK);
    take(99, {buff(Buff::STUN, 1, 0)});  // no such fighter: nothing to show on
    EXPECT_EQ(effects.shown, (std::vector<std::string>{"+1:206", "+1:101", "-1:206", "-1:101"}));
    EXPECT_EQ(round.getBuff(99)->size(), 1u) << "the buff is held all the same";
}

TEST_F(RoundDataTest, ImmunityAndTheWardingPassiveRefuseBuffs) {
    take(1, {buff(Buff::ADD_IMMUNITY, 3, 0)});
    std::vector<model::BuffEffectVO> arriving{buff(Buff::SILENCE, 2, 0), buff(Buff::DEFORM, 2, 0),
                                              buff(Buff::STUN, 2, 0)};
    // Two of the three are refused and erased from this vector. The survivor joins the immunity,
    // which makes two held buffs.
    round.addBuff(1, arriving);
    EXPECT_EQ(arriving.size(), 1u) << "the caller's list is changed too";
    EXPECT_EQ(round.getBuff(1)->size(), 2u);

    battle::PassiveResult warding;
    warding.scriptId = Script::SCRIPT_TYPE_20016;
    round.addPassiveSkill(7, {warding});
    // The warding passive turns away the burn but lets the attack buff through.
    take(7, {buff(Buff::BURN, 2, -10), buff(Buff::ADD_ATTACK, 2, 10)});
    ASSERT_EQ(round.getBuff(7)->size(), 1u);
    EXPECT_EQ(round.getBuff(7)->front().id, Buff::ADD_ATTACK);
}

TEST_F(RoundDataTest, BuffedAttributesAddTheReductionShares) {
    // The percentage is in ten-thousandths: 1000 adds a tenth, so 100 becomes 110.
    take(1, {buff(Buff::ADD_ATTACK_PERCENT, 2, 1000), buff(Buff::ADD_EXEMPT_DAMAGE, 2, 1)});
    const auto attrs = round.setBuffAtkAttr(1, {{"atk", 100}});
    EXPECT_DOUBLE_EQ(attrs.attrs.at("atk"), 110);
    EXPECT_DOUBLE_EQ(attrs.reduce_harm_add, 1) << "a flat reduction of 1 is all of it";
    EXPECT_EQ(round.setBuffAtkAttr(8, {{"atk", 100}}).attrs.at("atk"), 100);
}

TEST_F(RoundDataTest, PassivesChangeAttributesAndAmounts) {
    battle::PassiveResult rage{1, Script::SCRIPT_TYPE_20000, {{"atk", 0.15}, {"nothing", 5}}};
    battle::PassiveResult edge{2, Script::SCRIPT_TYPE_20012, {{"crit", 66}, {"atk", 30}}};
    round.addPassiveSkill(1, {rage, edge});
    std::map<std::string, double> attrs{{"atk", 100}, {"crit", 10}};
    round.setPassiveSkillAttr(1, attrs);
    // The ratio works on the original 100, not on the sum: 100 + 15 + 30 = 145, where 130 * 1.15
    // would give 149.5.
    EXPECT_DOUBLE_EQ(attrs.at("atk"), 145);
    EXPECT_EQ(attrs.at("crit"), 76);
    // A passive for an attribute that the fighter lacks must not create it.
    EXPECT_EQ(attrs.count("nothing"), 0u);

    battle::PassiveResult rows{3, Script::SCRIPT_TYPE_20003, {}, {7}, 0, 0.5};
    battle::PassiveResult races{4, Script::SCRIPT_TYPE_20013, {}, {7, 8}, Type::numberType::VALUE, 25};
    battle::PassiveResult share{5, Script::SCRIPT_TYPE_20013, {}, {8}, Type::numberType::PERCENT, 0.1};
    battle::PassiveResult heals{6, Script::SCRIPT_TYPE_20006, {}, {7}, 0, 0.05};
    round.addPassiveSkill(1, {rows, races, share, heals});
    using battle::AmountKind;
    EXPECT_DOUBLE_EQ(round.calcAtkPassiveSkillForStrike(1, 7, 100, AmountKind::HURT), 175);
    // The flat 25 comes before the share: (100 + 25) * 1.1 = 137.5. Against fighter 7 the half and
    // the flat 25 both count from 100, giving 175.
    EXPECT_DOUBLE_EQ(round.calcAtkPassiveSkillForStrike(1, 8, 100, AmountKind::HURT), 137.5);
    EXPECT_DOUBLE_EQ(round.calcAtkPassiveSkillForStrike(1, 7, 100, AmountKind::TREAT), 150);
    EXPECT_DOUBLE_EQ(round.calcAtkPassiveSkillForStrike(8, 7, 100, AmountKind::HURT), 100);

    battle::PassiveResult thorns{7, Script::SCRIPT_TYPE_20002, {}, {}, 0, 0.2};
    battle::PassiveResult mend{8, Script::SCRIPT_TYPE_20007, {}, {}, 0, 0.3};
    round.addPassiveSkill(7, {thorns, mend});
    // The second value is a separate amount, 100 * 0.2 = 20, and the hurt itself stays 100. For a
    // treatment the first value grows to 130 and the second is empty.
    EXPECT_EQ(round.calcPassiveSkillStrike(7, 100, AmountKind::HURT),
              (std::pair<double, std::optional<double>>{100, 20}));
    EXPECT_EQ(round.calcPassiveSkillStrike(7, 100, AmountKind::TREAT),
              (std::pair<double, std::optional<double>>{130, std::nullopt}));
    EXPECT_EQ(round.getPassiveSkillWithScript(7, Script::SCRIPT_TYPE_20007)->skillId, 8);
    EXPECT_EQ(round.getPassiveSkillWithScript(7, Script::SCRIPT_TYPE_20024), nullptr);

    battle::PassiveResult curse{9, Script::SCRIPT_TYPE_20011};
    curse.buffs = {{7, {buff(Buff::BURN, 2, -20)}}};
    round.addPassiveSkill(1, {curse});
    // Buffs from a passive land in the target's pending list, keyed by fighter id.
    round.calcPassiveSkillBuff(1);
    ASSERT_NE(round.getTempBuff(7), nullptr);
    EXPECT_EQ(round.getTempBuff(7)->size(), 1u);
}

TEST_F(RoundDataTest, AHaloReachesWhomItsTargetTypePicks) {
    round.addHalo(7, battle::Halo{model::SkillTargetType::targetType_11, "pdef", 14});
    round.addHalo(7, std::nullopt);  // nothing: the halo stays
    std::map<std::string, double> friendOfHalo{{"pdef", 10}};
    // Fighter 8 shares the halo owner's camp and gets 10 + 14 = 24; fighter 1 is of the other camp
    // and keeps 10.
    round.calcHaloAttr(8, friendOfHalo, random);
    EXPECT_EQ(friendOfHalo.at("pdef"), 24);
    std::map<std::string, double> foeOfHalo{{"pdef", 10}};
    round.calcHaloAttr(1, foeOfHalo, random);
    EXPECT_EQ(foeOfHalo.at("pdef"), 10);
}

TEST_F(RoundDataTest, TheEnemySkillComesFromTheColourOfTheAIRow) {
    auto& ai = battle::AIManager::getInstance();
    ai.setRows({{10000, battle::AIData{10000, 0, 3, 3, 4, 1, 1, 100, model::AIConfigType::USE_SKILL, "blue"}},
                {10001, battle::AIData{10001, 0, 3, 3, 4, 1, 1, 100, 0, "red"}}});
    ai.setAIList({model::AIConfigType::triggerType::CONDITION, {}});
    battle::FighterRecord record;
    // Built by hand because the fixture's fighter() fills in passive skills only. The blue row
    // gives colour 2, which picks the second of these skills, 3002.
    record.activeSkills = {{3001, 1, true}, {3002, 1, true}, {3003, 1, true}};
    auto monster = battle::BattleGuard::create(Type::STRIKER, record);
    monster->setFighterId(9);
    battle::EntityManager::getInstance().registerEntity(9, monster);

    round.generateEnemySkill(random);
    EXPECT_EQ(round.getEnemyGemColor(), 2);
    EXPECT_EQ(round.getEnemySkill(9).skillId, 3002);
    EXPECT_EQ(round.getEnemySkill(9).level, 1);
    EXPECT_EQ(round.getEnemySkill(7).skillId, 0) << "a fighter without skills";
    EXPECT_FALSE(round.getEnemySkill(7).level);

    ai.setAIList({model::AIConfigType::triggerType::ROUND_LOOP, {10001}});
    round.generateEnemySkill(random);
    EXPECT_EQ(round.getEnemySkill(9).skillId, 0) << "a row that uses no skill";
    // The level stays set although no skill is used; it is empty only for the fighter that has no
    // skills.
    EXPECT_EQ(round.getEnemySkill(9).level, 1);

    round.clear();
    EXPECT_EQ(round.getEnemyGemColor(), -1);
    EXPECT_FALSE(round.getAIData());
}

TEST_F(RoundDataTest, StacksAndListsOfARound) {
    round.setAllyAttackOrder({1, 2});
    // Fighters are popped from the back, so the order is handed in reversed: the last one listed
    // attacks first. An empty or unset stack gives nullopt.
    EXPECT_EQ(round.popCurrentAttackFighter(Type::ATTACKER), 2);
    EXPECT_EQ(round.popCurrentAttackFighter(Type::ATTACKER), 1);
    EXPECT_EQ(round.popCurrentAttackFighter(Type::ATTACKER), std::nullopt);
    EXPECT_EQ(round.popCurrentAttackFighter(Type::STRIKER), std::nullopt);

    round.setInvokedGemSys({model::BattleStoneType::colorType::BLUE_ADD, 7, 0.1});
    EXPECT_TRUE(round.hasInvokedGemSys());
    // The "add" variant of a colour is mapped to its plain colour.
    EXPECT_EQ(round.getGemColorSkillId(), model::BattleStoneType::colorType::BLUE);
    EXPECT_EQ(round.getGemNum(), 7);

    round.addDeadProcessEntity(7);
    // Adding the same fighter twice keeps one entry, so one removal empties the list.
    round.addDeadProcessEntity(7);
    EXPECT_EQ(round.getDeadProcessList().size(), 1u);
    round.removeDeadProcessEntity(7);
    EXPECT_TRUE(round.getDeadProcessList().empty());
    round.addReviveEntity(7, 300);
    EXPECT_TRUE(round.isReviveEntity(7));
    round.clear();
    EXPECT_FALSE(round.hasInvokedGemSys());
    // After clear() the colour skill falls back to 1, while a revival stays until it is removed by
    // id.
    EXPECT_EQ(round.getGemColorSkillId(), 1);
    EXPECT_TRUE(round.isReviveEntity(7)) << "revivals last past the round";
    round.removeReviveEntity(7);
    EXPECT_FALSE(round.isReviveEntity(7));

    take(1, {buff(Buff::ADD_ATTACK, 2, 10)});
    // Ends the held buffs together with their entries, so the lookup gives null and not an empty
    // list.
    round.uninit();
    EXPECT_EQ(round.getBuff(1), nullptr);
}

}  // namespace
