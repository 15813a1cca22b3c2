/*
 * Checks how the arguments of a skill become buffs on its targets, and how a set of buffs changes
 * a fighter's attributes. Argument rows go with a script type, a caster and targets into
 * generateBuffWithSkill, which returns buffs keyed by target id; calcBuffAttr applies a list of
 * buffs to a base attribute map. Several tests run a second generator from the same seed beside
 * the one they pass in, which pins down the number of draws as well as the outcome. SetUp has to
 * write and parse a small skill table first, since the buff definitions come from it.
 */
#include "battle/rules/BuffManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "framework/PackagedFiles.h"
#include "model/core/AttrHelper.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace {

using base::literal::Table;
using base::literal::Value;
using battle::BuffManager;
using model::BuffEffectVO;
namespace Buff = model::BuffType;
namespace SkillScript = model::SkillScriptType;

// The buff manager is handed pointers to this type directly, so these getters are all that it can
// ask of a fighter. A getter it newly needs has to be added here too.
struct TestFighter {
    int id = 0;
    int camp = model::BattleType::ATTACKER;
    bool dead = false;
    model::BattleEncryptAttrData attrs;
    [[nodiscard]] int getEntityID() const { return id; }
    [[nodiscard]] int getEntityType() const { return camp; }
    [[nodiscard]] bool getIsDead() const { return dead; }
    [[nodiscard]] const model::BattleEncryptAttrData& getAttrData() const { return attrs; }
};

// Keeps the order of the items, which matters because the arguments are read by position.
Value list(std::initializer_list<Value> items) {
    auto table = Table::make();
    for (const auto& item : items)
        table->append(item);
    return Value(table);
}

// {buff id, {rate, rounds, value}}
Value row(int buff, double rate, int rounds, double value) {
    // The rate counts in ten-thousandths: 10000 lands without fail, 0 never, and 600 is a 6%
    // chance. The id stands outside the inner list, so row(Buff::STUN, 600, 1, 0) is {STUN, {600,
    // 1, 0}}.
    return list({Value(buff), list({Value(rate), Value(rounds), Value(value)})});
}

class BuffManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        tbl::ziv_skill_data_convert_2 skills;
        // These four are the only buffs with a definition in this fixture; a test that needs
        // another has to add it here, or the manager will not know it.
        for (const int id : {Buff::STUN, Buff::ADD_ATTACK, Buff::ADD_SHIELD, Buff::BURN}) {
            auto* buff = skills.add_buff_data_rows();
            buff->set_id(id);
            // Nature 1 is the benign one, which a test below expects of ADD_ATTACK.
            buff->set_nature(id == Buff::ADD_ATTACK || id == Buff::ADD_SHIELD ? 1 : 2);
            buff->set_arg_type(1);
            buff->set_impact_value_type(1);
            buff->set_add_effect_id(id);
        }
        // The tables must be written before parseConfig, which reads the definitions from them.
        files.write("ziv_skill_data_convert_2.dat", skills.SerializeAsString());
        files.write("ziv_skill_argument.dat", tbl::ziv_skill_argument().SerializeAsString());
        model::SkillManager::getInstance().parseConfig();

        // Caster and ally keep the default camp, ATTACKER. The other two are moved to STRIKER, and
        // this difference decides whether a target's resistance counts.
        caster.id = 1;
        ally.id = 2;
        foe.id = 7;
        foe.camp = model::BattleType::STRIKER;
        other.id = 8;
        other.camp = model::BattleType::STRIKER;
    }

    PackagedFiles files;
    TestFighter caster, ally, foe, other;
    BuffManager& buffs = BuffManager::getInstance();
};

