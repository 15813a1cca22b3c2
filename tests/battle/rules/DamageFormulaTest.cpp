/*
 * Checks calcAtkHurt, the battle's damage formula, against exact numbers although the formula
 * rolls dice. A seed fixes the run of draws, so drawsOf repeats them on a second generator,
 * seedWhere searches for a seed with the wanted rolls, and hit runs the formula on it. pair must
 * come before hit, as it registers both fighters and stores the skill data under the attacker's
 * id. Tests that compare several setups reset the entity registry before the next pair; the round
 * and the context are separate and are changed by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RulesFixture.h"
#include "battle/rules/DamageFormula.h"

namespace {

using namespace rules_test;
using battle::HurtInput;
using battle::HurtResult;
namespace Type = model::BattleType;

// What a seed's generator draws in one hit, in the formula's order: the dodge roll (when its chance is above 0),
// the spread, the block roll, the critical roll (each when its chance is above 0).
struct Draws {
    std::optional<double> dodge;
    int spread = 0;
    std::optional<double> block;
    std::optional<double> crit;
};

// Repeats the formula's draws on its own generator. The flags must match the chances above 0 in
// the hit under test: one draw too many or too few here shifts the rolls after it, and the
// prediction no longer fits.
Draws drawsOf(std::uint64_t seed, bool dodge, bool block, bool crit) {
    base::Random random(seed);
    Draws draws;
    if (dodge) draws.dodge = random.unit();
    draws.spread = static_cast<int>(random.between(-5, 5));
    if (block) draws.block = random.unit();
    if (crit) draws.crit = random.unit();
    return draws;
}

class DamageFormulaTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        tables();
    }

    // Attacker 1 (or 7 on the other side) and target 2 (or 8) with these attributes, neutral by default.
    void pair(std::map<std::string, double> atk, std::map<std::string, double> def, bool opposing = false,
              int attackerLevel = 1, int targetLevel = 1) {
        // emplace leaves a stare that the case gave itself in place. With 1000 and no evasion the
        // dodge chance is 0, so no dodge roll is drawn.
        atk.emplace("stare", 1000);
        attackerId = opposing ? 7 : 1;
        targetId = opposing ? 2 : 8;
        fighter(attackerId, opposing ? Type::STRIKER : Type::ATTACKER, 1, atk, {}, attackerLevel);
        fighter(targetId, opposing ? Type::ATTACKER : Type::STRIKER, 1, def, {}, targetLevel);
        model::SkillDetailCfg skill;
        // factor and extra are read here, so a test that changes them must do so before it calls
        // pair.
        skill.cfg._atkFactor = factor;
        skill.cfg._extraDamage = extra;
        round.addRoundAttackSkillData(attackerId, skill);
    }

    // The first seed whose draws pass the test.
    template <class Test>
    std::uint64_t seedWhere(bool dodge, bool block, bool crit, Test test) {
        // The search is bounded. If it finds nothing, ADD_FAILURE marks the test failed without
        // stopping it, and the caller goes on with seed 0, which the loop does not try.
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            if (test(drawsOf(seed, dodge, block, crit))) return seed;
        }
        ADD_FAILURE() << "no seed";
        return 0;
    }

    // A new generator is made for the call, so the same seed repeats the same rolls and two hits
    // can be compared.
    HurtResult hit(std::uint64_t seed, double bonus = 0, const std::map<int, double>* extraDamage = nullptr) {
        base::Random draws(seed);
        HurtInput input{attackerId, targetId, &round, &context, bonus, extraDamage};
        return battle::calcAtkHurt(input, draws);
    }
    std::uint64_t spreadOf(int spread) {
        return seedWhere(false, false, false, [spread](const Draws& d) { return d.spread == spread; });
    }

    // In parts of 10000: 10000 is the full attack, 15000 one and a half times it.
    double factor = 10000;
    double extra = 0;
    int attackerId = 0;
    int targetId = 0;
};

TEST_F(DamageFormulaTest, AttackFactorDefenceAndSpread) {
    // Defence leaves 750 of the attack, and the 50 of real_harm makes it 800. The spread is a
    // percentage of that sum: 800 x 0.95 = 760.
    pair({{"atk", 1000}, {"real_harm", 50}}, {{"pdef", 500}});
    for (const auto& [spread, damage] : {std::pair{0, 800.0}, {-5, 760.0}, {5, 840.0}, {3, 824.0}}) {
        const auto result = hit(spreadOf(spread));
        EXPECT_FALSE(result.isMiss || result.isBlock || result.isCrit);
        EXPECT_EQ(result.hurtNumber, damage) << "spread " << spread;
    }
    EXPECT_EQ(recorder.hurt, 800 + 760 + 840 + 824) << "every landed hit is counted";

    // The player's red chain: 15% more before the spread.
    EXPECT_EQ(hit(spreadOf(0), 0.15).hurtNumber, 920);
    // The current action's extra damage for this target, before defence.
    const std::map<int, double> extraDamage{{8, 200}};
    // The extra damage goes through defence with the attack: 1200 x 0.75 + 50 = 950. The map is
    // keyed by target id.
    EXPECT_EQ(hit(spreadOf(0), 0, &extraDamage).hurtNumber, 950);
}

TEST_F(DamageFormulaTest, BlocksAndCriticalHits) {
    // 1000 would be a chance of 1 for both, but the two chances stop at 0.7, the limit used below.
    pair({{"atk", 1000}, {"real_harm", 50}, {"crit", 1000}}, {{"pdef", 500}, {"block", 1000}});
    struct Case {
        bool block;
        bool crit;
        double damage;
    };
    // A block halves the 800 and a critical hit multiplies it by 1.5, so both together give 800 x
    // 0.5 x 1.5 = 600.
    for (const auto& c :
         {Case{false, false, 800}, Case{true, false, 400}, Case{false, true, 1200}, Case{true, true, 600}}) {
        const auto seed = seedWhere(false, true, true, [&](const Draws& d) {
            return d.spread == 0 && (*d.block <= 0.7) == c.block && (*d.crit <= 0.7) == c.crit;
        });
        const auto result = hit(seed);
        EXPECT_EQ(result.isBlock, c.block);
        EXPECT_EQ(result.isCrit, c.crit);
        EXPECT_EQ(result.hurtNumber, c.damage) << c.block << c.crit;
    }
}

TEST_F(DamageFormulaTest, DodgeChancesFollowEvasionLevelsAndAim) {
    struct Case {
        double evasion;
        double stare;
        int attackerLevel;
        double chance;
    };
    // The chance is (1000 + evasion - stare) / 1000, held to at most 0.7: 300 against 1100 gives
    // 0.2, and 0 against 0 gives 1, cut to 0.7. Ten levels above the target take off 10^1.5 / 400,
    // about 0.079.
    const Case cases[] = {
        {300, 1000, 1, 0.3}, {900, 1000, 1, 0.7}, {300, 1000, 11, 0.3 - std::pow(10, 1.5) / 400},
        {300, 1100, 1, 0.2}, {300, 900, 1, 0.4},  {0, 0, 1, 0.7},
    };
    int n = 0;
    for (const auto& c : cases) {
        battle::EntityManager::getInstance().reset();
        pair({{"atk", 1000}, {"stare", c.stare}}, {{"evasion", c.evasion}}, false, c.attackerLevel, 1);
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const Draws draws = drawsOf(seed, true, false, false);
            const auto result = hit(seed);
            ASSERT_EQ(result.isMiss, *draws.dodge <= c.chance) << "case " << n << " seed " << seed;
            if (result.isMiss) {
                EXPECT_EQ(result.hurtNumber, 0);
            }
        }
        ++n;
    }
}

TEST_F(DamageFormulaTest, ABlockChanceIsTheBlockOverTheBreak) {
    // (300 - 100) / 1000 = 0.2. The block roll is the second draw, after the spread, as no dodge
    // is rolled.
    pair({{"atk", 1000}, {"break_atk", 100}}, {{"block", 300}});
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Draws draws = drawsOf(seed, false, true, false);
        ASSERT_EQ(hit(seed).isBlock, *draws.block <= 0.2) << seed;
    }
    battle::EntityManager::getInstance().reset();
    pair({{"atk", 1000}, {"break_atk", 400}}, {{"block", 300}});
    for (std::uint64_t seed = 1; seed <= 50; ++seed)
        EXPECT_FALSE(hit(seed).isBlock);
}

TEST_F(DamageFormulaTest, AnAssassinsBuffMakesEveryLandedHitCritical) {
    pair({{"atk", 1000}}, {});
    std::vector<model::BuffEffectVO> assassin{buff(Buff::ADD_CRIT_PERCENT_ASSASSIN, 2, 0)};
    round.addBuff(1, assassin);
    for (std::uint64_t seed = 1; seed <= 30; ++seed)
        EXPECT_TRUE(hit(seed).isCrit);
}

TEST_F(DamageFormulaTest, ReductionAndTheFloors) {
    pair({{"atk", 1000}}, {{"reduce_harm", 10000}});
    EXPECT_EQ(hit(spreadOf(5)).hurtNumber, 1) << "reduced to nothing, the base damage is 1";

    battle::EntityManager::getInstance().reset();
    pair({{"atk", 1000}}, {{"reduce_harm", 2000}});
    // The two shares do not cancel out, which would leave 1000 x 0.8 = 800: one lowers
    // reduce_harm, the other is a factor of its own.
    std::vector<model::BuffEffectVO> shares{buff(Buff::ADD_EXEMPT_DAMAGE_PERCENT, 2, 1000),
                                            buff(Buff::MINUS_EXEMPT_DAMAGE_PERCENT, 2, -1000)};
    round.addBuff(8, shares);
    // 1000 x (1 - (0.2 - 0.1)) x (1 - 0.1)
    EXPECT_EQ(hit(spreadOf(0)).hurtNumber, 810);

    battle::EntityManager::getInstance().reset();
    round.clearEntityBuff(8);
    // A skill of factor 0 lands but hurts nothing: neither real_harm nor the floor of 1 applies to
    // it.
    factor = 0;
    pair({{"atk", 1000}, {"real_harm", 500}}, {});
    const auto nothing = hit(spreadOf(0));
    EXPECT_FALSE(nothing.isMiss);
    EXPECT_EQ(nothing.hurtNumber, 0);

    // A defence broken far past its base keeps the divisor at 1.
    battle::EntityManager::getInstance().reset();
    factor = 10000;
    // 15000 is 10 x 1500 / 1. The same 1500 gives the 750 of the first test, as 1000 x 1500 /
    // (1500 + 500); here 1500 + 100 - 5000 would be negative.
    pair({{"atk", 10}, {"def_break", 5000}}, {{"pdef", 100}});
    const auto broken = hit(spreadOf(0));
    EXPECT_TRUE(std::isfinite(broken.hurtNumber));
    EXPECT_EQ(broken.hurtNumber, 15000);
}

TEST_F(DamageFormulaTest, TheBattleKindsRules) {
    struct Case {
        int kind;
        model::GuildFightArea area;
        double cheer;
        bool opposing;
        double damage;
    };
    // The STRIKER side deals 20% more in the arena and 10% more in a guild fight. In the Power
    // area its cheer adds to that, 1 + 0.1 + 0.2 = 1.3; in the Defense area the cheer lowers what
    // it suffers, 1 - 0.15 = 0.85. The dungeon case ignores area and cheer.
    const Case cases[] = {
        {Type::ARENA, model::GuildFightArea::Common, 0, true, 120},
        {Type::ARENA, model::GuildFightArea::Common, 0, false, 100},
        {Type::GUILD_FIGHT, model::GuildFightArea::Power, 0.2, true, 130},
        {Type::GUILD_FIGHT, model::GuildFightArea::Power, 0.2, false, 100},
        {Type::GUILD_FIGHT, model::GuildFightArea::Defense, 0.15, true, 110},
        {Type::GUILD_FIGHT, model::GuildFightArea::Defense, 0.15, false, 85},
        {Type::DUNGEON, model::GuildFightArea::Power, 0.2, true, 100},
    };
    for (const auto& c : cases) {
        battle::EntityManager::getInstance().reset();
        context.battleType = c.kind;
        context.fightArea = c.area;
        context.cheerPercent = c.cheer;
        pair({{"atk", 100}}, {}, c.opposing);
        EXPECT_DOUBLE_EQ(hit(spreadOf(0)).hurtNumber, c.damage) << c.kind << " " << c.opposing;
    }
}

// A puzzle battle's hit is its side's fixed damage at the skill's factor: the strongest hero hits as the weakest,
// through any defence, evasion or block, and never critically; a monster's hit is fixed as well.
TEST_F(DamageFormulaTest, APuzzleBattlesHitsAreFixedWhateverTheFighters) {
    struct Case {
        std::map<std::string, double> atk;
        std::map<std::string, double> def;
        bool opposing;
        int attackerLevel;
        double skillFactor;
        double damage;
    };
    // The fixed damage is 120 for the ATTACKER side and 60 for the other, times the factor: 120 x
    // 1.5 = 180 and 60 x 0.5 = 30.
    const Case cases[] = {
        {{{"atk", 10}}, {}, false, 1, 10000, 120},
        {{{"atk", 5000}, {"crit", 1000}, {"suck_blood", 500}},
         {{"pdef", 9000}, {"evasion", 1000}},
         false,
         60,
         10000,
         120},
        {{{"atk", 5000}}, {{"block", 1000}, {"reduce_harm", 5000}}, false, 60, 15000, 180},
        {{{"atk", 10}}, {}, true, 1, 10000, 60},
        {{{"atk", 9000}, {"real_harm", 500}}, {}, true, 80, 5000, 30},
        {{{"atk", 9000}}, {}, false, 1, 0, 0},  // a skill that does not strike
    };
    context.battleType = Type::RIDDLE_DUNGEON;
    for (const auto& c : cases) {
        battle::EntityManager::getInstance().reset();
        factor = c.skillFactor;
        pair(c.atk, c.def, c.opposing, c.attackerLevel);
        for (const std::uint64_t seed : {1U, 2U, 3U}) {
            const auto result = hit(seed, 0.5);
            EXPECT_DOUBLE_EQ(result.hurtNumber, c.damage) << c.opposing << " " << c.skillFactor;
            EXPECT_FALSE(result.isMiss || result.isBlock || result.isCrit);
            EXPECT_EQ(result.vampireNumber, 0);
            EXPECT_EQ(result.atkerHurtNumber, 0);
        }
    }
}

TEST_F(DamageFormulaTest, TheTargetsPassivesOfThisAction) {
    pair({{"atk", 1000}, {"suck_blood", 500}}, {{"pdef", 0}, {"block", 1000}});
    const auto unblocked =
        seedWhere(false, true, false, [](const Draws& d) { return d.spread == 0 && *d.block > 0.7; });
    const auto blocked = seedWhere(false, true, false, [](const Draws& d) { return d.spread == 0 && *d.block <= 0.7; });

    // The last value is the share thrown back, 0.3 of 1000. The drain is separate: 500 of
    // suck_blood takes half the damage.
    battle::PassiveResult thorns{1, Script::SCRIPT_TYPE_20002, {}, {}, 0, 0.3};
    round.addPassiveSkill(8, {thorns});
    EXPECT_EQ(hit(unblocked).hurtNumber, 1000);
    EXPECT_EQ(hit(unblocked).atkerHurtNumber, 300);
    EXPECT_EQ(hit(unblocked).vampireNumber, 500);

    battle::PassiveResult lessen{2, Script::SCRIPT_TYPE_20019, {}, {}, 0, 0.21};
    // A new list replaces the fighter's previous one: once ward is in place, the unblocked hit is
    // back at 1000 and not 790.
    round.addPassiveSkill(8, {lessen});
    EXPECT_DOUBLE_EQ(hit(unblocked).hurtNumber, 790);

    battle::PassiveResult ward{3, Script::SCRIPT_TYPE_20016};
    round.addPassiveSkill(8, {ward});
    EXPECT_EQ(hit(blocked).hurtNumber, 0) << "a warded block";
    EXPECT_EQ(hit(unblocked).hurtNumber, 1000);

    battle::PassiveResult scratch{4, Script::SCRIPT_TYPE_20024, {}, {}, 0, 1};
    round.addPassiveSkill(8, {scratch});
    EXPECT_EQ(hit(unblocked).hurtNumber, 1);
    EXPECT_EQ(hit(blocked).hurtNumber, 1);
    EXPECT_EQ(hit(unblocked).vampireNumber, 1) << "the drain of 1 is taken up";

    // The attacker's own passives and halos count too.
    battle::PassiveResult rows{5, Script::SCRIPT_TYPE_20003, {}, {8}, 0, 0.5};
    round.addPassiveSkill(8, {});
    round.addPassiveSkill(1, {rows});
    EXPECT_EQ(hit(unblocked).hurtNumber, 1500);
    round.addHalo(1, battle::Halo{model::SkillTargetType::targetType_11, "atk", 1000});
    EXPECT_EQ(hit(unblocked).hurtNumber, 3000);
}

}  // namespace
