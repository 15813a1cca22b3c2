#include "model/dungeon/DungeonManager.h"

#include <cmath>

#include "base/LiteralTable.h"
#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/Notifier.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/role.pb.h"
#include "tables/ziv_drop_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace model {

namespace {

// The pieces of a list cell up to the first that is not a number.
std::vector<int> leadingNumbers(std::string_view cell) {
    std::vector<int> list;
    if (cell.empty()) return list;
    for (const auto piece : common::tables::split(cell, ",")) {
        const auto number = common::tables::toNumber(piece);
        if (!number) break;
        list.push_back(*number);
    }
    return list;
}

// "{monster id, position},..." : position -> monster id; a later group for a position replaces an earlier one.
std::map<int, int> guardsOf(std::string_view cell) {
    std::map<int, int> guards;
    const auto groups = common::tables::elementSequence(cell);
    if (!groups) return guards;
    for (const auto& group : groups->sequence()) {
        const auto* pair = group.table();
        if (pair == nullptr) continue;
        const auto values = pair->sequence();
        if (values.size() != 2) continue;
        const auto monster = values[0].number();
        const auto position = values[1].number();
        if (!monster || !position || !std::isfinite(*monster) || !std::isfinite(*position)) continue;
        guards[static_cast<int>(*position)] = static_cast<int>(*monster);
    }
    return guards;
}

bool reachable(const DungeonVO& stage) {
    return stage.status == DungeonItemStatus::Open || stage.status == DungeonItemStatus::HasFight;
}

}  // namespace

DungeonChapterVO DungeonChapterVO::create(int id, std::string name, int teamLev) {
    DungeonChapterVO chapter;
    chapter._id = id;
    chapter._name = std::move(name);
    chapter._teamLev = teamLev;
    return chapter;
}

void DungeonChapterVO::pushDungeon(const DungeonVO* stage) {
    if (stage->_diff < 1 || stage->_diff > 3) return;
    auto& list = _diffDungeonDataList[static_cast<std::size_t>(stage->_diff)];
    list.push_back(stage);
    _numDungeon = 0;
    _numDungeonTreasure = 0;
    for (const auto* entry : list) {
        if (entry->_type == DungeonEnumType::Normal) ++_numDungeon;
        if (entry->_type == DungeonEnumType::Treasure) ++_numDungeonTreasure;
    }
}

int DungeonChapterVO::getNormalNumDungeon(int diff) const {
    int count = 0;
    for (const auto* entry : getDungeonList(diff))
        if (entry->_type == DungeonEnumType::Normal) ++count;
    return count;
}

const DungeonVO* DungeonChapterVO::getLastDungeonDataByDiff(int diff) const {
    const auto& list = getDungeonList(diff);
    return list.empty() ? nullptr : list.back();
}

const std::vector<const DungeonVO*>& DungeonChapterVO::getDungeonList(int diff) const {
    static const std::vector<const DungeonVO*> kNone;
    if (diff < 1 || diff > 3) return kNone;
    return _diffDungeonDataList[static_cast<std::size_t>(diff)];
}

