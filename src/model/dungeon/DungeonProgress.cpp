// The player's progress on the campaign: the snapshot, the attached stage updates, the open resource stages,
// the daily reset, the unlock pass and the furthest progress of each difficulty.

#include <algorithm>

#include "framework/Notifier.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/rescontend/ResContendManager.h"
#include "protocol/common.pb.h"
#include "protocol/role.pb.h"

namespace model {

namespace {

// The difficulties run from 1 to 3. The per-difficulty arrays have four slots so that a difficulty
// can serve as the index itself, and slot 0 belongs to none of them.
constexpr std::array kDifficulties = {DungeonDiffType::NORMAL, DungeonDiffType::HARD, DungeonDiffType::NIGHTMARE};

}  // namespace

void DungeonManager::applySnapshotResDungeon(const pb::role_info_rsp& snapshot) {
    parseDungeonData();
    initResDungeonSchedule(snapshot.dungeon_info().open_res_duns());
}

void DungeonManager::applySnapshotDungeon(const pb::role_info_rsp& snapshot) {
    const auto& dungeon = snapshot.dungeon_info();
    initDungeonSchedule(dungeon.progs_normal(), dungeon.progs_hard(), dungeon.progs_nightmare(), dungeon.chapter_info(),
                        dungeon.buy_dungeon());
}

// Each filled record replaces the list of open resource stages, even when it names no stage: with
// a dungeon_id of 0 the stage update is skipped. An unfilled record changes nothing.
void DungeonManager::applyExtDungeon(const pb::ext_info& ext) {
    if (!ext.has_dungeon_info() || ext.dungeon_info().is_filled() <= 0) return;
    const auto& record = ext.dungeon_info();
    initResDungeonSchedule(record.open_res_duns());
    if (record.base().dungeon_id() > 0)
        updateOneScheduleBySrv(record.base().dungeon_id(), record.base().dungeon_difficulty(), record.grade(),
                               record.number());
    // The held resource dungeon, new guards and plundered dungeons are the contention feature's to apply, at its
    // own place of the attached changes.
}

void DungeonManager::applyResetDungeon(const pb::ext_info_global_reset& reset) {
    if (reset.has_dungeon()) refreshDungeon(reset.dungeon());
}

// The steps build on each other: unlockPass reads the stars taken from the lists, and the
// purchases and computeSchedules read the reachability it leaves. Stages absent from the lists
// keep the values they had.
void DungeonManager::initDungeonSchedule(const ScheduleList& progsNormal, const ScheduleList& progsHard,
                                         const ScheduleList& progsNightmare, const ChapterBoxList& chapterInfo,
                                         const BuyList& buyDungeon) {
    parseDungeonData();
    // computeSchedules skips a difficulty with no reachable stage, so without this clear such a
    // difficulty would keep its entry from an earlier snapshot.
    _scheduleDict.clear();
    const auto take = [this](const ScheduleList& list, int diff) {
        for (const auto& progress : list) {
            // An id of 0 or one that the configuration lacks is skipped. The difficulty comes from
            // the list that holds the entry.
            DungeonVO* stage = progress.dunid() != 0 ? getDungeonData(progress.dunid(), diff) : nullptr;
            if (!stage) continue;
            stage->_score = progress.grade();
            stage->_hasBeenPassTime = progress.num();
            stage->status = DungeonItemStatus::HasFight;
            // The attempts left are derived: 3 allowed and 1 fought leaves 2. A stage without a
            // daily limit starts from 99999999, so 5 battles leave 99999994.
            stage->_remainTimes = stage->_maxTimes - progress.num();
        }
    };
    take(progsNormal, DungeonDiffType::NORMAL);
    take(progsHard, DungeonDiffType::HARD);
    take(progsNightmare, DungeonDiffType::NIGHTMARE);
    unlockPass();
    _claimedBoxes.clear();
    for (const auto& box : chapterInfo)
        _claimedBoxes.push_back({box.chapter(), box.difficulty(), box.type()});
    // This must follow unlockPass. A stage that is open but was never fought becomes reachable
    // there, and its purchases would be dropped here if they were read earlier.
    for (const auto& bought : buyDungeon)
        if (DungeonVO* stage = getDungeonData(bought.id(), bought.diff()); stage && isReachable(*stage))
            stage->_hasBeenBuyNum = bought.num();
    computeSchedules();
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_INIT_SCHEDULE);
}

