// The sample game's battle tables, as the packer ships them: every definition, monster, skill, buff and AI row
// that a battle reaches must be there and read as the battle expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "base/LiteralTable.h"
#include "engine/Assets.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkFixture.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/CombatDataStorage.h"
#include "model/battle/MonsterManager.h"
#include "model/core/SkillManager.h"
#include "tables/ziv_ai_data.pb.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"
#include "tables/ziv_sound_data.pb.h"

namespace {

using namespace model;

// No table is built or installed here. The three managers are filled once per test from the packed
// tables, after the framework's own set-up has run, and the tests then follow the ids from one
// table to the next.
class SampleBattleContent : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        SkillManager::getInstance().parseConfig();
        MonsterManager::getInstance().readData();
        CombatDataStorage::getInstance().parseConfigData();
    }

    // An active skill is usable: a text for each tier with level 1, and its look.
    static void expectActive(int skillId) {
        auto& skills = SkillManager::getInstance();
        // Each tier is asked for by its exact stone count, and the record must carry that same
        // count. A lookup that answered 6 with the tier of 3 would fail here.
        for (const int gems : {3, 6, 9}) {
            const auto skill = skills.getInitiativeSkillData(skillId, 1, gems);
            // A failed assertion leaves only this helper, so the calling test goes on with its
            // next skill.
            ASSERT_TRUE(skill) << "skill " << skillId << " at " << gems << " stones";
            EXPECT_EQ(skill->_eliminateBaseNum, gems) << skillId;
            EXPECT_FALSE(skill->getName().empty()) << skillId;
            // A description is filled from the values of its level as long as they last. A
            // placeholder still standing means that the text has more places than the level has
            // values.
            EXPECT_EQ(skill->getDesc().find("%s"), std::string::npos) << skillId << ": " << skill->getDesc();
        }
        // The look is kept by skill id alone, so one check after the tiers is enough.
        EXPECT_TRUE(skills.getSkillArgsCfg(skillId)) << "no look for skill " << skillId;
    }
};

TEST_F(SampleBattleContent, TheFixedBattlesAreDefined) {
    auto& storage = CombatDataStorage::getInstance();
    // Each pair is a definition id and the battle type that its first row must carry. These
    // battles are looked up with sub id 1.
    const std::pair<int, int> fixed[] = {{BattleIDType::PLOT, BattleType::PLOT},
                                         {BattleIDType::ARENA, BattleType::ARENA},
                                         {BattleIDType::GLORY_ROAD, BattleType::GLORY_ROAD},
                                         {BattleIDType::GUILD_FIGHT, BattleType::GUILD_FIGHT},
                                         {BattleIDType::RES_DUNGEON, BattleType::RES_DUNGEON}};
    for (const auto& [id, kind] : fixed) {
        const auto definition = storage.getCombatInitData(id, 1);
        ASSERT_TRUE(definition) << id;
        EXPECT_EQ(definition->battleType, kind) << id;
        EXPECT_GE(definition->totalWave, 1) << id;
        // A wave whose scene id has no scene row gets an empty file name, so this also shows that
        // the scene is defined.
        EXPECT_FALSE(definition->waveList[0].sceneFileName.empty()) << id;
    }
    // This scene is asked for by its number, whether or not one of the waves above uses it.
    ASSERT_NE(storage.getCombatSceneData(10006), nullptr);
}

