// The sides of a battle built from what the battle manager hands over, for every battle kind, and a replay's sides
// built from its record.

#include "battle/flow/BattleSceneManager.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/flow/BattleKinds.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/flow/FlowFixture.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/rescontend/ResContendManager.h"
#include "model/team/TeamManager.h"

namespace {

using namespace flow_test;
using battle::BattleSceneManager;

class BattleScene : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The mask is in place before a test body fills masked attributes or calls
        // getEncryptValue, so values are written and read under the same one.
        battles().setEncryptMask(kMask);
        // The kinds of these battles, as their features' registrations declare them.
        auto& kinds = battle::BattleKinds::getInstance();
        // Enemy sides depend on these registrations. DUNGEON and PLOT battles are used below
        // without one and fight the monsters of their wave.
        kinds.add(BT::ARENA, battle::BattleKinds::opponent(true));
        kinds.add(BT::GUILD_BOSS, battle::BattleKinds::guildBoss());
        kinds.add(BT::RES_DUNGEON, battle::BattleKinds::heldDungeon());
    }

    static model::BattleManager& battles() { return model::BattleManager::getInstance(); }

    // A hero with sample skills; masked attributes when it is another player's.
    model::HeroInfo hero(int baseId, double hp, double atk, bool masked) const {
        // The hero id and the base id are made equal, so a test can look the hero up by either
        // number and name it by one value throughout.
        model::HeroInfo made;
        made.base_id = baseId;
        made.id = baseId;
        made.cur_lev = 20;
        made.atk_type = 1;
        made.setDefaultSkill(activeSkills[0], activeSkills[1], activeSkills[2], 0, 0, 0);
        for (const auto& slot : made.default_skills)
            made.setSkillInfo(slot.skill_id, 1);
        namespace A = model::AttrHelper;
        // hp_cur equals hp, so a hero starts at full health unless a test lowers it, as the
        // formation test does for 10001.
        const std::map<int, double> attrs{
            {A::hp, hp}, {A::hp_cur, hp}, {A::atk, atk}, {A::atk_speed, 40}, {A::stare, 1000}};
        auto& holder = made.getEncryptAttrData();
        // The holder is told whether it is masked before the loop stores values in it. Masked
        // heroes keep their numbers in this holder and leave the plain map empty; unmasked heroes
        // do the reverse, with the attribute names as keys.
        holder.setIsEncrypt(masked);
        made.attrs.emplace();
        for (const auto& [flag, value] : attrs) {
            if (masked) {
                holder.setAttr(flag, value);
            } else {
                (*made.attrs)[std::string(*A::getAttrStrFlag(flag))] = value;
            }
        }
        return made;
    }

    // A definition of `waves` waves of the same monsters.
    static model::BattleStartData startOf(int kind, const std::map<int, int>& monsters, int waves = 1) {
        // The ids and the limit of 30 rounds are fixed sample values; tests overwrite the fields
        // they care about. An empty monster map still yields the requested number of waves, which
        // the arena tests use because their foes come from otherRoleInfo.
        model::BattleStartData start;
        start.id = 90000;
        start.subId = 1;
        start.battleType = kind;
        start.maxRound = 30;
        for (int w = 0; w < waves; ++w) {
            model::CombatWaveData wave;
            for (const auto& [position, baseId] : monsters)
                wave.addMonster(baseId, position);
            start.addWaveData(wave);
        }
        return start;
    }

    // Reduces a side to position and kind, so whole line-ups compare in one step whatever their
    // order or fighter ids. Two fighters on one position would collapse into one entry.
    static std::map<int, int> kindsOf(const std::vector<battle::FighterSpec>& side) {
        std::map<int, int> kinds;
        for (const auto& spec : side)
            kinds[spec.position] = spec.kind;
        return kinds;
    }

    static constexpr std::int64_t kMask = 0x5a5a5a;
    static constexpr int kBoss = 300021;
    static constexpr int kMob = 300001;
};