TEST_F(BuffManagerTest, AlliesTakeABuffOnItsRateAlone) {
    // Twice the full rate: if an ally's resistance were taken off, the sure stun below could never
    // land.
    ally.attrs.setClientAttrs({{"anti_stun", 20000}});
    base::Random random(1);
    for (int i = 0; i < 50; ++i) {
        const auto sure = buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_TARGET, {row(Buff::STUN, 10000, 1, 0)},
                                                      caster, std::vector<const TestFighter*>{&ally}, random);
        ASSERT_TRUE(sure);
        ASSERT_EQ(sure->count(2), 1u);
        const auto never = buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_TARGET, {row(Buff::STUN, 0, 1, 0)}, caster,
                                                       std::vector<const TestFighter*>{&ally}, random);
        // A row that misses still gives a result, just an empty one. A script that carries no
        // buffs gives no value at all.
        ASSERT_TRUE(never);
        EXPECT_TRUE(never->empty());
    }
}

TEST_F(BuffManagerTest, AFoesResistanceIsTakenOffTheRate) {
    foe.attrs.setClientAttrs({{"anti_stun", 150}});
    int landed = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // Predicts the roll that the call will make from the same seed. The rate left is 600 - 150
        // = 450, so a draw of 450 lands and 451 does not.
        base::Random reference(seed);
        const auto draw = reference.between(1, 10000);
        base::Random random(seed);
        const auto made = buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_TARGET, {row(Buff::STUN, 600, 1, 0)},
                                                      caster, std::vector<const TestFighter*>{&foe}, random);
        EXPECT_EQ(made->count(7) == 1, draw <= 450) << "draw " << draw;
        landed += static_cast<int>(made->count(7));
    }
    // Guards against a run in which no draw was low enough, where the loop would have compared
    // misses alone. At 4.5%, about 18 of 400 seeds should land.
    EXPECT_GT(landed, 0);

    // A resistance at or above the rate: never lands, and no number is drawn.
    foe.attrs.setClientAttrs({{"anti_stun", 600}});
    base::Random random(9);
    base::Random untouched(9);
    EXPECT_TRUE(buffs
                    .generateBuffWithSkill(SkillScript::BUFF_FOR_TARGET, {row(Buff::STUN, 600, 1, 0)}, caster,
                                           std::vector<const TestFighter*>{&foe}, random)
                    ->empty());
    // Both generators started from seed 9, so equal next numbers mean that the call took none.
    EXPECT_EQ(random.next(), untouched.next());
}

TEST_F(BuffManagerTest, ABuffTakesItsDefinitionTheRowAndItsCaster) {
    base::Random random(3);
    const auto made = buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_SELF, {row(Buff::ADD_ATTACK, 10000, 2, 150)},
                                                  caster, std::vector<const TestFighter*>{&caster}, random);
    // Stops the test here if the count is wrong, before the first element is read below.
    ASSERT_EQ(made->at(1).size(), 1u);
    const BuffEffectVO& buff = made->at(1)[0];
    EXPECT_EQ(buff.id, Buff::ADD_ATTACK);
    EXPECT_EQ(buff.round, 2);
    // Neither the table nor the row names the attribute; the manager derives it from the buff id.
    // Rounds and value come from the row, the attacker id from the caster.
    EXPECT_EQ(buff.attrType, "atk");
    EXPECT_EQ(buff.attrArg, 150);
    EXPECT_EQ(buff.attackerId, 1);
    EXPECT_EQ(buff.nature, model::BuffNatureType::BENIGN);
    EXPECT_EQ(buff.addEffectId, Buff::ADD_ATTACK);
}

