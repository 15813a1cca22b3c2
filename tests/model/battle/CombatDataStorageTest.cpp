/*
 * These tests build a battle table in memory, hand it to the CombatDataStorage singleton and check
 * the definitions, waves, scenes, AI lists and suggestions that come out. Each test adds its rows
 * first and calls load() afterwards, because the table is installed and parsed there. The order of
 * the rows is part of the input: it decides which row supplies a definition's own columns and
 * whether earlier rows of an id survive.
 */
#include "model/battle/CombatDataStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "BattleTables.h"
#include "base/Random.h"
#include "tables/ziv_battle_data.pb.h"

namespace {

using model::CombatDataStorage;
using Wave = tbl::ziv_battle_data::ziv_init_data_unit;

class CombatDataStorageTest : public BattleTables {
protected:
    // Returns the new row inside the table, so a test can set further columns on it in place.
    // Columns left alone read as 0 or as empty text.
    Wave& wave(int id, int subId, int battleType = 1) {
        auto& row = *table.add_init_data_rows();
        row.set_id(id);
        row.set_sub_id(subId);
        row.set_battle_type(battleType);
        return row;
    }
    // The table has to be installed before parseConfigData() runs, since the storage reads it once
    // and a later call changes nothing.
    CombatDataStorage& load() {
        install(table);
        auto& storage = CombatDataStorage::getInstance();
        storage.parseConfigData();
        return storage;
    }

    tbl::ziv_battle_data table;
};

TEST_F(CombatDataStorageTest, ADefinitionsRowsStandTogetherAndItsFirstRowGivesItsOwnColumns) {
    auto& first = wave(7, 1, 3);
    first.set_max_round(30);
    first.set_settlement_type(2);
    wave(7, 1, 5).set_max_round(99);  // a later row of the definition gives only wave columns
    wave(7, 2);
    wave(8, 1);
    auto& storage = load();

    const auto seven = storage.getCombatInitData(7, 1);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->totalWave, 2);
    EXPECT_EQ(seven->waveList.size(), 2u);
    EXPECT_EQ(seven->battleType, 3);
    EXPECT_EQ(seven->maxRound, 30);
    EXPECT_EQ(seven->settlementType, 2);
    EXPECT_EQ(storage.getCombatInitData(7, 2)->totalWave, 1);
    EXPECT_EQ(storage.getCombatInitData(8, 1)->totalWave, 1);
    EXPECT_FALSE(storage.getCombatInitData(7, 3));
    EXPECT_FALSE(storage.getCombatInitData(9, 1));
    // Wave indexes count from 1 while waveList counts from 0, so with two waves both 0 and 3 give
    // null instead of the nearest wave.
    ASSERT_NE(seven->getWaveDataWithIndex(2), nullptr);
    EXPECT_EQ(seven->getWaveDataWithIndex(3), nullptr);
    EXPECT_EQ(seven->getWaveDataWithIndex(0), nullptr);
}

// Rows are taken in runs of one id. When 7 comes back after 8, its new run replaces everything the
// first run gave, sub id 2 included, so all rows of an id must stand together in the table.
TEST_F(CombatDataStorageTest, AnIdThatReturnsStartsOver) {
    wave(7, 1).set_max_round(5);
    wave(7, 2);
    wave(8, 1);
    wave(7, 1).set_max_round(6);
    auto& storage = load();
    ASSERT_TRUE(storage.getCombatInitData(7, 1));
    EXPECT_EQ(storage.getCombatInitData(7, 1)->maxRound, 6);
    EXPECT_EQ(storage.getCombatInitData(7, 1)->totalWave, 1);
    EXPECT_FALSE(storage.getCombatInitData(7, 2));
}

TEST_F(CombatDataStorageTest, AWaveReadsItsMonstersBackgroundAndAIAsData) {
    auto* scene = table.add_scene_data_rows();
    scene->set_id(10006);
    scene->set_file_name("meadow");
    auto& row = wave(1001, 1);
    row.set_scene_id(10006);
    row.set_monster_list("{200101,1},{200102,3},{200103,3}");
    // The text is split at commas, and both the word and the empty entry are dropped rather than
    // read as 0, which leaves two rules.
    row.set_ai_list("10001,x,,10002");
    row.set_ai_trigger_type(2);
    row.set_role_join_type(4);
    auto& broken = wave(1001, 1);
    broken.set_scene_id(77);  // no such scene
    // The first entry is well formed by itself, but the whole text is refused, so position 1 stays
    // empty too.
    broken.set_monster_list("{200101,1},os.exit()");
    auto& storage = load();

    const auto definition = storage.getCombatInitData(1001, 1);
    ASSERT_TRUE(definition);
    const auto& first = definition->waveList[0];
    EXPECT_EQ(first.sceneFileName, "ui/scene/meadow.jpg");
    EXPECT_EQ(first.monsterDict, (std::map<int, int>{{1, 200101}, {3, 200103}}));  // the later monster of 3 stays
    EXPECT_EQ(first.aiList, (std::vector<int>{10001, 10002}));
    EXPECT_EQ(first.aiTriggerType, 2);
    EXPECT_EQ(first.roleJoinType, 4);
    const auto& second = definition->waveList[1];
    EXPECT_EQ(second.sceneFileName, "");
    EXPECT_TRUE(second.monsterDict.empty());  // a text that is not plain data gives no monsters
    ASSERT_NE(storage.getCombatSceneData(10006), nullptr);
    EXPECT_EQ(storage.getCombatSceneData(10006)->fileName, "meadow");
    EXPECT_EQ(storage.getCombatSceneData(77), nullptr);
}