TEST_F(BattleScene, ATestBattleTakesTheHeroFromThePlayersOwnRecordUnmasked) {
    const auto data = BattleSceneManager::fromHeroRecord(hero(10001, 1800, 150, false));
    EXPECT_FALSE(data.getEncryptAttrData().isEncrypt());
    // The attribute is read by its name here and by its numeric flag below; both must reach the
    // values that hero() put in the plain map.
    EXPECT_EQ(data.getEncryptAttrData().getAttr("hp"), 1800);
    auto role = battle::Role::create(BT::ATTACKER, data);
    role->setCurrentHp(*data.getEncryptAttrData().getAttr(model::AttrHelper::hp_cur), false, true);
    EXPECT_DOUBLE_EQ(role->getTotalHp(), 1800);
    EXPECT_DOUBLE_EQ(role->getCurrentHp(), 1800);  // alive, at full health
    EXPECT_EQ(role->getBaseInfo().level, 20);
    ASSERT_EQ(role->getBaseInfo().activeSkills.size(), 3u);
    EXPECT_EQ(role->getBaseInfo().activeSkills[0].skillId, activeSkills[0]);
}

TEST_F(BattleScene, AFoughtBattleTakesTheFormationsHeroesAtTheirBattlePositionsFromTheStartReply) {
    // Battle position -> hero id; the start reply sent 10001 dead and did not send 10003.
    auto& formation = model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Normal);
    // The formation is a reference into the shared TeamManager, so the old contents are copied and
    // put back as soon as the side is built. The assignment comes before the checks, so a failing
    // ASSERT could not leave the changed formation behind.
    const auto kept = formation;
    formation = {{5, 10001}, {2, 10002}, {4, 10003}};
    auto start = startOf(BT::DUNGEON, {{2, kMob}});
    start.teamType = model::TeamType::Normal;
    auto dead = BattleSceneManager::fromOtherHero(hero(10001, 1500, 100, true));
    // Only the current health drops to 0; the full 1500 stays. The fighter must still be built,
    // with health 0, because being dead is different from being missing in the reply.
    dead.getEncryptAttrData().setAttr(model::AttrHelper::hp_cur, 0);
    start.selfRoleData.heroDict.emplace(10001, dead);
    start.selfRoleData.heroDict.emplace(10002, BattleSceneManager::fromOtherHero(hero(10002, 1200, 90, true)));
    const auto side = BattleSceneManager::allySide(start);
    formation = kept;

    std::map<int, int> heroes;
    std::set<int> ids;
    // Hero 10003 is in the formation at position 4 but has no entry in heroDict, so the side holds
    // two fighters. Their positions come from the formation: 10001 stands at 5 and 10002 at 2.
    for (const auto& spec : side) {
        heroes[spec.position] = spec.heroId;
        ids.insert(spec.fighterId);
        EXPECT_EQ(spec.fighter->getEntityType(), BT::ATTACKER);
        EXPECT_TRUE(spec.fighter->getAttrData().isEncrypt());  // as the server masked them
        EXPECT_DOUBLE_EQ(spec.fighter->getCurrentHp(), spec.heroId == 10001 ? 0 : 1200);
    }
    EXPECT_EQ(heroes, (std::map<int, int>{{2, 10002}, {5, 10001}}));  // the dead hero joins too
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(BattleScene, EachKindFightsItsOwnEnemies) {
    // Another player's line-up, the same in every wave with new fighter ids each time.
    auto arena = startOf(BT::ARENA, {}, 2);
    auto rival = std::make_shared<model::OtherRoleInfo>();
    rival->battle_data.emplace(2, hero(10002, 900, 60, true));
    rival->battle_data.emplace(5, hero(10003, 700, 80, true));
    arena.otherRoleInfo = rival;
    const auto first = BattleSceneManager::enemySide(arena, 1);
    const auto second = BattleSceneManager::enemySide(arena, 2);
    EXPECT_EQ(kindsOf(first), (std::map<int, int>{{2, BT::ROLE}, {5, BT::ROLE}}));
    EXPECT_EQ(kindsOf(second), kindsOf(first));
    // New ids per wave keep the second line-up's fighters apart from those of the first, although
    // heroes and positions are the same.
    EXPECT_NE(first[0].fighterId, second[0].fighterId);
    EXPECT_EQ(first[0].fighter->getEntityType(), BT::STRIKER);
    EXPECT_DOUBLE_EQ(first[0].fighter->getTotalHp(), 900);
    EXPECT_DOUBLE_EQ(first[1].fighter->getCurrentHp(), 700);
    EXPECT_TRUE(first[0].fighter->getAttrData().isEncrypt());  // as the server masked it

    // The guild boss alone starts with the hit points of the start reply; the others have their configured ones.
    auto guildBoss = startOf(BT::GUILD_BOSS, {{1, kMob}, {2, kBoss}, {3, kMob}});
    // The reply's boss health is masked, so 1234 goes through getEncryptValue first. The side must
    // show the plain 1234 again for position 2.
    guildBoss.boss = model::BattleBossData{kBoss, 0, battles().getEncryptValue(1234)};
    const auto boss = BattleSceneManager::enemySide(guildBoss, 1);
    ASSERT_EQ(boss.size(), 3u);
    // A freshly made monster of the same type supplies the expected health of the two others, so
    // the test does not repeat a configured number.
    const auto mob = battle::Monster::create(BT::STRIKER, kMob);
    for (const auto& spec : boss) {
        EXPECT_EQ(spec.kind, BT::MONSTER);
        EXPECT_DOUBLE_EQ(spec.fighter->getCurrentHp(), spec.position == 2 ? 1234 : mob->getTotalHp());
    }

    // A held resource dungeon fights its guards in every wave; its own keepers only when none came.
    auto dungeon = startOf(BT::RES_DUNGEON, {{1, 300007}, {5, 300008}}, 2);
    const auto* sentinel = model::ResContendManager::getInstance().getGuardData(20001);
    ASSERT_NE(sentinel, nullptr);
    // The guard is copied before it is changed, because getGuardData hands out the manager's own
    // entry. Masking is switched on before the two attributes are set, as in hero().
    auto guard = std::make_shared<model::ResGuardData>(*sentinel);
    guard->getEncryptAttrData().setIsEncrypt(true);
    guard->getEncryptAttrData().setAttr(model::AttrHelper::hp, 2700);
    guard->getEncryptAttrData().setAttr(model::AttrHelper::atk, 150);
    // One guard object stands at two positions. That is enough for the kinds checked below, which
    // are compared by position.
    dungeon.guards = {{3, guard}, {4, guard}};
    struct Held {
        std::optional<int> status;
        bool withGuards;
        std::map<int, int> kinds;
    };
    // The status and the presence of guards decide together. Status 2 with guards gives guards,
    // status 1 gives monsters at the guards' positions 3 and 4, and status 0 or an empty guard
    // list falls back to the keepers at 1 and 5.
    for (const Held& c :
         {Held{2, true, {{3, BT::GUARD}, {4, BT::GUARD}}},
          Held{1, true, {{3, BT::MONSTER}, {4, BT::MONSTER}}},  // the guards' types as monsters
          Held{2, false, {{1, BT::MONSTER}, {5, BT::MONSTER}}}, Held{0, true, {{1, BT::MONSTER}, {5, BT::MONSTER}}}}) {
        // Each case works on its own copy, so clearing the guards for one does not affect the next
        // or the checks after the loop.
        auto held = dungeon;
        held.resDungeonStatus = c.status;
        if (!c.withGuards) held.guards.clear();
        for (int wave : {1, 2})
            EXPECT_EQ(kindsOf(BattleSceneManager::enemySide(held, wave)), c.kinds) << *c.status << " " << wave;
    }
    dungeon.resDungeonStatus = 2;
    const auto guards = BattleSceneManager::enemySide(dungeon, 2);
    EXPECT_DOUBLE_EQ(guards[0].fighter->getCurrentHp(), 2700);  // full health
    EXPECT_EQ(guards[0].fighter->getBaseInfo().baseId, 20001);

    // Any other kind fights the wave's monsters, and nothing past the last wave.
    const auto campaign = startOf(BT::DUNGEON, {{2, kMob}, {4, kBoss}});
    EXPECT_EQ(kindsOf(BattleSceneManager::enemySide(campaign, 1)),
              (std::map<int, int>{{2, BT::MONSTER}, {4, BT::MONSTER}}));
    EXPECT_TRUE(BattleSceneManager::enemySide(campaign, 2).empty());
}

