/*
 * Feeds progress into the unlock records held by ActivateDataProxy and acts on those that are then
 * complete. The level, task, stage and battle handlers turn a happening into condition keys such
 * as "teamlev_12"; markKey sets the matching conditions and runs unlockPass over the whole table.
 * All progress lives in the records (isDone for a condition, hasExecute for a feature), and this
 * class keeps no copy. The records must therefore be filled, by onInitActivate, before keys
 * arrive: a key that finds no record to match is not remembered.
 */
#include "model/gate/ActivateNetTask.h"

#include <set>

#include "base/Format.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/ActivateKeys.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonManager.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/gate/ActivateLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"

namespace model {

namespace {

void raise(const framework::Event<int>& event, int id) {
    framework::Notifier::getInstance().dispatchCmd(event, id);
}

// Takes the first parameter of the first condition whatever its type: "teamlev_12" gives 12,
// "dungeonpass_3_1" gives 3. Without a condition or parameter it gives 0, so the preview test in
// initPerpareItem fails for that record.
int firstLevel(const ActivateEventVo& record) {
    if (record.condTbl.empty() || record.condTbl.front().params.empty()) return 0;
    return std::atoi(record.condTbl.front().params.front().c_str());
}

// The preview's show and the unlock's hide, in that order.
void tellPreview(const ActivateEventVo& record) {
    if (!record.leftCond) return;
    if (record.leftCond->isDone == 1) raise(CmdName::MAIN_SHOW_ACTIVATE_ITEM, record.id);
    // Both flags can be set on one record; the hide then goes out last, so the preview ends
    // hidden.
    if (record.hasExecute == 1) raise(CmdName::MAIN_HIDE_ACTIVATE_ITEM, record.id);
}

}  // namespace

ActivateEventTask::ActivateEventTask() {
    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(ActivateEvent::InitActivate,
                    framework::Notifier::Stays<void>{this, &ActivateEventTask::onInitActivate});
    notifier.regist(ActivateEvent::Activate,
                    framework::Notifier::Stays<std::vector<int>>{this, &ActivateEventTask::onActivate});
    notifier.regist(CmdName::BATTLE_RSP_END,
                    framework::Notifier::Stays<void>{this, &ActivateEventTask::activateHandleBattleEnd});
}

void ActivateEventTask::onInitActivate() {
    // The records are built first, so that they exist when the character's list of activated
    // features is handed over.
    ActivateLocalReader::getInstance().loadInProxy();
    ActivateDataProxy::getInstance().setHadBeenDoneList(
        CharacterManager::getInstance().getBaseData().getActivateList());
    // Later raises in the same run do nothing.
    framework::Notifier::getInstance().removeByName(ActivateEvent::InitActivate);
}

void ActivateEventTask::initPerpareItem() {
    const int level = CharacterManager::getInstance().getTeamData().getLev();
    auto& records = ActivateDataProxy::getInstance().getEventVoList();
    for (auto& [id, record] : records) {
        if (!record.leftCond || record.leftCond->params.empty()) continue;
        const int previewLevel = std::atoi(record.leftCond->params.front().c_str());
        // The preview runs from its own level up to, but not including, the unlock level: with
        // "teamlev_8" before "teamlev_12", team level 10 shows it (8 <= 10 < 12) and level 12 does
        // not.
        if (previewLevel <= level && level < firstLevel(record)) record.leftCond->isDone = 1;
    }
    for (const auto& [id, record] : records)
        tellPreview(record);
    // Stages with a score replay their keys, each with a full unlock pass, so a feature whose
    // stage was passed earlier can still unlock here.
    for (const auto& [diff, stages] : DungeonManager::getInstance().getDungeonDataDic())
        for (const auto& [id, data] : stages)
            if (data->_score != 0) markKey(base::formatText("dungeonpass_%d_%d", data->_id, data->_diff));
}

// Compares whole keys, so "teamlev_1" does not touch "teamlev_12". One key may mark conditions in
// several records; a key that matches nothing still runs the pass.
void ActivateEventTask::markKey(const std::string& key) {
    for (auto& [id, record] : ActivateDataProxy::getInstance().getEventVoList()) {
        for (auto& cond : record.condTbl)
            if (cond.key == key) cond.isDone = 1;
        if (record.leftCond && record.leftCond->key == key) record.leftCond->isDone = 1;
    }
    unlockPass();
}

void ActivateEventTask::unlockPass() {
    auto& proxy = ActivateDataProxy::getInstance();
    // The records in ascending feature id (the map's order), numbered from 1: the server record of an unlock goes
    // out after 1000 ms times that place in the whole table.
    int place = 0;
    for (auto& [id, record] : proxy.getEventVoList()) {
        ++place;
        if (record.hasExecute == 0 && record.isCanLaunch()) {
            // Set before the window opens, so that a further pass finds the feature done and does
            // not unlock it twice.
            record.hasExecute = 1;
            // A copy for the timer's callback, which runs after this loop has ended. The third
            // record in the table, for example, is sent after 3000 ms, even if the first two
            // unlocked long ago.
            const int feature = id;
            framework::TimerManager::getInstance().addTimer(
                1000 * place, {*this, "activate_" + std::to_string(feature),
                               [feature] { CharacterNetTask::getInstance().requestRoleActivate(feature); }});
            framework::WindowCtrl::getInstance().open(CmdName::Comm_Activate, {.id = feature});
            proxy.checkShowNewsImg();
        }
        // Told for every record on each pass, not just for new unlocks, so listeners must accept
        // repeats.
        tellPreview(record);
    }
}

// The first element names the kind of progress and the rest are its values; an empty list or
// another kind is ignored.
void ActivateEventTask::onActivate(const std::vector<int>& list) {
    if (list.empty()) return;
    switch (list.front()) {
        case ActivateCondType::TeamLevelUp:
            event_team_levelup(list);
            break;
        case ActivateCondType::HeroLevelUp:
            event_hero_levelup(list);
            break;
        case ActivateCondType::TaskFinish:
            event_task_finish(list);
            break;
        default:
            break;
    }
}

void ActivateEventTask::event_team_levelup(const std::vector<int>& list) {
    if (list.size() < 3) return;
    // The levels in the rise that some record names, in ascending order: a level from the server far beyond the
    // tables walks no further than they go.
    std::set<int> levels;
    auto named = [&](const ActivateCondVo& cond) {
        if (cond.type != "teamlev" || cond.params.empty()) return;
        const int level = std::atoi(cond.params.front().c_str());
        // Both ends count: a rise {type, 9, 12} over records naming 9, 10 and 15 collects 9 and
        // 10.
        if (level >= list[1] && level <= list[2]) levels.insert(level);
    };
    for (const auto& [id, record] : ActivateDataProxy::getInstance().getEventVoList()) {
        for (const auto& cond : record.condTbl)
            named(cond);
        if (record.leftCond) named(*record.leftCond);
    }
    // Marking waits until the walk is over, since markKey changes the records and unlocks
    // features; the set gives each level one pass.
    for (const int level : levels)
        markKey(base::formatText("teamlev_%d", level));
}

void ActivateEventTask::event_hero_levelup(const std::vector<int>& list) {
    if (list.size() >= 2) markKey(base::formatText("herolev_%d", list[1]));
}

void ActivateEventTask::event_task_finish(const std::vector<int>& list) {
    if (list.size() >= 2) markKey(base::formatText("task_%d", list[1]));
}

void ActivateEventTask::event_secret_pass(int stageId, int diff) {
    markKey(base::formatText("secretpass_%d_%d", stageId, diff));
}

void ActivateEventTask::activateHandleBattleEnd() {
    const auto& battles = BattleManager::getInstance();
    // Replays, battles not won and battles without start data leave the records untouched. A win
    // with id 3 and subId 1 marks "dungeonpass_3_1", the same form that the start-up pass builds.
    if (battles.getIsOB()) return;
    const auto& result = battles.getBattleResultData();
    if (!result || result->resultType != BattleResultType::VICTORY) return;
    const auto& start = battles.getStartData();
    if (!start) return;
    markKey(base::formatText("dungeonpass_%d_%d", start->id, start->subId));
}

// The pair stands at the front, with no kind before it as in the other lists: {3, 1} marks
// "dungeonpass_3_1".
void ActivateEventTask::event_dungeon_pass(const std::vector<int>& list) {
    if (list.size() >= 2) markKey(base::formatText("dungeonpass_%d_%d", list[0], list[1]));
}

}  // namespace model