TEST_F(SampleBattleContent, EveryMonsterOfEveryWaveCanFight) {
    auto& storage = CombatDataStorage::getInstance();
    auto& monsters = MonsterManager::getInstance();
    auto& skills = SkillManager::getInstance();
    const auto ai = framework::FileUtils::loadConfigTable<tbl::ziv_ai_data>();
    // The rule ids are gathered once, so that each wave's list can be checked without walking the
    // AI table again.
    std::set<int> aiIds;
    for (const auto& row : ai.ai_rows())
        aiIds.insert(row.id());

    int waves = 0;
    for (const int id : {1001, 1002, 1003, 1004, 2001, 6001, 50000}) {
        for (int sub = 1; sub <= 3; ++sub) {
            const auto definition = storage.getCombatInitData(id, sub);
            // Not each id needs all three sub ids, so a gap is passed over. The wave count at the
            // end keeps the test from succeeding on too little content.
            if (!definition) continue;
            for (const auto& wave : definition->waveList) {
                ++waves;
                EXPECT_FALSE(wave.monsterDict.empty()) << id << "/" << sub;
                EXPECT_FALSE(wave.sceneFileName.empty()) << id << "/" << sub;
                // A wave without rules of its own passes; only the ids that it does list must
                // exist.
                for (const int rule : wave.aiList)
                    EXPECT_TRUE(aiIds.count(rule)) << "AI " << rule << " of " << id;
                // The key is the position and the value the monster's base id, the reverse of the
                // order in the table's text.
                for (const auto& [position, baseId] : wave.monsterDict) {
                    EXPECT_GE(position, BattlePosType::FRONT_1);
                    EXPECT_LE(position, BattlePosType::BACK_2);
                    const auto* info = monsters.getBaseInfo(baseId);
                    // This must end the test, because the record is dereferenced further down.
                    ASSERT_NE(info, nullptr) << "monster " << baseId << " of " << id;
                    const auto* attrs = monsters.getBaseAttr(baseId);
                    ASSERT_NE(attrs, nullptr) << baseId;
                    // at() throws when the attribute is absent, so a missing entry fails the test
                    // just as a value of 0 does.
                    EXPECT_GT(attrs->at(AttrHelper::hp), 0) << baseId;
                    // At 0 a fighter's hits are dodged most of the time: every fighter aims near 1000.
                    EXPECT_NEAR(attrs->at(AttrHelper::stare), 1000, 60) << baseId;
                    // All three default skills have to resolve. Passive slots are treated
                    // differently: an id of 0 there means that the slot names no skill.
                    for (const int skill : info->default_skills)
                        expectActive(skill);
                    for (const auto& slot : info->getPasSkillDataList()) {
                        if (slot.getSkillId() > 0) {
                            EXPECT_NE(skills.getPassiveSkillData(slot.getSkillId(), 1), nullptr);
                        }
                    }
                }
            }
        }
    }
    // Guards the loops above, which would otherwise pass if no definition were found at all.
    EXPECT_GE(waves, 10);
}

TEST_F(SampleBattleContent, EveryHeroSkillHasItsTiersItsLookAndItsLevels) {
    auto& skills = SkillManager::getInstance();
    const auto heroes = framework::FileUtils::loadConfigTable<tbl::ziv_hero_data>();
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_GT(heroes.hero_base_rows_size(), 0);
    for (const auto& hero : heroes.hero_base_rows()) {
        for (const int id : {hero.act_skill1(), hero.act_skill2(), hero.act_skill3()}) {
            expectActive(id);
            EXPECT_TRUE(skills.getInitiativeSkillData(id, 10, 3)) << id;  // levels run from 1 without gaps
        }
        // Unlike a monster's slots, all three passives of a hero are required. An unknown id has
        // no type and so does not equal PASS.
        for (const int id : {hero.pas_skill1(), hero.pas_skill2(), hero.pas_skill3()}) {
            EXPECT_EQ(skills.getSkillType(id), SkillType::PASS) << "hero " << hero.base_id() << ", skill " << id;
            ASSERT_NE(skills.getPassiveSkillData(id, 1), nullptr) << id;
            // Passive levels are counted by rows in file order, so a result for level 10 means
            // that the skill has at least ten rows.
            EXPECT_NE(skills.getPassiveSkillData(id, 10), nullptr) << id;
        }
    }
    // A hero that aims at 0 has its hits dodged most of the time, as a monster does.
    for (const auto& row : heroes.base_attr_rows())
        EXPECT_NEAR(row.stare(), 1000, 60) << "hero " << row.base_id();
    // Plain attacks are known by fixed ids and not through a hero's row, so the loop over the
    // heroes does not cover them.
    for (const int plain : {SkillDataCfg::NEAR_NORMAL_ATTACK, SkillDataCfg::FAR_NORMAL_ATTACK}) {
        ASSERT_TRUE(skills.getSkillDetailCfg(plain, 1, 3)) << plain;
        EXPECT_GT(skills.getSkillDetailCfg(plain, 1, 3)->cfg._atkFactor, 0);
    }
    for (const int self : {SkillDataCfg::FLEE, SkillDataCfg::DEFENSE}) {
        const auto detail = skills.getSkillDetailCfg(self, 1, 3);
        ASSERT_TRUE(detail) << self;
        EXPECT_EQ(detail->cfg.atkTargetType, SkillTargetType::targetType_17);  // the user alone
    }
}

