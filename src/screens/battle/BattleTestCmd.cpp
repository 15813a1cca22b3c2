/*
 * Turns a typed console line into battle requests: the text after the keyword picks a story
 * battle, a record to watch, the end of the running battle, a run of arena resets or a numbered
 * local battle. The numbered battles come from a config table that is turned into start data once,
 * on first use, and kept by id.
 */
#include "screens/battle/BattleTestCmd.h"

#include "base/LiteralTable.h"
#include "framework/ConsoleCommands.h"
#include "framework/FileUtils.h"
#include "framework/HelperLiteral.h"
#include "framework/TimerManager.h"
#include "model/arena/ArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/guide/GuideLocalReader.h"
#include "tables/ziv_battle_test_data.pb.h"

namespace screens {

namespace {

constexpr int kTestSceneId = 10006;
constexpr int kArenaResets = 10;
constexpr int kArenaResetEveryMs = 20;
constexpr int kRecordDelayMs = 1000;

}  // namespace

void BattleTestCmd::askForRecord() {
    model::BattleManager::getInstance().reqHandleRecord(2);
}

// Counts what it has sent and takes its own timer away after the tenth request. The count starts
// from the zero that catchCmd writes before it adds the timer.
void BattleTestCmd::nextArenaReset() {
    model::ArenaManager::getInstance().sendArenaResetReq(model::ArenaHelper::Reset::enemy_list);
    if (++_arenaResetsSent >= kArenaResets) framework::TimerManager::getInstance().removeTimerWithToken("arena");
}

bool BattleTestCmd::catchCmd(std::string_view text) {
    const auto argument = framework::ConsoleCommands::argumentAfter(text, kKeyword);
    if (!argument) return false;
    auto& battles = model::BattleManager::getInstance();
    if (*argument == "剧情") {
        // The opening story battle runs on the guide's table.
        model::GuideLocalReader::getInstance().loadInProxy();
        battles.reqBattlePlot();
    } else if (*argument == "观战") {
        battles.reqHandleRecord(1);
        framework::TimerManager::getInstance().addTimer(kRecordDelayMs, {this, &BattleTestCmd::askForRecord});
    } else if (*argument == "退出") {
        battles.reqBattleEnd();
    } else if (*argument == "h") {
        _arenaResetsSent = 0;
        // A coin toss: either all ten requests go out in this one call, or one goes every 20 ms,
        // about 200 ms in all.
        if (_random.between(0, 1) == 0) {
            for (int i = 0; i < kArenaResets; ++i)
                model::ArenaManager::getInstance().sendArenaResetReq(model::ArenaHelper::Reset::enemy_list);
        } else {
            framework::TimerManager::getInstance().addTimer(kArenaResetEveryMs, {this, &BattleTestCmd::nextArenaReset},
                                                            true, "arena");
        }
    } else if (const auto id = framework::ConsoleCommands::wholeNumber(*argument)) {
        // The storage comes first: parseTestData looks up its scene there and runs only once, so a
        // scene missing at that moment would leave the battles without a scene file name for good.
        model::CombatDataStorage::getInstance().parseConfigData();
        parseTestData();
        if (auto it = _testDataDict.find(*id); it != _testDataDict.end()) battles.reqBattleTest(it->second);
    }
    return true;
}

void BattleTestCmd::parseTestData() {
    if (_isParseData) return;
    _isParseData = true;
    const auto file = framework::FileUtils::loadConfigTable<tbl::ziv_battle_test_data>();
    const auto* scene = model::CombatDataStorage::getInstance().getCombatSceneData(kTestSceneId);
    for (const auto& row : file.test_rows()) {
        if (!row.has_id()) continue;
        model::CombatInitData battle;
        battle.id = row.id();
        battle.sceneType = model::BattleSceneType::SINGLE;
        battle.battleType = model::BattleType::DUNGEON;
        model::CombatWaveData wave;
        wave.sceneId = kTestSceneId;
        if (scene != nullptr)
            wave.sceneFileName = std::string(model::BattleSceneFilePrefix) + "/" + scene->fileName + "." +
                                 std::string(model::BattleSceneFileType);
        // Read as data: a list of {monster base id, position} pairs.
        if (const auto pairs = framework::Helper::stringToTable("{" + row.monster_list() + "}");
            pairs && pairs->table() != nullptr) {
            // The added outer braces make one table of the row's pairs: {101,1},{102,4} becomes
            // {{101,1},{102,4}}, which puts monster 101 at position 1 and 102 at position 4.
            for (const auto& pair : pairs->table()->sequence()) {
                const auto* entry = pair.table();
                if (entry == nullptr) continue;
                const auto values = entry->sequence();
                // A malformed entry is dropped alone; the wave keeps its other monsters.
                if (values.size() < 2 || !values[0].integer() || !values[1].integer()) continue;
                wave.addMonster(static_cast<int>(*values[0].integer()), static_cast<int>(*values[1].integer()));
            }
        }
        wave.roleJoinType = model::BattleJoinType::RUN;
        wave.monsterJoinType = model::BattleJoinType::RUN;
        battle.addWaveData(std::move(wave));
        // A later row with the same id replaces the earlier one.
        _testDataDict[battle.id] = std::move(battle);
    }
}

// A plain lookup that never starts the parse, so before parseTestData it gives null. The pointer
// leads into the map's own entry.
const model::CombatInitData* BattleTestCmd::testData(int id) {
    const auto& tests = getInstance()._testDataDict;
    auto it = tests.find(id);
    return it == tests.end() ? nullptr : &it->second;
}

}  // namespace screens
