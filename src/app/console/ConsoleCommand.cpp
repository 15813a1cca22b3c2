/*
 * Turns typed console text into battle, guide and resource-contest tests. Each command cuts the
 * argument out of the text with argumentAfter, returns false when its keyword is absent, and
 * otherwise acts on a fixed word or a whole number and returns true. An argument that it does not
 * know starts nothing but still counts as caught. The battle command keeps its prepared battles,
 * counter and timer callbacks in a singleton shared by all its instances, and a numbered battle
 * needs the scene configuration parsed before the test file.
 */
#include "app/console/ConsoleCommand.h"

#include <map>

#include "base/LiteralTable.h"
#include "base/Owner.h"
#include "base/Random.h"
#include "base/Run.h"
#include "framework/FileUtils.h"
#include "framework/HelperLiteral.h"
#include "framework/Log.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/battle/CombatDataStorage.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "tables/ziv_battle_test_data.pb.h"

namespace app::console {

namespace {

// Serves both the scene lookup and each wave's sceneId, so the file name and the id stay in step.
constexpr int kTestSceneId = 10006;
constexpr int kArenaResets = 10;
// Ten resets at this spacing take about 200 ms.
constexpr int kArenaResetEveryMs = 20;
constexpr int kUpliftedStars = 5;
constexpr int kShownGuard = 20000;
constexpr int kNewGuards[] = {20000, 20001};
constexpr int kRecordDelayMs = 1000;

// What the battle tests keep for the run: the prepared battles by test id, and the timers of their commands.
class BattleTests : public base::Singleton<BattleTests>, public base::Owner {
    // Lets the singleton base reach the private constructor.
    friend base::Singleton<BattleTests>;
    BattleTests() = default;

public:
    std::map<int, model::CombatInitData> _testDataDict;
    bool _isParseData = false;
    // Counts the resets sent by the timer; the direct loop does not touch it.
    int arenaResetsSent = 0;
    // Picks between the two ways of sending the arena resets.
    base::Random random;

