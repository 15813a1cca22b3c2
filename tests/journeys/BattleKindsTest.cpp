// Every kind of battle as the player meets it against the stand-in server, until the windows that lead to each
// come with their features: the start is asked for as their buttons will ask, the battle is played by auto play
// on the battle scene to its result window, and left. Each kind fights its own enemies: the campaign's and the
// tower's monsters, another player's line-up in the arena, the Sky Altar and the guild war, the guild boss with
// the hit points the guild has left it, the guards of a resource dungeon held by another player and, once the
// player has taken it, the dungeon's own keepers. An arena battle's record is then replayed, its sides rebuilt
// from the record.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/rules/EntityManager.h"
#include "engine/ui/Button.h"
#include "model/battle/BattleManager.h"
#include "model/battle/CombatDataStorage.h"
#include "model/core/BattleEnums.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/team/TeamManager.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "BattleField.h"
#include "StoneChains.h"

namespace {

namespace BT = model::BattleType;
namespace WT = model::BattleWindowType;
using screens::BattleWindowManager;

constexpr double kBattleSeconds = 300;
constexpr int kGuildBoss = 300021;

bool shown(std::string_view key) {
    return BattleWindowManager::getInstance().isShown(key);
}

// The enemies on the field: battle position -> fighter kind.
std::map<int, int> enemyKinds() {
    std::map<int, int> kinds;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict())
        if (fighter->getEntityType() == BT::STRIKER)
            kinds[fighter->getBattleFieldPosition()] = fighter->getFighterType();
    return kinds;
}

model::RoleId madeUp(int uin) {
    model::RoleId id;
    id.setData(uin, 1, 1);
    return id;
}

struct Kind {
    const char* name;
    int id;
    int subId;
    model::BattleStartOptions options;
    // What the battle must fight, checked once it has begun.
    std::function<void()> check;
};

// Plays the running battle by auto play to its result window and leaves it; the result window's kind.
std::string playToTheEnd(test::Player& player) {
    auto& battles = model::BattleManager::getInstance();
    EXPECT_TRUE(player.tap("battle_auto_btn"));
    EXPECT_TRUE(player.waitFor([] { return shown(WT::SETTLEMENT_VIEW) || shown(WT::FAIL_VIEW); }, "the result",
                               kBattleSeconds));
    if (shown(WT::FAIL_VIEW)) {
        player.advance(1);
        EXPECT_TRUE(player.tap("button_ok"));
        EXPECT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the town after a defeat"));
        return "defeat";
    }
    EXPECT_TRUE(journeys::leaveVictory(player));
    return "victory";
}

}  // namespace