TEST_F(BuffManagerTest, OnlyScriptsThatCarryBuffsMakeThemAndRowsAreTakenByScript) {
    base::Random random(4);
    const std::vector<const TestFighter*> both{&caster, &ally};
    EXPECT_FALSE(
        buffs.generateBuffWithSkill(SkillScript::TREAT, {row(Buff::ADD_ATTACK, 10000, 1, 1)}, caster, both, random));
    EXPECT_FALSE(
        buffs.generateBuffWithSkill(SkillScript::NONE, {row(Buff::ADD_ATTACK, 10000, 1, 1)}, caster, both, random));

    // The heal comes first; every later argument is a row.
    const auto healed = buffs.generateBuffWithSkill(
        SkillScript::TREAT_AND_BUFF,
        {list({Value(300)}), row(Buff::ADD_SHIELD, 10000, 2, 500), row(Buff::ADD_ATTACK, 10000, 2, 9)}, caster, both,
        random);
    // Both rows after the heal land on the ally. Had the heal been read as a row, or the last row
    // been ignored, the count would differ from the dispel case below, which makes one buff from
    // the same two rows.
    EXPECT_EQ(healed->at(2).size(), 2u);
    // The nature dispelled comes first; only the second argument is a row.
    const auto dispelled = buffs.generateBuffWithSkill(
        SkillScript::DISPERSE_AND_BUFF,
        {list({Value(2)}), row(Buff::ADD_SHIELD, 10000, 2, 500), row(Buff::ADD_ATTACK, 10000, 2, 9)}, caster, both,
        random);
    EXPECT_EQ(dispelled->at(2).size(), 1u);
    // These scripts are handed one row as their arguments.
    const auto fromAttack = buffs.generateBuffWithSkill(
        SkillScript::BUFF_FROM_ATTACK, {Value(int{Buff::ADD_ATTACK}), list({Value(10000), Value(2), Value(75)})},
        caster, std::vector<const TestFighter*>{&caster}, random);
    // The value 75 comes through although the id and its {rate, rounds, value} list are passed as
    // two separate arguments, without the outer list that row would add.
    EXPECT_EQ(fromAttack->at(1).at(0).attrArg, 75);
    // The passives that make buffs pass their own script ids.
    EXPECT_TRUE(buffs
                    .generateBuffWithPassiveSkill(model::PassiveSkillScriptType::SCRIPT_TYPE_20020,
                                                  {row(Buff::ADD_SHIELD, 10000, 2, 500)}, caster,
                                                  std::vector<const TestFighter*>{&caster}, random)
                    ->count(1));
}

TEST_F(BuffManagerTest, UnknownBuffsAndDeadTargetsDrawNothing) {
    other.dead = true;
    base::Random random(5);
    base::Random untouched(5);
    // The id 999 has no definition and Value(3) is not a list at all, so neither can make a buff.
    // BURN is defined and has the full rate, and fails just because its target is dead.
    const auto made = buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_TARGET,
                                                  {row(999, 10000, 1, 0), row(Buff::BURN, 10000, 2, -50), Value(3)},
                                                  caster, std::vector<const TestFighter*>{&other}, random);
    EXPECT_TRUE(made->empty());
    EXPECT_EQ(random.next(), untouched.next());
}

TEST_F(BuffManagerTest, ARandomTargetIsDrawnOnlyAmongSeveral) {
    base::Random random(6);
    base::Random reference(6);
    (void)buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_RANDOM_TARGET, {row(Buff::ADD_ATTACK, 10000, 1, 5)}, caster,
                                      std::vector<const TestFighter*>{&ally}, random);
    (void)reference.between(1, 10000);  // the roll alone
    // If picking from a single target took a draw as well, the two generators would be one step
    // apart here.
    EXPECT_EQ(random.next(), reference.next());

    // The full rate rules out a miss, so one entry means that one of the two fighters was chosen,
    // whichever seed is used.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        base::Random draws(seed);
        const auto made =
            buffs.generateBuffWithSkill(SkillScript::BUFF_FOR_RANDOM_TARGET, {row(Buff::ADD_ATTACK, 10000, 1, 5)},
                                        caster, std::vector<const TestFighter*>{&caster, &ally}, draws);
        EXPECT_EQ(made->size(), 1u);
    }
}

// Sets just the four fields that these attribute tests vary; the rest keep their defaults.
BuffEffectVO attrBuff(int nature, int argType, double value, const char* attr = "atk") {
    BuffEffectVO buff;
    buff.nature = nature;
    buff.argType = argType;
    buff.attrType = attr;
    buff.attrArg = value;
    return buff;
}

