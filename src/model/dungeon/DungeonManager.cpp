/*
 * Turns the campaign and drop tables into lookup stores and answers the questions of windows and
 * battles from them. Stages live in _stages under (id, difficulty); chapters and the lists handed
 * out hold only pointers to those entries, so an entry must stay in place while they are in use.
 * parseDungeonData has to run before the stage lookups can find anything, and isCanOpenDungeon
 * calls it itself. Lookups by schedule also pass through isReachable, while the plain ones see
 * every stored stage. A failed lookup gives null, an empty optional or an empty list.
 */
#include "model/dungeon/DungeonManager.h"

#include <algorithm>
#include <cmath>

#include "base/LiteralTable.h"
#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/Notifier.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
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
        // Stops rather than skips: "11,12,x,13" gives 11 and 12, and 13 is lost.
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
        // A malformed group is passed over on its own; the groups after it still count.
        if (pair == nullptr) continue;
        const auto values = pair->sequence();
        if (values.size() != 2) continue;
        const auto monster = values[0].number();
        const auto position = values[1].number();
        // Converting an infinity or NaN to int is undefined, so such a pair is dropped before the
        // casts below.
        if (!monster || !position || !std::isfinite(*monster) || !std::isfinite(*position)) continue;
        // The cell puts the monster first but the map is keyed by position: "{501,2},{502,2}" ends
        // as 2 -> 502.
        guards[static_cast<int>(*position)] = static_cast<int>(*monster);
    }
    return guards;
}

}  // namespace

DungeonChapterVO DungeonChapterVO::create(int id, std::string name, int teamLev) {
    DungeonChapterVO chapter;
    chapter._id = id;
    chapter._name = std::move(name);
    chapter._teamLev = teamLev;
    return chapter;
}

// Files the stage under its difficulty without owning it; the caller keeps the record alive and at
// the same address.
void DungeonChapterVO::pushDungeon(const DungeonVO* stage) {
    // The difficulty serves directly as the array index, so slot 0 is never filled here.
    if (stage->_diff < 1 || stage->_diff > 3) return;
    auto& list = _diffDungeonDataList[static_cast<std::size_t>(stage->_diff)];
    list.push_back(stage);
    // A resource stage counts in neither figure, and leaves them as the chapter's last campaign stage set them.
    if (stage->_type == DungeonEnumType::Resource) return;
    // Both figures are counted afresh from this difficulty's list alone. After two normal stages
    // and one treasure stage of difficulty 1 they are 2 and 1; a first normal stage of difficulty
    // 2 then makes them 1 and 0. For the count of a chosen difficulty use getNormalNumDungeon.
    _numDungeon = 0;
    _numDungeonTreasure = 0;
    for (const auto* entry : list) {
        if (entry->_type == DungeonEnumType::Normal) ++_numDungeon;
        if (entry->_type == DungeonEnumType::Treasure) ++_numDungeonTreasure;
    }
}

// Counts on each call from the list itself, so the answer does not depend on which stage was
// pushed last; a difficulty outside 1 to 3 gives 0.
int DungeonChapterVO::getNormalNumDungeon(int diff) const {
    int count = 0;
    for (const auto* entry : getDungeonList(diff))
        if (entry->_type == DungeonEnumType::Normal) ++count;
    return count;
}

const DungeonVO* DungeonChapterVO::getLastDungeonDataByDiff(int diff) const {
    // The chapter's last campaign stage: a resource stage, which is held rather than cleared, ends no chapter.
    const auto& list = getDungeonList(diff);
    // Walks back from the end in push order: for normal 1, treasure 2, resource 3 it returns stage
    // 2. A list of resource stages alone gives null.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->_type != DungeonEnumType::Resource) return *it;
    return nullptr;
}

const std::vector<const DungeonVO*>& DungeonChapterVO::getDungeonList(int diff) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<const DungeonVO*> kNone;
    if (diff < 1 || diff > 3) return kNone;
    return _diffDungeonDataList[static_cast<std::size_t>(diff)];
}