TEST_F(BattleScene, ThePrologueFightsWithTheGuidesHeroesWhateverTheFormationHolds) {
    auto& guide = model::GuideDataProxy::getInstance();
    // The second argument is the battle position: 10005 goes to 1 and 10006 to 4. The side comes
    // back in that order, so side[1] is the hero at position 4.
    guide.addHero(hero(10005, 5000, 400, false), 1);
    guide.addHero(hero(10006, 4000, 300, false), 4);
    auto start = startOf(BT::PLOT, {{2, kMob}});
    // The team type is what sends allySide to the guide's heroes. They are the player's own plain
    // values, so the fighters are not masked.
    start.teamType = model::TeamType::PLOT;
    const auto side = BattleSceneManager::allySide(start);
    ASSERT_EQ(side.size(), 2u);
    EXPECT_EQ(side[0].heroId, 10005);
    EXPECT_EQ(side[1].position, 4);
    EXPECT_FALSE(side[0].fighter->getAttrData().isEncrypt());
    EXPECT_DOUBLE_EQ(side[1].fighter->getCurrentHp(), 4000);
}

TEST_F(BattleScene, AReplayBuildsItsSidesFromTheRecordAndThePlayersHeroRecords) {
    auto& record = battle::BattleReportManager::getInstance();
    record.reset();
    record.setInitData({BT::PVE, 90000, 1, 2});
    // Allies at positions 1, 3 and 6; the guard of a dungeon held by another player.
    const int heroes[][2] = {{1, 10000}, {3, 10001}, {6, 10002}};
    // Fighter ids are 40 plus the position, here 41, 43 and 46, which lets the loop below check
    // each id from its position alone. Health is 600 of 1500, so current and full values cannot be
    // mixed up unnoticed.
    for (const auto& [position, heroId] : heroes)
        record.addFighter({BT::ATTACKER, 1, 40 + position, BT::ROLE, position, heroId, heroId, 600, 1500, 0});
    record.addFighter({BT::STRIKER, 1, 51, BT::GUARD, 2, 20001, 0, 1000, 2700, 300007});
    const auto text = record.generateReport();
    // The replay takes the same path as a stored record: the text is parsed into a table, and the
    // reader is seeded from that table.
    const auto table = model::BattlePlayReportData::readRecord(text);
    ASSERT_TRUE(table);
    model::BattlePlayReportData reader;
    reader.setSeedData(*table);

    const auto allies = BattleSceneManager::replayAllySide(reader);
    ASSERT_EQ(allies.size(), 3u);
    std::map<int, int> slots;
    for (const auto& spec : allies) {
        slots[spec.position] = spec.fighter->getTeamIndex();
        EXPECT_EQ(spec.fighterId, 40 + spec.position);  // the recorded ids
        EXPECT_DOUBLE_EQ(spec.fighter->getCurrentHp(), 600);
        EXPECT_DOUBLE_EQ(spec.fighter->getTotalHp(), 1500);
    }
    // The team index is not the position. It falls as the position rises: 1, 3 and 6 become 3, 2
    // and 1.
    EXPECT_EQ(slots, (std::map<int, int>{{1, 3}, {3, 2}, {6, 1}}));

    auto start = startOf(BT::RES_DUNGEON, {{1, 300007}});
    start.resDungeonStatus = 2;
    // The enemies come from the record, not from the definition: start names monster 300007 at
    // position 1, yet the result is the recorded guard at position 2 with its own id and health.
    const auto guards = BattleSceneManager::replayEnemySide(reader, start, 1);
    ASSERT_EQ(guards.size(), 1u);
    EXPECT_EQ(guards[0].kind, BT::GUARD);
    EXPECT_EQ(guards[0].fighterId, 51);
    EXPECT_EQ(guards[0].fighter->getModelId(), 300007);
    EXPECT_DOUBLE_EQ(guards[0].fighter->getCurrentHp(), 1000);
    EXPECT_DOUBLE_EQ(guards[0].fighter->getTotalHp(), 2700);
    EXPECT_TRUE(BattleSceneManager::replayEnemySide(reader, start, 2).empty());  // no striker side recorded

    // Another player's heroes of a PvP record are copies of the player's own records of their base ids, and a
    // PvE record's monsters are the recorded monsters.
    for (const int pvType : {BT::PVP, BT::PVE}) {
        // The text is made once after a reset, so without this call the second pass would read the
        // first pass's record again.
        record.reset();
        record.setInitData({pvType, 22000, 1, std::nullopt});
        record.addFighter({BT::ATTACKER, 1, 41, BT::ROLE, 1, 10000, 10000, 600, 1500, 0});
        if (pvType == BT::PVP) {
            // The hero id is 0 and only the base id 10003 is filled in, so the replay has to find
            // the player's own record by base id. The recorded 300 of 900 then replaces that
            // record's health.
            record.addFighter({BT::STRIKER, 1, 61, BT::ROLE, 4, 0, 10003, 300, 900, 0});
        } else {
            record.addFighter({BT::STRIKER, 1, 61, BT::MONSTER, 4, kMob, 0, 0, 0, 0});
        }
        const auto played = model::BattlePlayReportData::readRecord(record.generateReport());
        ASSERT_TRUE(played);
        model::BattlePlayReportData rival;
        rival.setSeedData(*played);
        // The same arena definition is passed in both passes, so the difference between heroes and
        // monsters can come only from the kind of battle written in the record.
        const auto enemies = BattleSceneManager::replayEnemySide(rival, startOf(BT::ARENA, {}), 1);
        ASSERT_EQ(enemies.size(), 1u) << pvType;
        EXPECT_EQ(enemies[0].fighterId, 61);
        EXPECT_EQ(enemies[0].position, 4);
        EXPECT_EQ(enemies[0].fighter->getEntityType(), BT::STRIKER);
        if (pvType == BT::PVP) {
            EXPECT_EQ(enemies[0].kind, BT::ROLE);
            EXPECT_EQ(enemies[0].heroId, 10003);
            EXPECT_DOUBLE_EQ(enemies[0].fighter->getCurrentHp(), 300);
            EXPECT_DOUBLE_EQ(enemies[0].fighter->getTotalHp(), 900);
        } else {
            EXPECT_EQ(enemies[0].kind, BT::MONSTER);
            EXPECT_EQ(enemies[0].fighter->getBaseInfo().baseId, kMob);
        }
    }
}