TEST_F(BuffManagerTest, BuffedAttributesFollowTheOrderOfTheRules) {
    constexpr int kBenign = model::BuffNatureType::BENIGN;
    constexpr int kMalignant = model::BuffNatureType::MALIGNANT;
    constexpr int kValue = model::BuffArgType::VALUE;
    constexpr int kPercent = model::BuffArgType::PERCENT;
    struct Case {
        std::vector<BuffEffectVO> buffs;
        double atk;
    };
    // The list order does not matter, the nature does. Benign buffs apply the percentage first:
    // 100 * 1.1 + 50 = 160, not 165. Malignant ones apply the flat value first: (100 - 50) * 0.9 =
    // 45, not 40. Percentages of opposite natures multiply instead of adding up: 100 * 1.2 * 0.9 =
    // 108, not 110.
    const Case cases[] = {
        {{attrBuff(kBenign, kValue, 50), attrBuff(kBenign, kPercent, 1000)}, 160},
        {{attrBuff(kMalignant, kPercent, -1000), attrBuff(kMalignant, kValue, -50)}, 45},
        {{attrBuff(kMalignant, kPercent, -1000), attrBuff(kBenign, kPercent, 2000)}, 108},
        {{attrBuff(3, kValue, 500)}, 100},  // no nature: not used
        {{}, 100},
    };
    const std::map<std::string, double> base{{"atk", 100}, {"pdef", 30}};
    for (const auto& c : cases) {
        const auto out = buffs.calcBuffAttr(&c.buffs, base);
        EXPECT_DOUBLE_EQ(out.attrs.at("atk"), c.atk) << c.buffs.size() << " buffs";
        EXPECT_EQ(out.attrs.at("pdef"), 30);
        EXPECT_EQ(out.reduce_harm_add, 0);
    }
    // A null list is accepted and leaves the base as it was.
    EXPECT_EQ(buffs.calcBuffAttr(nullptr, base).attrs, base);

    const std::vector<BuffEffectVO> reductions{
        attrBuff(kBenign, kPercent, 2000, "reduce_harm"), attrBuff(kBenign, kValue, 1, "reduce_harm"),
        attrBuff(kMalignant, kPercent, -500, "reduce_harm"), attrBuff(kBenign, kValue, 40, "crit")};
    const auto out = buffs.calcBuffAttr(&reductions, base);
    // Harm reduction is summed, not multiplied: 2000 ten-thousandths give 0.2, and the flat 1
    // makes 1.2. The malignant -500 stays apart as -0.05, and neither sum is written to the
    // attribute map.
    EXPECT_DOUBLE_EQ(out.reduce_harm_add, 1.2);
    EXPECT_DOUBLE_EQ(out.reduce_harm_minus, -0.05);
    EXPECT_EQ(out.attrs.count("reduce_harm"), 0u);
    EXPECT_EQ(out.attrs.at("crit"), 40);  // absent from the base: counts from 0
}

TEST_F(BuffManagerTest, EveryBuffTypeHasItsAttributeOrItsResistance) {
    EXPECT_EQ(buffs.getAttrWithBuffId(Buff::MINUS_STARE_PERCENT), "stare");
    EXPECT_EQ(buffs.getAttrWithBuffId(Buff::ADD_EXEMPT_DAMAGE_PERCENT_4), "reduce_harm");
    EXPECT_EQ(buffs.getAntiAttrWithBuffId(Buff::MINUS_EXEMPT_DAMAGE), model::AttrHelper::anti_breakarmour);
    EXPECT_EQ(buffs.getAntiAttrWithBuffId(Buff::DEFORM), model::AttrHelper::anti_polymorph);
    EXPECT_EQ(buffs.getAntiAttrWithBuffId(Buff::POISONING_OVERLAY), model::AttrHelper::anti_poisoning);
    // Both lookups return an optional, so false here means that there is no entry for the id.
    EXPECT_FALSE(buffs.getAttrWithBuffId(Buff::ADD_SHIELD));
    EXPECT_FALSE(buffs.getAntiAttrWithBuffId(Buff::KEEP_ADD_HP));
    int described = 0;
    for (const int id : Buff::all) {
        // Counts a type once even if it has both an attribute and a resistance. A new type in
        // Buff::all that has either one changes the expected number below.
        if (buffs.getAttrWithBuffId(id) || buffs.getAntiAttrWithBuffId(id)) ++described;
    }
    EXPECT_EQ(described, 55);  // all but the shield, the immunity and the heal over time
}

}  // namespace