// The group with the highest team level not above the player's wins: level 29 takes the group of
// 10 and level 80 the group of 30. Below the lowest group the wave's own list applies.
TEST_F(CombatDataStorageTest, TheAIListOfAWaveFollowsThePlayersTeamLevel) {
    wave(1001, 1).set_ai_list("10000");
    wave(1001, 1);
    // Inside this lambda the parameter named wave hides the fixture's method of that name.
    const auto group = [&](int subId, int wave, int level, const char* ids) {
        auto* row = table.add_ai_data_rows();
        row->set_id(1001);
        row->set_sub_id(subId);
        row->set_wave_index(wave);
        row->set_team_level(level);
        row->set_ai_trigger_type(2);
        row->set_ai_list(ids);
    };
    group(1, 1, 10, "10010");
    group(1, 1, 30, "10030,10031");
    group(1, 1, 0, "10099");   // never chosen
    group(1, 3, 10, "10010");  // no third wave: skipped
    group(2, 1, 10, "10010");  // no such definition: skipped
    // The wave is copied on purpose: the definition is a temporary that ends with this statement,
    // so a reference into it would dangle.
    const auto wave1 = load().getCombatInitData(1001, 1)->waveList[0];

    const model::CombatAIList own{0, {10000}};  // the unset column reads 0, which the AI takes as CONDITION
    EXPECT_EQ(wave1.getAIDataWithLevel(9), own);
    EXPECT_EQ(wave1.getAIDataWithLevel(10), (model::CombatAIList{2, {10010}}));
    EXPECT_EQ(wave1.getAIDataWithLevel(29), (model::CombatAIList{2, {10010}}));
    EXPECT_EQ(wave1.getAIDataWithLevel(30), (model::CombatAIList{2, {10030, 10031}}));
    EXPECT_EQ(wave1.getAIDataWithLevel(80), (model::CombatAIList{2, {10030, 10031}}));
    EXPECT_EQ(wave1.getAIDataWithLevel(0), own);
}

TEST_F(CombatDataStorageTest, DefinitionsAreHandedOutAsIndependentCopies) {
    wave(22000, 1, 3).set_monster_list("{200101,1}");
    auto& storage = load();
    // Both a nested wave and a plain field are changed in the copy. The next lookup still shows
    // one monster and 0 rounds, so the copy reaches down into the waves.
    auto copy = *storage.getCombatInitData(22000, 1);
    copy.waveList[0].addMonster(200102, 2);
    copy.maxRound = 3;
    const auto again = storage.getCombatInitData(22000, 1);
    EXPECT_EQ(again->waveList[0].monsterDict.size(), 1u);
    EXPECT_EQ(again->maxRound, 0);
    storage.parseConfigData();  // a second call reads nothing again
    EXPECT_EQ(storage.getCombatInitData(22000, 1)->totalWave, 1);
}

TEST_F(CombatDataStorageTest, SuggestionsAreThoseOfThePlayersLevelShuffledWhenThereAreMore) {
    for (const auto& [level, func] :
         std::vector<std::pair<int, int>>{{1, 2}, {5, 3}, {40, 8}, {1, 9}, {3, 10}, {2, 11}}) {
        auto* row = table.add_level_open_rows();
        row->set_level(level);
        row->set_func_id(func);
        row->set_window_id(func);
    }
    auto& storage = load();
    base::Random random(5);
    // At level 1 only functions 2 and 9 are open. That is fewer than the three asked for, so they
    // come back in row order.
    const auto two = storage.getRandomOpenFuncData(3, 1, random);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].iconId, 2);
    EXPECT_EQ(two[1].iconId, 9);

    // At level 10 five of the six rows qualify and three are picked. Only the level limit and the
    // absence of repeats are checked, so the result does not depend on how the generator shuffles.
    const auto three = storage.getRandomOpenFuncData(3, 10, random);
    ASSERT_EQ(three.size(), 3u);
    std::set<int> offered;
    for (const auto& suggestion : three) {
        EXPECT_LE(suggestion.level, 10);
        offered.insert(suggestion.iconId);
    }
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_TRUE(storage.getRandomOpenFuncData(0, 10, random).empty());
}

}  // namespace