// The order of the steps matters: chapters come before stages, which are pushed into them, and
// stages come before the purchase prices and chest types, which are written onto them.
void DungeonManager::parseDungeonData() {
    if (_parsed) return;
    // Set before the load, so a second call neither reads the files again nor pushes stages into
    // their chapters twice.
    _parsed = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_dungeon_data>();
    for (const auto& row : table.chapter_data_rows())
        _chapters.insert_or_assign(row.id(), DungeonChapterVO::create(row.id(), row.name(), row.teamlev()));
    for (const auto& row : table.base_data_rows()) {
        // Later code indexes _diffLists by this value, so other difficulties must not get past
        // here.
        if (row.diff() < 1 || row.diff() > 3) continue;
        DungeonVO stage;
        stage._id = row.id();
        stage._diff = row.diff();
        stage._name = row.name();
        stage._chapterId = row.chapter_id();
        stage._desc = row.desc();
        stage._physicalCost = row.physical_cost();
        stage._physicalCostFail = row.physical_cost_fail();
        // A 0 in the table means no limit and is stored as kUnlimitedTimes, the value
        // isCanOpenDungeon compares with; a plain 0 would read as no attempts.
        stage._maxTimes = row.remaining_number() == 0 ? kUnlimitedTimes : row.remaining_number();
        stage._remainTimes = stage._maxTimes;
        stage._type = row.dun_type();
        stage._icon_name = row.icon_name();
        stage._rewardList = leadingNumbers(row.reward_list());
        stage._monsterList = leadingNumbers(row.monster_list());
        // The record is moved into the store first, because the chapter needs the address of the
        // stored entry and not of the local variable.
        const auto [at, added] = _stages.insert_or_assign({row.id(), row.diff()}, std::move(stage));
        auto& list = _diffLists[static_cast<std::size_t>(row.diff())];
        // A repeated (id, difficulty) replaces the record but keeps its first place in the list,
        // so positions stay unique.
        if (added) list.emplace_back(row.id(), row.diff());
        // A stage whose chapter has no row is still stored and listed by difficulty; it just
        // belongs to no chapter list.
        if (const auto chapter = _chapters.find(row.chapter_id()); chapter != _chapters.end())
            chapter->second.pushDungeon(&at->second);
    }
    for (const auto& row : table.chapter_clearance_reward_rows())
        _chapterRewards.push_back(
            {row.chapter(), row.difficulty(), row.reward_type(), row.coin(), row.gold(), row.base_id()});
    // A price row names no stage: it applies to every stage of its difficulty, stored under the
    // purchase number.
    for (const auto& row : table.buy_dungeon_num_rows())
        for (auto& [key, stage] : _stages)
            if (stage._diff == row.diff()) {
                // Created by the first matching row, so a stage without prices keeps an empty
                // optional, which getBuyBattleCost reports as no price.
                if (!stage._buyBattleTbl) stage._buyBattleTbl.emplace();
                (*stage._buyBattleTbl)[row.buy_num()] = {row.buy_num(), row.loss_gold()};
            }
    // A chest row for a stage that was not stored is ignored.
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

// The writable twin of the lookup above; the parser uses it to set a stage's chest type.
DungeonVO* DungeonManager::getDungeonData(int stageId, int diff) {
    const auto found = _stages.find({stageId, diff});
    return found == _stages.end() ? nullptr : &found->second;
}

const DungeonVO* DungeonManager::getDungeonDataByIdx(int diff, int position) const {
    const auto& list = getDiffDungeonList(diff);
    // Positions count from 1: position 1 reads list[0], and 0 or anything past the size gives
    // null.
    if (position < 1 || position > static_cast<int>(list.size())) return nullptr;
    return getDungeonData(list[static_cast<std::size_t>(position - 1)].first, diff);
}

std::map<int, std::map<int, const DungeonVO*>> DungeonManager::getDungeonDataDic() const {
    // The three difficulties are entered up front, so a caller finds an inner map for each even
    // when it has no stages.
    std::map<int, std::map<int, const DungeonVO*>> dic{{1, {}}, {2, {}}, {3, {}}};
    for (const auto& [key, stage] : _stages)
        dic[key.second][key.first] = &stage;
    return dic;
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

// Null covers an absent argument, an unknown stage and a stage that cannot be reached yet; callers
// cannot tell these apart.
const DungeonVO* DungeonManager::getScheduleDungeonData(std::optional<int> stageId, std::optional<int> diff) const {
    if (!stageId || !diff) return nullptr;
    const DungeonVO* stage = getDungeonData(*stageId, *diff);
    return stage && isReachable(*stage) ? stage : nullptr;
}

std::optional<std::vector<const DungeonVO*>> DungeonManager::getScheduleDungeonList(int diff, int chapter) const {
    const DungeonChapterVO* record = getChapterData(chapter);
    // An unknown chapter and a chapter with no reachable stage give the same empty answer, so a
    // returned list holds at least one stage.
    if (!record) return std::nullopt;
    std::vector<const DungeonVO*> list;
    for (const DungeonVO* stage : record->getDungeonList(diff))
        if (isReachable(*stage)) list.push_back(stage);
    if (list.empty()) return std::nullopt;
    return list;
}

const DungeonScheduleVO* DungeonManager::getScheduleData(int diff) const {
    const auto found = _scheduleDict.find(diff);
    return found == _scheduleDict.end() ? nullptr : &found->second;
}

// Parses on demand, which is why it is not const and may be called before the campaign was loaded.
DungeonOpenInfo DungeonManager::isCanOpenDungeon(std::optional<int> stageId, std::optional<int> diff) {
    parseDungeonData();
    DungeonOpenInfo info;
    if (!stageId || !diff) return info;
    const DungeonVO* stage = getDungeonData(*stageId, *diff);
    // Open when the stage can be reached and the team has the level of its chapter.
    const bool reachable = stage && isReachable(*stage);
    const DungeonChapterVO* chapter = reachable ? getChapterData(stage->_chapterId) : nullptr;
    // A chapter level of 20 keeps a team of level 19 out and lets level 20 in. A stage without a
    // chapter record has no level to meet.
    const bool belowLevel = chapter && CharacterManager::getInstance().getTeamData().getLev() < chapter->_teamLev;
    info.isOpen = reachable && !belowLevel;
    // The attempt figures are filled in for a closed stage too; they stay unset only when the
    // stage is unknown.
    if (stage) {
        info.maxTimes = stage->_maxTimes;
        // A stage that cannot be reached reports its full number of attempts.
        info.remainTimes = isReachable(*stage) ? stage->_remainTimes : stage->_maxTimes;
        info.is_unlimit = *info.maxTimes == kUnlimitedTimes;
    }
    return info;
}

bool DungeonManager::isHasGetBox(int diff, int chapter, int boxType) const {
    return std::any_of(_claimedBoxes.begin(), _claimedBoxes.end(), [&](const DungeonClaimedBox& box) {
        return box.difficulty == diff && box.chapter == chapter && box.type == boxType;
    });
}

std::optional<DungeonBoxReward> DungeonManager::getDungeonBoxReward(int diff, int chapter, int boxType) const {
    for (const auto& row : _chapterRewards)
        if (row.difficulty == diff && row.chapter == chapter && row.type == boxType)
            return DungeonBoxReward{row.coin, row.diamond, row.goods};
    return std::nullopt;
}

std::optional<DungeonDropCost> DungeonManager::getDungeonDropCost(int stageId, int diff) const {
    // The first row in file order that matches both id and difficulty decides the price.
    for (const auto& row : _payCardPrices)
        if (row.id == stageId && row.diff == diff) return DungeonDropCost{row.currency, row.price};
    return std::nullopt;
}

std::optional<int> DungeonManager::getBuyBattleCost(int stageId, int diff) const {
    // Goes through the schedule lookup, so a stage that cannot be reached has no price.
    const DungeonVO* stage = getScheduleDungeonData(stageId, diff);
    if (!stage || !stage->_buyBattleTbl) return std::nullopt;
    // The purchases already made are the key: with _hasBeenBuyNum at 2, the row whose buy_num is 2
    // gives the cost. When no row has that number, there is no price.
    const auto found = stage->_buyBattleTbl->find(stage->_hasBeenBuyNum);
    if (found == stage->_buyBattleTbl->end()) return std::nullopt;
    return found->second.cost;
}

// The limit hangs on the difficulty and the player's VIP privileges, not on the stage;
// difficulties other than hard and nightmare give 0.
int DungeonManager::getScheduleDungeonDataBuyLimit(int /*stageId*/, int diff) const {
    auto& vip = VipDataProxy::getInstance();
    if (diff == DungeonDiffType::HARD) return vip.getPrivilegeValue(VipPrivilegeType::DungeonDiff2);
    if (diff == DungeonDiffType::NIGHTMARE) return vip.getPrivilegeValue(VipPrivilegeType::DungeonDiff3);
    return 0;
}

const std::vector<const DungeonVO*>* DungeonManager::getResDunScheduleList(int diff, int chapter) const {
    // Resource stages are scheduled by chapter for the normal difficulty only.
    if (diff != DungeonDiffType::NORMAL) return nullptr;
    const auto found = _resDunSchedule.find(chapter);
    return found == _resDunSchedule.end() ? nullptr : &found->second;
}

const DungeonRaidsRewardVO* DungeonManager::getRaidsRewardData(int index) const {
    // Counts from 1, like getDungeonDataByIdx: index 1 is the first reward.
    if (index < 1 || index > static_cast<int>(_raidsRewards.size())) return nullptr;
    return &_raidsRewards[static_cast<std::size_t>(index - 1)];
}

// Remembers the stage by id and difficulty instead of by pointer; null clears the choice.
void DungeonManager::setCurrentHandleDungeonData(const DungeonVO* stage) {
    if (stage)
        _currentHandle = std::pair{stage->_id, stage->_diff};
    else
        _currentHandle.reset();
}

const DungeonVO* DungeonManager::getCurrentHandleDungeonData() const {
    // Looked up anew on each call, so it shows the stage's present record, or null when nothing is
    // chosen.
    return _currentHandle ? getDungeonData(_currentHandle->first, _currentHandle->second) : nullptr;
}

}  // namespace model