TEST_F(BattleScene, AnArenaBattleOfTwoWavesRecordsBothPlayersAndBuildsTheSecondWaveWhenItIsRaised) {
    auto& guide = model::GuideDataProxy::getInstance();
    // The two heroes have 9000 health and 900 attack against one rival with 300 and 20, so victory
    // in both waves does not hang on chance.
    guide.addHero(hero(10005, 9000, 900, false), 1);
    guide.addHero(hero(10006, 9000, 900, false), 2);
    battle::BattleStartData start;
    start.data = startOf(BT::ARENA, {}, 2);
    // The PLOT team type takes the allies from the guide's heroes added above, which spares the
    // test a formation and a start reply.
    start.data.teamType = model::TeamType::PLOT;
    auto rival = std::make_shared<model::OtherRoleInfo>();
    rival->role_name = "Maren Ashgrove";
    rival->team_lev = 42;
    rival->face_id = 10001;
    rival->battle_data.emplace(1, hero(10002, 300, 20, true));
    start.data.otherRoleInfo = rival;
    start.pvType = BT::PVP;
    start.role = battle::ReportRole{"Aldric", 30, 10000};

    // The battle gets a pointer to this object and fills it in while running, so it must outlive
    // the battle.
    battle::BattleOutcome outcome;
    auto& entry = battle::BattleInterface::create();
    entry.beginBattle(start, &outcome);
    ASSERT_NE(entry.battle(), nullptr);
    EXPECT_TRUE(entry.battle()->runToEnd());
    EXPECT_EQ(outcome.result, model::BattleResultType::VICTORY);
    EXPECT_EQ(outcome.waves, 2);
    const auto table = model::BattlePlayReportData::readRecord(outcome.record);
    ASSERT_TRUE(table);
    model::BattlePlayReportData reader;
    reader.setSeedData(*table);
    ASSERT_TRUE(reader.getRole(BT::STRIKER));
    EXPECT_EQ(reader.getRole(BT::STRIKER)->name, "Maren Ashgrove");
    EXPECT_EQ(reader.getRole(BT::ATTACKER)->name, "Aldric");
    const auto wave1 = reader.getEnemyTeamList(1);
    const auto wave2 = reader.getEnemyTeamList(2);
    ASSERT_TRUE(wave1 && wave2);
    ASSERT_EQ(wave2->size(), 1u);
    // Both lists come from the one record of the whole battle. Equal ids would make the second
    // wave's fighter indistinguishable from the first wave's in a replay.
    EXPECT_NE(wave1->front().id, wave2->front().id);  // the same line-up again, with new fighter ids
    // Ending the battle must drop the battle object and also empty the shared entity dictionary,
    // otherwise fighters would leak into the next battle.
    entry.endBattle();
    EXPECT_EQ(entry.battle(), nullptr);
    EXPECT_TRUE(battle::EntityManager::getInstance().getEntityDict().empty());
}

}  // namespace
