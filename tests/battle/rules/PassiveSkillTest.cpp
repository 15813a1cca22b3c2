/*
 * Tests the passive skills: which of a fighter's passives go off, on whom, and with what value.
 * generatePassiveSkill takes a skill, its attacker and its targets and returns the results by
 * owner id, while scripts tied to another moment, such as the start or end of a round, have entry
 * points of their own. A table built in SetUp holds the script arguments, and a fighter is made
 * with the ids of the rows it carries. The generator is passed in, so a test can choose the seed
 * where the rolls matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "RulesFixture.h"
#include "battle/rules/PassiveSkillManager.h"
#include "model/battle/BattleManager.h"

namespace {

using namespace rules_test;
using battle::EntityBase;
using battle::PassiveSkillManager;
namespace Type = model::BattleType;
namespace Skill = model::SkillScriptType;
namespace Target = model::SkillTargetType;

// The number of targets tells a single attack, 1, from a group attack, and the range tells melee
// from ranged. The gates of the passives depend on these and on the script.
model::SkillVO skill(int script, int targets, int range = model::SkillDataCfg::NEAR_SKILL) {
    model::SkillVO made;
    made._atkScriptId = script;
    made._targetNum = targets;
    made._nearFarType = range;
    return made;
}

const model::SkillVO kSingle = skill(Skill::NONE, 1);
const model::SkillVO kGroup = skill(Skill::NONE, 3);
const model::SkillVO kFarSingle = skill(Skill::NONE, 1, model::SkillDataCfg::FAR_SKILL);
const model::SkillVO kHeal = skill(Skill::TREAT, 1);
const model::SkillVO kSelfBuff = skill(Skill::BUFF_FOR_SELF, 1);

class PassiveSkillTest : public RulesFixture {
protected:
    // One passive per script, at level 1: the skill id is the script id plus 20000.
    void SetUp() override {
        RulesFixture::SetUp();
        // Chances and shares are in parts of 10000, so 1700 comes out as 0.17. The last three rows
        // are second skills for scripts 20014, 20015 and 20020 with other arguments, so the rule
        // above does not hold for their ids.
        tables({
            {40000, Script::SCRIPT_TYPE_20000, "{1000,3,500}"},
            {40001, Script::SCRIPT_TYPE_20001, "{3000,3,2200}"},
            {40002, Script::SCRIPT_TYPE_20002, "{10000,1600}"},
            {40003, Script::SCRIPT_TYPE_20003, "{2,2,1700}"},
            {40004, Script::SCRIPT_TYPE_20004, "{10000}"},
            {40005, Script::SCRIPT_TYPE_20005, "{2300}"},
            {40006, Script::SCRIPT_TYPE_20006, "{300}"},
            {40007, Script::SCRIPT_TYPE_20007, "{1700}"},
            {40008, Script::SCRIPT_TYPE_20008, "{4000,2800}"},
            {40009, Script::SCRIPT_TYPE_20009, "{10000,2700,2}"},
            {40010, Script::SCRIPT_TYPE_20010, "{0,360}"},
            {40011, Script::SCRIPT_TYPE_20011, "{10000,10006,123,{10000,2,-35}}"},
            {40012, Script::SCRIPT_TYPE_20012, "{5000,5,66,1000,3,23}"},
            {40013, Script::SCRIPT_TYPE_20013, "{{3,5},2,1700}"},
            {40014, Script::SCRIPT_TYPE_20014, "{14,1,92}"},
            {40015, Script::SCRIPT_TYPE_20015, "{10000}"},
            {40016, Script::SCRIPT_TYPE_20016, "{10000}"},
            {40017, Script::SCRIPT_TYPE_20017, "{-12}"},
            {40018, Script::SCRIPT_TYPE_20018, "{10000}"},
            {40019, Script::SCRIPT_TYPE_20019, "{10000,2100}"},
            {40021, Script::SCRIPT_TYPE_20021, "{11,4,14}"},
            {40022, Script::SCRIPT_TYPE_20022, "{10000}"},
            {40023, Script::SCRIPT_TYPE_20023, "{404,{10000,3,-90}}"},
            {40024, Script::SCRIPT_TYPE_20024, "{10000,50}"},
            {40025, Script::SCRIPT_TYPE_20025, "{{{1,3}},11,6,102,{10000,1,1100}}"},
            {40026, Script::SCRIPT_TYPE_20014, "{0,1,-40}"},
            {40027, Script::SCRIPT_TYPE_20015, "{0}"},
            {40028, Script::SCRIPT_TYPE_20020, "{5000,{101,{0,2,50}}}"},
        });
    }

    PassiveSkillManager& passives = PassiveSkillManager::getInstance();
};

std::vector<int> ids(const std::set<int>& set) {
    return {set.begin(), set.end()};
}

TEST_F(PassiveSkillTest, EachActionScriptFiresOnItsSideAndGate) {
    struct Case {
        const char* what;
        int passive;
        bool onAttacker;  // else on the target
        const model::SkillVO* skill;
        bool fires;
        std::vector<std::pair<std::string, double>> attrs;
        double value;
    };
    // The fighters stand at 650 of 1000. For 20000, 35% lost holds three full steps of 10%, and 3
    // x 0.05 = 0.15 attack. The threshold of 20001 is 30%, so it stays quiet.
    const Case cases[] = {
        {"20000: 35% lost in steps of 10%", 40000, true, &kSingle, true, {{"atk", 0.15}}, 0},
        {"20000 on a target", 40000, false, &kSingle, true, {{"atk", 0.15}}, 0},
        {"20000 for a skill of no kind", 40000, true, &kSelfBuff, true, {{"atk", 0.15}}, 0},
        {"20001 above its threshold", 40001, true, &kSingle, false, {}, 0},
        {"20002 on a melee target", 40002, false, &kSingle, true, {}, 0.16},
        {"20002 on a ranged hit", 40002, false, &kFarSingle, false, {}, 0},
        {"20002 is not the attacker's", 40002, true, &kSingle, false, {}, 0},
        {"20004 on a melee target", 40004, false, &kSingle, true, {}, 0},
        {"20004 on a ranged hit", 40004, false, &kFarSingle, false, {}, 0},
        {"20005 on a single attack", 40005, true, &kSingle, false, {}, 0},
        {"20007 on a healed target", 40007, false, &kHeal, true, {}, 0.17},
        {"20007 on an attack", 40007, false, &kSingle, false, {}, 0},
        {"20012 on a group attack", 40012, true, &kGroup, false, {}, 0},
        {"20016 on an attacked target", 40016, false, &kGroup, true, {}, 0},
        {"20016 for a skill of no kind", 40016, false, &kSelfBuff, false, {}, 0},
        {"20017 on any target", 40017, false, &kSelfBuff, true, {}, -12},
        {"20019 on a single attack", 40019, false, &kSingle, false, {}, 0},
        {"20019 on a group attack", 40019, false, &kGroup, true, {}, 0.21},
        {"20024 on an attacked target", 40024, false, &kFarSingle, true, {}, 50},
        {"20010 is no action script", 40010, true, &kSingle, false, {}, 0},
    };
    int id = 10;
    for (const auto& c : cases) {
        // Two new ids for the case, so earlier fighters, which stay registered, do not get in its
        // way.
        const int owner = id++;
        const int other = id++;
        auto& attacker = fighter(c.onAttacker ? owner : other, Type::ATTACKER, 1, {{"hp", 1000}, {"hp_cur", 650}},
                                 c.onAttacker ? std::vector<int>{c.passive} : std::vector<int>{});
        auto& target = fighter(c.onAttacker ? other : owner, Type::STRIKER, 1, {{"hp", 1000}, {"hp_cur", 650}},
                               c.onAttacker ? std::vector<int>{} : std::vector<int>{c.passive});
        const auto fired = passives.generatePassiveSkill(*c.skill, attacker, {&target}, random);
        EXPECT_EQ(fired.count(owner), c.fires ? 1u : 0u) << c.what;
        EXPECT_EQ(fired.size(), c.fires ? 1u : 0u) << c.what;
        // EXPECT does not stop the test, so a missing owner is skipped here; at would throw on it.
        if (!c.fires || fired.count(owner) == 0) continue;
        const auto& result = fired.at(owner).front();
        EXPECT_EQ(result.skillId, c.passive) << c.what;
        EXPECT_EQ(result.scriptId, c.passive - 20000) << c.what;
        EXPECT_EQ(result.attrs, c.attrs) << c.what;
        EXPECT_DOUBLE_EQ(result.value, c.value) << c.what;
    }
}

TEST_F(PassiveSkillTest, TheAttackersScriptsPickTheirTargets) {
    auto& attacker = fighter(1, Type::ATTACKER, 1, {}, {40003, 40005, 40011, 40012, 40013});
    // The last argument, 3, 4 and 5 for the three foes, is what 20013 matches with its list {3,5}:
    // 7 and 9 are hit, 8 is not. The positions 1, 5 and 6 decide for 20003.
    auto& front = fighter(7, Type::STRIKER, 1, {{"hp", 1000}, {"hp_cur", 300}}, {}, 1, 3);
    auto& back = fighter(8, Type::STRIKER, 5, {}, {}, 1, 4);
    auto& back2 = fighter(9, Type::STRIKER, 6, {}, {}, 1, 5);

    const auto group = passives.generatePassiveSkill(kGroup, attacker, {&front, &back, &back2}, random);
    ASSERT_EQ(group.count(1), 1u);
    const auto& list = group.at(1);
    // Results follow the order in which the attacker carries its passives, with those that do not
    // fire left out, so 20013 is at index 3 and not 4.
    ASSERT_EQ(list.size(), 4u) << "20012 needs a single attack";
    EXPECT_EQ(list[0].scriptId, Script::SCRIPT_TYPE_20003);
    EXPECT_EQ(ids(list[0].targets), (std::vector<int>{8, 9})) << "the back row";
    EXPECT_DOUBLE_EQ(list[0].value, 0.17);
    EXPECT_EQ(list[1].scriptId, Script::SCRIPT_TYPE_20005);
    EXPECT_EQ(list[1].targets.size(), 1u);
    EXPECT_EQ(list[2].scriptId, Script::SCRIPT_TYPE_20011);
    EXPECT_EQ(list[2].buffs.size(), 3u);
    EXPECT_EQ(list[2].buffs.at(7).front().attrArg, -35);
    EXPECT_EQ(list[3].scriptId, Script::SCRIPT_TYPE_20013);
    EXPECT_EQ(ids(list[3].targets), (std::vector<int>{7, 9}));
    EXPECT_EQ(list[3].numberType, Type::numberType::PERCENT);
    EXPECT_DOUBLE_EQ(list[3].value, 0.17);

    // On a foe at 30%: 66 critical, and two steps of 1000 below the threshold give 46 attack.
    const auto single = passives.generatePassiveSkill(kSingle, attacker, {&front}, random);
    const auto& fired = single.at(1);
    // Searched by script, because a lone front target need not set off the same passives as the
    // group, and the index could shift.
    const auto edge =
        std::find_if(fired.begin(), fired.end(), [](const auto& r) { return r.scriptId == Script::SCRIPT_TYPE_20012; });
    ASSERT_NE(edge, fired.end());
    EXPECT_EQ(edge->attrs, (std::vector<std::pair<std::string, double>>{{"crit", 66}, {"atk", 46}}));
}

TEST_F(PassiveSkillTest, HealingScriptsReadTheHealedHitPoints) {
    auto& healer = fighter(1, Type::ATTACKER, 1, {}, {40006, 40008});
    // 400 of 1000 is exactly the 4000 of 20008 and counts as low, while 401 does not. 20006 has no
    // such gate and covers both.
    auto& low = fighter(2, Type::ATTACKER, 2, {{"hp", 1000}, {"hp_cur", 400}});
    auto& high = fighter(3, Type::ATTACKER, 3, {{"hp", 1000}, {"hp_cur", 401}});
    const auto fired = passives.generatePassiveSkill(kHeal, healer, {&low, &high}, random);
    const auto& list = fired.at(1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(ids(list[0].targets), (std::vector<int>{2, 3}));
    EXPECT_DOUBLE_EQ(list[0].value, 0.03);
    EXPECT_EQ(ids(list[1].targets), std::vector<int>{2});
    EXPECT_DOUBLE_EQ(list[1].value, 0.28);
}

TEST_F(PassiveSkillTest, ASplashReachesTheMainTargetsNeighboursOnly) {
    auto& attacker = fighter(1, Type::ATTACKER, 1, {}, {40009});
    std::vector<EntityBase*> foes;
    // Ids are 10 plus the position, so the main target 11 stands at 1, and its neighbours 12, 13
    // and 14 at 2, 3 and 4. The row asks for two of them.
    for (int pos = 1; pos <= 6; ++pos)
        foes.push_back(&fighter(10 + pos, Type::STRIKER, pos, {}));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        base::Random draws(seed);
        const auto fired = passives.generatePassiveSkill(kSingle, attacker, {foes[0]}, draws);
        ASSERT_EQ(fired.at(1).size(), 1u);
        const auto splashed = ids(fired.at(1).front().targets);
        ASSERT_EQ(splashed.size(), 2u);
        for (const int id : splashed)
            EXPECT_TRUE(id == 12 || id == 13 || id == 14) << id;
        EXPECT_DOUBLE_EQ(fired.at(1).front().value, 0.27);
    }
    // Two targets: it draws its roll and does not fire.
    base::Random draws(3);
    // The reference makes the one roll that the passive is expected to make, and next then shows
    // whether both generators are still in step. Skipping the roll when the passive cannot fire
    // would shift the rolls after it.
    base::Random reference(3);
    EXPECT_TRUE(passives.generatePassiveSkill(kGroup, attacker, {foes[0], foes[1]}, draws).empty());
    (void)reference.between(1, 10000);
    EXPECT_EQ(draws.next(), reference.next());
}

TEST_F(PassiveSkillTest, EntryPointsCheckTheirOnePassive) {
    auto& hero = fighter(1, Type::ATTACKER, 1, {{"hp", 1000}, {"hp_cur", 200}}, {40010, 40015, 40018, 40021, 40022});
    auto& bare = fighter(2, Type::ATTACKER, 2, {}, {40027});
    auto& foe = fighter(7, Type::STRIKER, 1, {}, {40023});

    // The first call counts as the trigger and gives the 360 of the row; the second finds it
    // spent. A fighter without the passive gets an empty result as well.
    EXPECT_EQ(passives.generate20010(hero), 360);
    EXPECT_EQ(passives.generate20010(hero), std::nullopt) << "once a battle";
    EXPECT_EQ(passives.generate20010(bare), std::nullopt);

    EXPECT_TRUE(passives.generate20015(hero, random));
    // Rolls run from 1 to 10000, so a chance of 0 lies below the lowest one.
    EXPECT_FALSE(passives.generate20015(bare, random)) << "a roll of 0 never succeeds";
    EXPECT_TRUE(passives.generate20018(kSingle, hero, random));
    EXPECT_FALSE(passives.generate20018(kGroup, hero, random));
    EXPECT_TRUE(passives.generate20022(hero, random));
    EXPECT_FALSE(passives.generate20022(bare, random));

    // The row {11,4,14} gives target type, attribute and amount; 4 stands for pdef.
    const auto halo = passives.generate20021(hero);
    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->targetType, Target::targetType_11);
    EXPECT_EQ(halo->attrKey, "pdef");
    EXPECT_EQ(halo->value, 14);
    EXPECT_FALSE(passives.generate20021(bare));

    // The owner is foe, and the second argument is the fighter to burn: the map is keyed by 1, and
    // the buff names 7 as its attackerId. hero does not carry the script, so the last call gives
    // nothing.
    const auto burn = passives.generate20023(foe, 1, random);
    ASSERT_TRUE(burn);
    ASSERT_EQ(burn->at(1).size(), 1u);
    EXPECT_EQ(burn->at(1).front().id, Buff::BURN);
    EXPECT_EQ(burn->at(1).front().attrArg, -90);
    EXPECT_EQ(burn->at(1).front().attackerId, 7);
    EXPECT_FALSE(passives.generate20023(hero, 7, random));
}

TEST_F(PassiveSkillTest, TheRoundEndAndRoundStartScripts) {
    auto& healer = fighter(1, Type::ATTACKER, 1, {}, {40014, 40025});
    auto& hurter = fighter(2, Type::ATTACKER, 2, {{"hp", 1000}, {"hp_cur", 500}}, {40026});
    auto& foe = fighter(7, Type::STRIKER, 1, {}, {40014});
    (void)hurter;
    (void)foe;
    const auto& entities = battle::EntityManager::getInstance();
    // The first table is the side whose passives run, the second its foes. Fighter 7 carries 40014
    // as well and must not add a third result.
    const auto ends =
        passives.generate20014(entities.getAllyAliveEntityDict(), entities.getEnemyAliveEntityDict(), random);
    ASSERT_EQ(ends.size(), 2u) << "the other side's passive never fires";
    EXPECT_EQ(ends[0].hp, 92) << "heals first";
    EXPECT_EQ(ends[0].targets.count(2), 1u) << "the most wounded ally";
    EXPECT_EQ(ends[1].hp, -40);
    EXPECT_EQ(ends[1].targets.count(7), 1u) << "the foe in front";

    // The pair {1,3} in the row means round 3 of wave 1, so a match in one of the two numbers is
    // not enough. The row asks for up to 6 targets of type 11, the owner's own side, and finds
    // two.
    for (const auto& [wave, roundIndex, fires] : {std::tuple{1, 3, true}, {1, 2, false}, {2, 3, false}}) {
        const auto made = passives.generate20025(healer, wave, roundIndex, entities.getAllyAliveEntityDict(),
                                                 entities.getEnemyAliveEntityDict(), random);
        EXPECT_EQ(made.has_value(), fires) << wave << "/" << roundIndex;
        if (made) {
            EXPECT_EQ(made->size(), 2u) << "both allies";
        }
    }
}

TEST_F(PassiveSkillTest, AClosedSlotRunsNothing) {
    battle::FighterRecord record;
    // A slot is skill id, level and whether it is open. 20016 fires for an attacked target, as
    // tested above, so its absence here comes from the closed slot. The record is built by hand,
    // since fighter takes skill ids alone.
    record.passiveSkills = {{40017, 1, true}, {40024, 1, true}, {40016, 0, false}};
    auto hero = battle::BattleGuard::create(Type::STRIKER, record);
    hero->setFighterId(9);
    battle::EntityManager::getInstance().registerEntity(9, hero);
    auto& attacker = fighter(1, Type::ATTACKER, 1, {});
    const auto fired = passives.generatePassiveSkill(kSingle, attacker, {hero.get()}, random);
    ASSERT_EQ(fired.at(9).size(), 2u);
    EXPECT_EQ(fired.at(9)[0].scriptId, Script::SCRIPT_TYPE_20017);
    EXPECT_EQ(fired.at(9)[1].scriptId, Script::SCRIPT_TYPE_20024);
}

TEST_F(PassiveSkillTest, TheLowHpPassiveIsSpentEvenWhenItsRollsFail) {
    auto& hero = fighter(1, Type::ATTACKER, 1, {{"hp", 1000}, {"hp_cur", 600}}, {40028});
    // A call above the threshold of 50% must not use the passive up, or the step to 500 below
    // would record nothing.
    EXPECT_FALSE(passives.generate20020(hero, random)) << "above its threshold";
    hero.setCurrentHp(500);  // fires, and its one buff row never lands
    EXPECT_EQ(recorder.lowHp.size(), 1u);
    // Firing and landing are separate: the chance of 0 leaves no buff, yet the passive is recorded
    // and spent, so the drop to 100 adds no second entry.
    EXPECT_EQ(round.getBuff(1), nullptr);
    EXPECT_FALSE(passives.generate20020(hero, random));
    hero.setCurrentHp(100);
    EXPECT_EQ(recorder.lowHp.size(), 1u);
}

TEST_F(PassiveSkillTest, ValidTargetPicksByPositionsHitPointsOrChance) {
    std::vector<EntityBase*> side;
    // By position, 1 to 6. The maximum is 1000 for each, so the lowest two are 2 and 3 (100 and
    // 200) and the highest two 4 and 5 (600 and 500).
    const double hp[] = {300, 100, 200, 600, 500, 400};
    for (int pos = 1; pos <= 6; ++pos) {
        side.push_back(&fighter(pos, Type::STRIKER, pos, {{"hp", 1000}, {"hp_cur", hp[pos - 1]}}));
    }
    const auto pick = [&](int type, int count) {
        std::vector<int> picked;
        for (const auto& [id, f] : passives.validTarget({type, count, side, 3}, random))
            picked.push_back(id);
        return picked;
    };
    EXPECT_EQ(pick(Target::targetType_0, 1), std::vector<int>{1});
    EXPECT_EQ(pick(Target::targetType_4, 6), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(pick(Target::targetType_8, 1), std::vector<int>{5});
    EXPECT_EQ(pick(Target::targetType_12, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(pick(Target::targetType_15, 2), (std::vector<int>{4, 5}));
    // Type 17 gives fighter 3, the number in the request's last field, though six are asked for.
    EXPECT_EQ(pick(Target::targetType_17, 6), std::vector<int>{3});
    EXPECT_EQ(pick(Target::targetType_18, 4).size(), 4u);
    // Asking for nine gives the six there are.
    EXPECT_EQ(pick(Target::targetType_19, 9).size(), 6u);
    EXPECT_TRUE(pick(Target::targetType_20, 6).empty());
    // The column is drawn by chance, so ten picks are checked; each must be one whole column, the
    // odd or the even positions, and not a mix.
    for (int n = 0; n < 10; ++n) {
        const auto column = pick(Target::targetType_16, 6);
        EXPECT_TRUE(column == (std::vector<int>{1, 3, 5}) || column == (std::vector<int>{2, 4, 6}));
    }
}

}  // namespace