void DungeonManager::parseDungeonData() {
    if (_parsed) return;
    _parsed = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_dungeon_data>();
    for (const auto& row : table.chapter_data_rows())
        _chapters.insert_or_assign(row.id(), DungeonChapterVO::create(row.id(), row.name(), row.teamlev()));
    for (const auto& row : table.base_data_rows()) {
        if (row.diff() < 1 || row.diff() > 3) continue;
        DungeonVO stage;
        stage._id = row.id();
        stage._diff = row.diff();
        stage._name = row.name();
        stage._chapterId = row.chapter_id();
        stage._desc = row.desc();
        stage._physicalCost = row.physical_cost();
        stage._physicalCostFail = row.physical_cost_fail();
        stage._maxTimes = row.remaining_number() == 0 ? kUnlimitedTimes : row.remaining_number();
        stage._remainTimes = stage._maxTimes;
        stage._type = row.dun_type();
        stage._icon_name = row.icon_name();
        stage._rewardList = leadingNumbers(row.reward_list());
        stage._monsterList = leadingNumbers(row.monster_list());
        const auto [at, added] = _stages.insert_or_assign({row.id(), row.diff()}, std::move(stage));
        auto& list = _diffLists[static_cast<std::size_t>(row.diff())];
        if (added) list.emplace_back(row.id(), row.diff());
        if (const auto chapter = _chapters.find(row.chapter_id()); chapter != _chapters.end())
            chapter->second.pushDungeon(&at->second);
    }
    for (const auto& row : table.chapter_clearance_reward_rows())
        _chapterRewards.push_back(
            {row.chapter(), row.difficulty(), row.reward_type(), row.coin(), row.gold(), row.base_id()});
    for (const auto& row : table.buy_dungeon_num_rows())
        for (auto& [key, stage] : _stages)
            if (stage._diff == row.diff()) {
                if (!stage._buyBattleTbl) stage._buyBattleTbl.emplace();
                (*stage._buyBattleTbl)[row.buy_num()] = {row.buy_num(), row.loss_gold()};
            }
    for (const auto& row : table.box_dungeon_reward_rows())
        if (auto* stage = getDungeonData(row.id(), row.diff())) stage->treasureData.treasureType = row.type();
    for (const auto& row : table.res_dungeon_rows()) {
        ResDungeonBaseData data;
        data.baseId = row.id();
        data.monsterName = row.monster_name();
        data.monsterLevel = row.monster_level();
        data.monsterList = guardsOf(row.monsters());
        data.produceType = row.produce_type();
        data.produceHour = row.produce_num();
        data.firstRewardType = row.first_reward_type();
        data.firstRewardQty = row.first_reward_num();
        data.fixRewardType = row.reward_type();
        data.fixRewardQty = row.reward_num();
        _resDungeons.insert_or_assign(row.id(), std::move(data));
    }
}

void DungeonManager::parseDropData() {
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_drop_data>();
    for (const auto& row : table.pay_card_rows())
        _payCardPrices.push_back({row.id(), row.diff(), row.currency(), row.price()});
}

const DungeonVO* DungeonManager::getDungeonData(int stageId, int diff) const {
    const auto found = _stages.find({stageId, diff});
    return found == _stages.end() ? nullptr : &found->second;
}

DungeonVO* DungeonManager::getDungeonData(int stageId, int diff) {
    const auto found = _stages.find({stageId, diff});
    return found == _stages.end() ? nullptr : &found->second;
}

const std::vector<std::pair<int, int>>& DungeonManager::getDiffDungeonList(int diff) const {
    static const std::vector<std::pair<int, int>> kNone;
    if (diff < 1 || diff > 3) return kNone;
    return _diffLists[static_cast<std::size_t>(diff)];
}

const DungeonChapterVO* DungeonManager::getChapterData(int id) const {
    const auto found = _chapters.find(id);
    return found == _chapters.end() ? nullptr : &found->second;
}

const ResDungeonBaseData* DungeonManager::getResDungeonData(int id) const {
    const auto found = _resDungeons.find(id);
    return found == _resDungeons.end() ? nullptr : &found->second;
}

const DungeonData* DungeonManager::getScheduleDungeonData(int stageId, int diff) const {
    const auto found = _schedules.find({stageId, diff});
    return found == _schedules.end() ? nullptr : &found->second;
}

DungeonOpenInfo DungeonManager::isCanOpenDungeon(int stageId, int diff) {
    parseDungeonData();
    DungeonOpenInfo info;
    const DungeonVO* stage = getDungeonData(stageId, diff);
    if (!stage) return info;
    const bool open = reachable(*stage);
    const DungeonChapterVO* chapter = getChapterData(stage->_chapterId);
    const int teamLevel = CharacterManager::getInstance().getTeamData().getLev();
    info.isOpen = open && (!chapter || teamLevel >= chapter->_teamLev);
    info.maxTimes = stage->_maxTimes;
    info.remainTimes = open ? stage->_remainTimes : stage->_maxTimes;
    info.is_unlimit = info.maxTimes == kUnlimitedTimes;
    return info;
}