void DungeonManager::initResDungeonSchedule(const google::protobuf::RepeatedField<int>& openResDuns) {
    parseDungeonData();
    _resDunSchedule.clear();
    const std::vector<int> ids(openResDuns.begin(), openResDuns.end());
    // Added ids alone count as a change, and the first list never does, as there is nothing to
    // compare it with. After {5, 7}, the list {7, 9} is a change because of 9, while {7} is not.
    // The comparison has to come before _lastResDuns is overwritten.
    const bool changed = _lastResDuns && std::any_of(ids.begin(), ids.end(), [this](int id) {
                             return std::find(_lastResDuns->begin(), _lastResDuns->end(), id) == _lastResDuns->end();
                         });
    _lastResDuns = ids;
    for (const int id : ids) {
        DungeonVO* stage = getDungeonData(id, DungeonDiffType::NORMAL);
        if (!stage || stage->_type != DungeonEnumType::Resource) continue;
        // A resource stage needs no stars: unlockPass lets it pass at NORMAL without them, so this
        // zero does not block the stages behind it.
        stage->_score = 0;
        stage->status = DungeonItemStatus::Open;
        // The list points into _stages, a std::map, whose entries keep their addresses when others
        // are added.
        _resDunSchedule[stage->_chapterId].push_back(stage);
    }
    if (changed) ResContendManager::getInstance().reqAllBrifeInfo();
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_RES_SCHEDULE);
}

// The grade and number replace the old values and are not added to them. New stars may open the
// next stage, so unlockPass runs before computeSchedules, and the event goes last, when both are
// settled. An unknown stage raises no event.
void DungeonManager::updateOneScheduleBySrv(int stageId, int diff, int grade, int number) {
    parseDungeonData();
    DungeonVO* stage = getDungeonData(stageId, diff);
    if (!stage) return;
    stage->_score = grade;
    stage->_hasBeenPassTime = number;
    stage->_remainTimes = stage->_maxTimes - number;
    unlockPass();
    computeSchedules();
    raiseOneSchedule(*stage);
}

void DungeonManager::refreshDungeon(const pb::global_dungeon_info& reset) {
    // Clearing every stage first makes a stage that is missing from the reset's list fall back to
    // 0 purchases.
    for (auto& [key, stage] : _stages)
        stage._hasBeenBuyNum = 0;
    for (const auto& bought : reset.buy())
        if (DungeonVO* stage = getDungeonData(bought.id(), bought.diff())) stage->_hasBeenBuyNum = bought.num();
    // Unlike the purchases, attempts are rewritten for the listed stages alone. Stars and status
    // stay as they are, so the unlocks and the furthest progress need no new pass.
    const auto restore = [this](const ScheduleList& list, int diff) {
        for (const auto& progress : list)
            if (DungeonVO* stage = getDungeonData(progress.dunid(), diff))
                stage->_remainTimes = stage->_maxTimes - progress.num();
    };
    restore(reset.progs_normal(), DungeonDiffType::NORMAL);
    restore(reset.progs_hard(), DungeonDiffType::HARD);
    restore(reset.progs_nightmare(), DungeonDiffType::NIGHTMARE);
}

// The event carries the stage's values as they are now, so the stage must be brought up to date
// before this call.
void DungeonManager::raiseOneSchedule(const DungeonVO& stage) {
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                                                   DungeonScheduleChange{.diff = stage._diff,
                                                                         .chapter = stage._chapterId,
                                                                         .dungeon_id = stage._id,
                                                                         .stars = stage._score,
                                                                         .remain = stage._remainTimes,
                                                                         .max = stage._maxTimes,
                                                                         .dun_type = stage._type});
}