// Passive script ids are a column of their own and are read straight from the rows. The script of
// an active skill stands inside the row's text, so it is taken from the record that the manager
// has parsed.
TEST_F(SampleBattleContent, EveryPassiveScriptAndEveryActiveScriptIsUsed) {
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_skill_data_convert_2>();
    std::set<int> passives;
    for (const auto& row : table.pas_skill_rows())
        passives.insert(row.script_id());
    // The loop relies on the script numbers running from FIRST to LAST without gaps: an unused
    // number in between would count as a script that no passive uses.
    for (int script = PassiveSkillScriptType::FIRST; script <= PassiveSkillScriptType::LAST; ++script) {
        EXPECT_TRUE(passives.count(script)) << "no passive uses " << script;
    }
    std::set<int> actives;
    auto& skills = SkillManager::getInstance();
    for (const auto& row : table.itt_skill_rows()) {
        // The row's own stone count is passed on, so each tier contributes its script. Rows that
        // give no record are skipped here, while the buff test below insists on them.
        if (const auto skill = skills.getInitiativeSkillData(row.skill_id(), 1, row.num_clear())) {
            actives.insert(skill->_atkScriptId);
        }
    }
    for (int script = SkillScriptType::BATTER; script <= SkillScriptType::DISPERSE_AND_TREAT; ++script) {
        EXPECT_TRUE(actives.count(script)) << "no active skill uses " << script;
    }
    // The loop starts at BATTER, so skills that run no script are asked for separately.
    EXPECT_TRUE(actives.count(SkillScriptType::NONE));
}

// Walks a script argument for buff rows ({buff id, {rate, rounds, value}}, also inside longer rows) and checks
// that each names a defined buff and carries its sign, and that no plain damage reduction is total.
void expectBuffRows(const base::literal::Value& value, int skillId) {
    const auto* table = value.table();
    // Numbers and texts hold no rows; this is where the recursion ends.
    if (table == nullptr) return;
    const auto items = table->sequence();
    // Written as i + 1 < size because size() - 1 would wrap around for an empty table.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const auto id = items[i].integer();
        const auto* params = items[i + 1].table();
        // A buff row is recognised by its shape: in {404,{6000,2,-80}} the number 404 is followed
        // by a table of exactly three items. Any other pair of neighbours is passed over.
        if (!id || params == nullptr || params->sequenceLength() != 3) continue;
        // A number in front of three values may mean something else, so only known buff ids are
        // judged.
        if (std::find(BuffType::all.begin(), BuffType::all.end(), *id) == BuffType::all.end()) continue;
        const auto* definition = SkillManager::getInstance().getBattleBuffConfigData(static_cast<int>(*id));
        ASSERT_NE(definition, nullptr) << "buff " << *id << " of skill " << skillId;
        // A third item that is missing or not a number counts as 0, which both sign checks below
        // accept.
        const double amount = params->get(3).number().value_or(0);
        if (definition->nature == BuffNatureType::MALIGNANT && amount != 0) {
            EXPECT_LT(amount, 0) << "a lowering buff or harmful tick " << *id << " of skill " << skillId;
        }
        if (definition->nature == BuffNatureType::BENIGN) {
            EXPECT_GE(amount, 0) << *id << " of skill " << skillId;
        }
        // A damage reduction given as a plain value is a share of the damage: 1 takes it all away.
        const bool reduction = *id == BuffType::ADD_EXEMPT_DAMAGE || *id == BuffType::MINUS_EXEMPT_DAMAGE;
        // The sign is ignored, so 0.5 and -0.5 pass while 1 and -1 fail. Reductions with another
        // argument type are not held to this limit.
        if (reduction && definition->argType == BuffArgType::VALUE) {
            EXPECT_LT(std::abs(amount), 1) << "reduction " << *id << " of skill " << skillId;
        }
    }
    // Goes into each item, also into parameter tables already checked. The argument
    // {{404,{6000,2,-80}}} has a single item and so no pair on its top level; its row is found one
    // step down.
    for (const auto& item : items)
        expectBuffRows(item, skillId);
}