void DungeonManager::applySnapshotDungeon(const pb::role_info_rsp& snapshot) {
    parseDungeonData();
    if (snapshot.has_dungeon_info()) {
        const auto& dungeon = snapshot.dungeon_info();
        const auto take = [&](const auto& list, int diff) {
            for (const auto& progress : list) {
                DungeonVO* stage = progress.dunid() != 0 ? getDungeonData(progress.dunid(), diff) : nullptr;
                if (!stage) continue;
                stage->_score = progress.grade();
                stage->_hasBeenPassTime = progress.num();
                stage->_remainTimes = stage->_maxTimes - progress.num();
                stage->status = DungeonItemStatus::HasFight;
            }
        };
        take(dungeon.progs_normal(), DungeonDiffType::NORMAL);
        take(dungeon.progs_hard(), DungeonDiffType::HARD);
        take(dungeon.progs_nightmare(), DungeonDiffType::NIGHTMARE);
        unlockPass();
        for (const auto& bought : dungeon.buy_dungeon())
            if (DungeonVO* stage = getDungeonData(bought.id(), bought.diff()); stage && reachable(*stage))
                stage->_hasBeenBuyNum = bought.num();
    } else {
        unlockPass();
    }
    collectSchedules();
}

void DungeonManager::applyExtDungeon(const pb::ext_info& ext) {
    if (!ext.has_dungeon_info() || ext.dungeon_info().is_filled() <= 0) return;
    const auto& record = ext.dungeon_info();
    if (record.base().dungeon_id() > 0)
        updateOneScheduleBySrv(record.base().dungeon_id(), record.base().dungeon_difficulty(), record.grade(),
                               record.number());
}

void DungeonManager::updateOneScheduleBySrv(int stageId, int diff, int grade, int number) {
    parseDungeonData();
    DungeonVO* stage = getDungeonData(stageId, diff);
    if (!stage) return;
    stage->_score = grade;
    stage->_hasBeenPassTime = number;
    stage->_remainTimes = stage->_maxTimes - number;
    unlockPass();
    collectSchedules();
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                                                   DungeonScheduleChange{.diff = diff,
                                                                         .chapter = stage->_chapterId,
                                                                         .dungeon_id = stageId,
                                                                         .stars = grade,
                                                                         .remain = stage->_remainTimes,
                                                                         .max = stage->_maxTimes,
                                                                         .dun_type = stage->_type});
}

void DungeonManager::unlockPass() {
    // How many stages at the head of a difficulty's list count as passed.
    const auto passedHead = [this](int diff, bool resourcePasses) {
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
    const std::size_t normal = passedHead(DungeonDiffType::NORMAL, true);
    if (normal < getDiffDungeonList(DungeonDiffType::NORMAL).size()) open(DungeonDiffType::NORMAL, normal);
    const std::size_t hard = passedHead(DungeonDiffType::HARD, false);
    if (hard < normal && hard < getDiffDungeonList(DungeonDiffType::HARD).size()) open(DungeonDiffType::HARD, hard);
    const std::size_t nightmare = passedHead(DungeonDiffType::NIGHTMARE, false);
    if (nightmare < hard && nightmare < getDiffDungeonList(DungeonDiffType::NIGHTMARE).size())
        open(DungeonDiffType::NIGHTMARE, nightmare);
}

void DungeonManager::collectSchedules() {
    _schedules.clear();
    for (const auto& [key, stage] : _stages)
        if (reachable(stage)) _schedules.emplace(key, stage);
}

}  // namespace model