// The count of passed stages is also the index of the first one not passed, which is the stage to
// open. Running this again with the same stars opens the same stages, and it never closes one.
void DungeonManager::unlockPass() {
    // How many stages at the head of a difficulty's list count as passed. Only NORMAL lets a resource stage pass
    // without stars.
    const auto passedHead = [this](int diff, bool resourcePasses) {
        // Counting stops at the first stage not passed, so stars further down have no effect. For
        // stars 3, 2, 0, 0 with a resource stage third, NORMAL counts 3 and the fourth stage
        // opens; another difficulty would count 2.
        std::size_t count = 0;
        for (const auto& key : getDiffDungeonList(diff)) {
            const DungeonVO& stage = _stages.at(key);
            if (stage._score == 0 && !(resourcePasses && stage._type == DungeonEnumType::Resource)) break;
            ++count;
        }
        return count;
    };
    const auto open = [this](int diff, std::size_t position) {
        _stages.at(getDiffDungeonList(diff)[position]).status = DungeonItemStatus::Open;
    };
    // Positions are compared between difficulties, not stage ids: that is how the campaign gates them.
    const std::size_t normal = passedHead(DungeonDiffType::NORMAL, true);
    // When the whole list is passed the count equals its size, and the test keeps open() from
    // indexing past the end.
    if (normal < getDiffDungeonList(DungeonDiffType::NORMAL).size()) open(DungeonDiffType::NORMAL, normal);
    const std::size_t hard = passedHead(DungeonDiffType::HARD, false);
    // With NORMAL at 5, a HARD count of 4 opens index 4, the fifth stage, while a count of 5 opens
    // nothing until NORMAL moves on. NIGHTMARE follows HARD in the same way.
    if (hard < normal && hard < getDiffDungeonList(DungeonDiffType::HARD).size()) open(DungeonDiffType::HARD, hard);
    const std::size_t nightmare = passedHead(DungeonDiffType::NIGHTMARE, false);
    if (nightmare < hard && nightmare < getDiffDungeonList(DungeonDiffType::NIGHTMARE).size())
        open(DungeonDiffType::NIGHTMARE, nightmare);
}

void DungeonManager::computeSchedules() {
    for (const int diff : kDifficulties) {
        int chapter = 0;
        for (const auto& key : getDiffDungeonList(diff)) {
            const DungeonVO& stage = _stages.at(key);
            // An open resource stage must not push the furthest chapter ahead. The chapter lookup
            // also guarantees that the getChapterData(chapter) calls below find a record.
            if (isReachable(stage) && stage._type != DungeonEnumType::Resource && getChapterData(stage._chapterId))
                chapter = std::max(chapter, stage._chapterId);
        }
        if (chapter == 0) continue;
        int furthestStage = 0;
        for (const DungeonVO* stage : getChapterData(chapter)->getDungeonList(diff))
            if (isReachable(*stage) && stage->_type != DungeonEnumType::Resource)
                furthestStage = std::max(furthestStage, stage->_id);
        // The chapter counts as complete once its last stage of the difficulty has stars: the map then offers
        // the next chapter even while none of its stages is open yet.
        int furthestChapter = chapter;
        const DungeonVO* last = getChapterData(chapter)->getLastDungeonDataByDiff(diff);
        if (last && isReachable(*last) && last->_score > 0 && chapter < getMaxChapter()) furthestChapter = chapter + 1;
        auto& schedule = _scheduleDict[diff];
        // The two fields can name different chapters: once the last stage of chapter 2 has stars
        // and nothing in chapter 3 is open, this stores chapter 3 with a stage of chapter 2.
        schedule._chapterId = furthestChapter;
        schedule._dungeonId = furthestStage;
    }
}

}  // namespace model