TEST(Journey, BattleKinds) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    auto& battles = model::BattleManager::getInstance();
    auto start = [&]() -> const model::BattleStartData& { return *battles.getStartData(); };
    const auto lineUp = [&] {
        const auto& rival = *start().otherRoleInfo;
        std::map<int, int> kinds;
        for (const auto& [position, hero] : rival.getBattleData())
            kinds[position] = BT::ROLE;
        EXPECT_FALSE(kinds.empty());
        EXPECT_EQ(enemyKinds(), kinds);
        EXPECT_EQ(battles.getPvType(), BT::PVP);
    };
    std::string arenaRecord;
    std::string dungeonRecord;
    // The player's heroes stand where the formation puts them: by battle position, not by team slot.
    const auto formationHolds = [] {
        std::map<int, int> expected;
        for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList())
            if (heroId > 0) expected[position] = heroId;
        std::map<int, int> fielded;
        for (const auto& [id, hero] : battle::EntityManager::getInstance().getAllyEntityDict())
            fielded[hero->getBattleFieldPosition()] = hero->getBaseInfo().baseId;
        EXPECT_EQ(fielded, expected);
    };

    const Kind kinds[] = {
        {"campaign",
         1001,
         1,
         {},
         [&] {
             formationHolds();
             EXPECT_EQ(enemyKinds(), (std::map<int, int>{{1, BT::MONSTER}, {2, BT::MONSTER}}));
         }},
        {"tower", 2001, 1, {}, [] { EXPECT_EQ(enemyKinds().size(), 3U); }},
        {"arena",
         22000,
         1,
         {.roleId = madeUp(900002)},
         [&] {
             lineUp();
             EXPECT_EQ(start().otherRoleInfo->role_name, "Tobin Reedwater");
         }},
        {"sky_altar", 23000, 1, {.level = 1}, lineUp},
        {"guild_war",
         24000,
         1,
         {.roleId = madeUp(900001), .fightArea = model::GuildFightArea::Defense, .cheerPerc = 30},
         [&] {
             lineUp();
             EXPECT_DOUBLE_EQ(start().cheerPercent, 0.3);
         }},
        {"guild_boss",
         6001,
         1,
         {.bossId = kGuildBoss, .bossHp = 1},
         [&] {
             // The boss starts with the hit points that the server keeps for the guild.
             const auto& boss = *start().boss;
             const double hp = battles.getDecryptValue(boss.encryptedHp);
             EXPECT_GT(hp, 0);
             for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
                 if (fighter->getBaseInfo().baseId == kGuildBoss) {
                     EXPECT_DOUBLE_EQ(fighter->getCurrentHp(), hp);
                 }
             }
         }},
        {"res_dungeon_held",
         90000,
         1,
         {},
         [&] {
             EXPECT_EQ(start().resDungeonStatus, 2);
             EXPECT_EQ(enemyKinds(), (std::map<int, int>{{1, BT::GUARD}, {2, BT::GUARD}, {3, BT::GUARD}}));
         }},
        {"res_dungeon_taken",
         90000,
         1,
         {},
         [&] {
             EXPECT_EQ(start().resDungeonStatus, 1);
             EXPECT_EQ(enemyKinds(), (std::map<int, int>{{1, BT::MONSTER}, {5, BT::MONSTER}}));
         }},
    };
    double bossHpBefore = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        player.advance(0.3);
        battles.reqBattleStart(kind.id, kind.subId, std::nullopt, kind.options);
        ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 10));
        player.advance(4);  // the entrance
        kind.check();
        player.screenshot(std::string("battle_kind_") + kind.name);
        for (const auto& fault : journeys::fieldFaults(*screens::BattleSceneRunner::getInstance().layer()))
            ADD_FAILURE() << fault;
        if (kind.id == 6001) bossHpBefore = battles.getDecryptValue(start().boss->encryptedHp);
        const auto result = playToTheEnd(player);
        if (kind.id == 90000 && start().resDungeonStatus == 2) {
            ASSERT_EQ(result, "victory") << "the champion cannot take the dungeon";
            ASSERT_TRUE(battles.getBattleResultData());
            EXPECT_EQ(battles.getBattleResultData()->resContendData.num, 5760);  // a fifth of a full store
        }
        if (kind.id == 22000) arenaRecord = battles.getRecordKey();
        if (kind.id == 90000 && dungeonRecord.empty()) dungeonRecord = battles.getRecordKey();
    }

    // A developer's test battle has no start reply: the formation fights with the player's own hero records,
    // unmasked and at full health, and the battle ends without a result.
    const auto definition = model::CombatDataStorage::getInstance().getCombatInitData(1001, 1);
    ASSERT_TRUE(definition);
    player.advance(0.3);
    battles.reqBattleTest(*definition);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the test battle", 10));
    std::size_t formation = 0;
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList())
        formation += heroId > 0 ? 1 : 0;
    const auto& allies = battle::EntityManager::getInstance().getAllyEntityDict();
    EXPECT_EQ(allies.size(), formation);
    for (const auto& [id, hero] : allies) {
        EXPECT_FALSE(hero->getAttrData().isEncrypt());
        EXPECT_GT(hero->getCurrentHp(), 0);
        EXPECT_DOUBLE_EQ(hero->getCurrentHp(), hero->getTotalHp());
    }
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the test battle's end", kBattleSeconds));
    EXPECT_FALSE(battles.getBattleResultData());

    // The guild boss keeps its wounds: the next battle against it starts where the last one left it.
    player.advance(0.3);
    battles.reqBattleStart(6001, 1, std::nullopt, {.bossId = kGuildBoss});
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the boss again", 10));
    EXPECT_LT(battles.getDecryptValue(start().boss->encryptedHp), bossHpBefore);
    battles.reqBattleEnd();
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the town"));

    // The arena's record was uploaded with its result; its replay rebuilds both sides from it.
    ASSERT_FALSE(arenaRecord.empty());
    player.advance(0.3);
    battles.reqHandleRecord(2, arenaRecord);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && battles.getIsOB(); }, "the replay", 10));
    const auto* reader = battles.getReportData();
    ASSERT_NE(reader, nullptr);
    std::set<int> recorded, fielded;
    for (const auto& entry : reader->getAllyTeamList())
        recorded.insert(entry.id);
    for (const auto& entry : reader->getEnemyTeamList(1).value_or(std::vector<model::RecordedFighter>{}))
        recorded.insert(entry.id);
    std::set<int> slots;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
        fielded.insert(id);
        if (fighter->getEntityType() == BT::ATTACKER) slots.insert(fighter->getTeamIndex());
        EXPECT_EQ(fighter->getFighterType(), BT::ROLE);
    }
    EXPECT_EQ(fielded, recorded);
    std::set<int> expectedSlots;
    for (int k = 1; k <= static_cast<int>(reader->getAllyTeamList().size()); ++k)
        expectedSlots.insert(k);
    EXPECT_EQ(slots, expectedSlots);
    ASSERT_TRUE(reader->getRole(BT::STRIKER));
    EXPECT_EQ(reader->getRole(BT::STRIKER)->name, "Tobin Reedwater");
    player.advance(3);
    player.screenshot("battle_kind_arena_replay");
    ASSERT_TRUE(player.waitFor([] { return shown(WT::PLAYBACK_VIEW); }, "the end of the replay", kBattleSeconds));
    player.advance(1);
    player.screenshot("battle_kind_arena_playback");
    ASSERT_TRUE(player.tap("button_quit"));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the town after the replay"));

    // The held dungeon's record: its guards fight again as guards, with the recorded ids and hit points.
    ASSERT_FALSE(dungeonRecord.empty());
    player.advance(0.3);
    battles.reqHandleRecord(2, dungeonRecord);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && battles.getIsOB(); }, "the dungeon's replay", 10));
    EXPECT_EQ(battles.getStartData()->resDungeonStatus, 2);
    std::map<int, double> recordedGuards, fieldedGuards;
    for (const auto& entry :
         battles.getReportData()->getEnemyTeamList(1).value_or(std::vector<model::RecordedFighter>{}))
        if (entry.baseInfo) recordedGuards[entry.id] = entry.baseInfo->hp;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict())
        if (fighter->getFighterType() == BT::GUARD) fieldedGuards[id] = fighter->getCurrentHp();
    EXPECT_EQ(fieldedGuards.size(), 3U);
    EXPECT_EQ(fieldedGuards, recordedGuards);
    battles.reqBattleEnd();
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the town after the dungeon's replay"));
}