TEST_F(SampleBattleContent, BuffRowsAreDefinedAndSigned) {
    auto& skills = SkillManager::getInstance();
    // Each id in the list needs a row, whether or not a skill uses it.
    for (const int id : BuffType::all) {
        const auto* buff = skills.getBattleBuffConfigData(id);
        ASSERT_NE(buff, nullptr) << "no row for buff " << id;
        // Buffs that overlay must take a plain value or a percentage; other kinds may have any
        // argument type.
        if (buff->impactValueType == BuffType::impactType::OVERLAY) {
            EXPECT_TRUE(buff->argType == BuffArgType::VALUE || buff->argType == BuffArgType::PERCENT) << id;
        }
    }
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_skill_data_convert_2>();
    // There is one row for each tier, so a skill's arguments are checked tier by tier, with those
    // of level 1.
    for (const auto& row : table.itt_skill_rows()) {
        const auto skill = skills.getInitiativeSkillData(row.skill_id(), 1, row.num_clear());
        ASSERT_TRUE(skill) << row.skill_id();
        for (const auto& arg : skill->_atkScriptArgs)
            expectBuffRows(arg, row.skill_id());
    }
    // Passive rows stand for levels, but the lookup asks for level 1, so what is checked is the
    // first row of each passive.
    for (const auto& row : table.pas_skill_rows()) {
        const auto* passive = skills.getPassiveSkillData(row.id(), 1);
        ASSERT_NE(passive, nullptr) << row.id();
        for (const auto& arg : passive->scriptArgs)
            expectBuffRows(arg, row.id());
    }
}

TEST_F(SampleBattleContent, TheDefaultAIRuleUsesASkillOfAKnownColour) {
    const auto ai = framework::FileUtils::loadConfigTable<tbl::ziv_ai_data>();
    // The flag is needed because the check inside the loop would simply not run if rule 10000 were
    // missing.
    bool hasDefault = false;
    for (const auto& row : ai.ai_rows()) {
        EXPECT_TRUE(AIConfigType::skillIndex(row.behavior())) << "AI " << row.id() << ": " << row.behavior();
        if (row.id() == 10000) {
            hasDefault = true;
            EXPECT_EQ(row.behavior_type(), AIConfigType::USE_SKILL);
        }
    }
    EXPECT_TRUE(hasDefault);
}

// What the battle shows by a fixed number is there, with its file packed: the camp halos, the block, splash and
// phantom cloud effects, the entrances' flash and dust, the team sprite's backdrop, the polymorph body, the
// thief's figure of the second stance, the battle tunes and the leader's falls.
TEST_F(SampleBattleContent, TheEffectsAndSoundsThatTheBattleNamesArePacked) {
    auto& effects = framework::EffectManager::getInstance();
    // The set-up above fills the skill, monster and battle managers; effects and actions are
    // parsed here, before the lookups that need them.
    effects.parseEffectData();
    auto& assets = engine::Assets::getInstance();
    for (const int id : {10001, 10002, 10003, 23032, 23038, 23062, 25000, 25001, 25003}) {
        const auto* effect = effects.getEffectData(id);
        // The pointer is used on the next line, so a missing row has to stop the test. A row whose
        // file is not packed is only recorded, and the remaining ids are still tried.
        ASSERT_NE(effect, nullptr) << id;
        EXPECT_TRUE(assets.exists(effect->getFileFullPathName())) << id << " " << effect->getFileFullPathName();
    }
    const auto* polymorph = effects.getActionData(50018);
    ASSERT_NE(polymorph, nullptr);
    EXPECT_TRUE(assets.exists(polymorph->getFileFullPathName()));
    const auto* thief = effects.getActionData(30026);
    ASSERT_NE(thief, nullptr) << "Vex Nightveil's model";
    // An existing file alone would not show that the number still leads to this figure, so the
    // name is compared as well.
    EXPECT_EQ(thief->getFileName(), "daozei");
    EXPECT_TRUE(assets.exists(thief->getFileFullPathName()));

    const auto sounds = framework::FileUtils::loadConfigTable<tbl::ziv_sound_data>();
    for (const int id : {10005, 10006, 10007, 10012, 10013}) {
        // The sound rows are searched directly in the table by id. They hold file names without an
        // extension, which is added below.
        const auto row = std::find_if(sounds.sound_res_rows().begin(), sounds.sound_res_rows().end(),
                                      [id](const auto& sound) { return sound.id() == id; });
        ASSERT_NE(row, sounds.sound_res_rows().end()) << id;
        EXPECT_TRUE(assets.exists(row->file_name() + ".mp3")) << id << " " << row->file_name();
    }
}

}  // namespace