    void askForRecord() { model::BattleManager::getInstance().reqHandleRecord(2); }
    // Sends first and counts after: the tenth call raises the count from 9 to 10 and removes the
    // timer by its token, so exactly ten go out.
    void nextArenaReset() {
        model::ArenaManager::getInstance().sendArenaResetReq(model::ArenaHelper::Reset::enemy_list);
        if (++arenaResetsSent >= kArenaResets) framework::TimerManager::getInstance().removeTimerWithToken("arena");
    }
};

// Accepts plain decimal digits and nothing else: a sign, a space or an empty text gives no number.
// Nine digits at most keep the value within an int, since 999999999 is below 2147483647. For "12"
// the value goes 0, 1, 12.
std::optional<int> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::string> argumentAfter(std::string_view text, std::string_view keyword) {
    const auto at = text.find(keyword);
    if (at == std::string_view::npos) return std::nullopt;
    // Skips the separator without looking at it. With the text "ab 12" and the keyword "ab", at is
    // 0 and from is 3, which leaves "12". A keyword that ends the text puts from past the end,
    // where substr would throw, so that case gives an empty argument instead.
    const auto from = at + keyword.size() + 1;
    return from >= text.size() ? std::string() : std::string(text.substr(from));
}

bool BattleTestCmd::catchCmd(std::string_view text) {
    const auto argument = argumentAfter(text, kKeyword);
    if (!argument) return false;
    auto& battles = model::BattleManager::getInstance();
    auto& tests = BattleTests::getInstance();
    if (*argument == "剧情") {
        // The opening story battle runs on the guide's table.
        model::GuideLocalReader::getInstance().loadInProxy();
        battles.reqBattlePlot();
    } else if (*argument == "观战") {
        battles.reqHandleRecord(1);
        // The callback belongs to the singleton, not to this command object, so it does not depend
        // on how long the command lives.
        framework::TimerManager::getInstance().addTimer(kRecordDelayMs, {&tests, &BattleTests::askForRecord});
    } else if (*argument == "退出") {
        battles.reqBattleEnd();
    } else if (*argument == "h") {
        // Zeroed for each command, or a second one would start at ten and stop after a single
        // reset.
        tests.arenaResetsSent = 0;
        if (tests.random.between(0, 1) == 0) {
            for (int i = 0; i < kArenaResets; ++i)
                model::ArenaManager::getInstance().sendArenaResetReq(model::ArenaHelper::Reset::enemy_list);
        } else {
            // The token must match the one that nextArenaReset removes, or the repeating timer
            // would never stop.
            framework::TimerManager::getInstance().addTimer(kArenaResetEveryMs, {&tests, &BattleTests::nextArenaReset},
                                                            true, "arena");
        }
    } else if (const auto id = wholeNumber(*argument)) {
        // Must come before parseTestData, which looks up the scene's file name in this
        // configuration and does so just once.
        model::CombatDataStorage::getInstance().parseConfigData();
        parseTestData();
        if (auto it = tests._testDataDict.find(*id); it != tests._testDataDict.end()) battles.reqBattleTest(it->second);
    }
    return true;
}

void BattleTestCmd::parseTestData() {
    auto& tests = BattleTests::getInstance();
    if (tests._isParseData) return;
    // Set before the load, so a file that yields no rows is not read again.
    tests._isParseData = true;
    const auto file = framework::FileUtils::loadConfigTable<tbl::ziv_battle_test_data>();
    // May be null; the waves are then still built, with sceneFileName left as it was constructed.
    const auto* scene = model::CombatDataStorage::getInstance().getCombatSceneData(kTestSceneId);
    for (const auto& row : file.test_rows()) {
        // The id is the key of the prepared battles, so a row without one could not be asked for.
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
            // The added outer braces make one table of the pairs: "{101,1},{102,3}" is read as
            // "{{101,1},{102,3}}" and adds monster 101 at position 1 and 102 at position 3. A
            // malformed entry is skipped alone and the others still count.
            for (const auto& pair : pairs->table()->sequence()) {
                const auto* entry = pair.table();
                if (entry == nullptr) continue;
                const auto values = entry->sequence();
                // Both values are checked before they are dereferenced below; values after the
                // second are ignored.
                if (values.size() < 2 || !values[0].integer() || !values[1].integer()) continue;
                wave.addMonster(static_cast<int>(*values[0].integer()), static_cast<int>(*values[1].integer()));
            }
        }
        wave.roleJoinType = model::BattleJoinType::RUN;
        wave.monsterJoinType = model::BattleJoinType::RUN;
        battle.addWaveData(std::move(wave));
        // A repeated id replaces the battle of the earlier row.
        tests._testDataDict[battle.id] = std::move(battle);
    }
}

// Does not trigger the read, so each id gives null until parseTestData has run. The pointer leads
// into the shared map, whose entries stay in place when others are added.
const model::CombatInitData* BattleTestCmd::testData(int id) {
    const auto& tests = BattleTests::getInstance()._testDataDict;
    auto it = tests.find(id);
    return it == tests.end() ? nullptr : &it->second;
}

bool GuideTestCmd::catchCmd(std::string_view text) {
    const auto argument = argumentAfter(text, kKeyword);
    if (!argument) return false;
    // Text that is not a whole number is claimed without effect.
    if (const auto id = wholeNumber(*argument)) {
        // A step that the guide does not have starts nothing.
        if (model::GuideDataProxy::getInstance().delMainLocalCacheById(*id))
            model::GuideEventTask::getInstance().forceExecuteMainTurtuial(*id);
    }
    return true;
}

bool ResContendTestCmd::catchCmd(std::string_view text) {
    const auto argument = argumentAfter(text, kKeyword);
    if (!argument) return false;
    auto& manager = model::ResContendManager::getInstance();
    auto& windows = framework::WindowCtrl::getInstance();
    if (*argument == "描述") {
        windows.open(CmdName::RES_CONTEND_DESC_VIEW, {});
    } else if (*argument == "守卫") {
        windows.open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = 0, .tag = 2});
    } else if (*argument == "记录") {
        windows.open(CmdName::RES_CONTEND_RECORD_VIEW, 0);
    } else if (*argument == "占领") {
        windows.open(CmdName::RES_CONTEND_OT_VIEW, {});
    } else if (*argument == "展示") {
        // Without data for this guard no window opens.
        if (auto* guard = manager.getGuardData(kShownGuard)) {
            // Written before the window's parameters are built, so lastGd and gd both carry five
            // stars.
            guard->stars = kUpliftedStars;
            windows.open(CmdName::RES_CONTEND_SG_VIEW, {.lastGd = *guard, .gd = *guard});
        }
    } else if (*argument == "新") {
        windows.open(CmdName::RES_CONTEND_NG_VIEW, {.guardIds = {std::begin(kNewGuards), std::end(kNewGuards)}});
    }
    return true;
}

}  // namespace app::console
