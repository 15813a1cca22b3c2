/*
 * Holds the guide's steps in ordered maps by id and answers from flags on those records whether a
 * step was shown, launched or ended. The table loader fills the maps; the server's lists of
 * finished steps then set the flags, and so must come after the loading, since an id with no
 * record is passed over. Lookups hand out pointers into the maps, so the driver and this model
 * change the same records. Stage questions compare parsed conditions with a stage and difficulty,
 * while drawing and the speed hint go out through the callbacks in _steps.
 */
#include "model/guide/GuideDataProxy.h"

#include <algorithm>

#include "base/Format.h"
#include "bridge/Global.h"
#include "common/tables/Cells.h"
#include "framework/Log.h"
#include "model/battle/BattleManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"

namespace model {

namespace {

// Both ends are included, so getNearMainTutorialId looks up 2000 keys in the device's store.
constexpr int kFirstKeptStep = 10001;
constexpr int kLastKeptStep = 12000;

// The pointer leads into the map's own node: it outlives insertions and a replacement under the
// same id, but not the erasure of that entry.
GuideEventVo* findIn(std::map<int, GuideEventVo>& list, int id) {
    const auto found = list.find(id);
    return found == list.end() ? nullptr : &found->second;
}

// True when the condition is of the type and names the stage and difficulty as its second and third pieces
// ("into_dungeon_10001_1").
bool namesStage(const GuideCondVo& cond, std::string_view type, int stageId, int diff) {
    // number() counts from 0 after the type: in "into_dungeon_10001_1" number(0) stands at
    // "dungeon", number(1) is 10001 and number(2) is 1. A missing number equals no stage, so a
    // short condition does not match.
    return cond.type == type && cond.number(1) == stageId && cond.number(2) == diff;
}

// Returns a reference into the list, so the list must not change while it is used. The static
// empty text gives an empty list something lasting to refer to; three parts give the bounds 0 and
// 2.
const std::string& pick(base::Random& random, const std::vector<std::string>& parts) {
    static const std::string kNone;
    if (parts.empty()) return kNone;
    return parts[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(parts.size()) - 1))];
}

}  // namespace

// The id is read before the record is moved, because std::move alone moves nothing until the
// assignment runs. A second record with the same id replaces the first.
void GuideDataProxy::setStoryEventVo(GuideEventVo vo) {
    voStoryEventList[vo.id] = std::move(vo);
}

GuideEventVo* GuideDataProxy::getStoryEventVoById(int id) {
    return findIn(voStoryEventList, id);
}

void GuideDataProxy::setDungeonTutorialEventVo(GuideEventVo vo) {
    voDungeonTutorialEventList[vo.id] = std::move(vo);
}

GuideEventVo* GuideDataProxy::getDungeonTutorialVoById(int id) {
    return findIn(voDungeonTutorialEventList, id);
}

void GuideDataProxy::setMainTutorialEventVo(GuideEventVo vo) {
    voMainTutorialEventList[vo.id] = std::move(vo);
}

GuideEventVo* GuideDataProxy::getMainTutorialVoById(int id) {
    return findIn(voMainTutorialEventList, id);
}

// The pointers reach the stored steps, not copies, so a flag changed through one is seen by every
// later lookup.
std::vector<GuideEventVo*> GuideDataProxy::getMainTutorialVoArr() {
    std::vector<GuideEventVo*> steps;
    steps.reserve(voMainTutorialEventList.size());
    for (auto& [id, step] : voMainTutorialEventList)
        steps.push_back(&step);
    return steps;
}

// Asking is enough to create a group, which then has its id but no members. The reference stays
// valid while other groups are added, since a map does not move its nodes.
GuideGroupVo& GuideDataProxy::getMainGroupVoById(int groupId) {
    auto [it, made] = voMainGroupList.try_emplace(groupId);
    if (made) it->second.id = groupId;
    return it->second;
}

std::optional<int> GuideDataProxy::getNowGroupId() {
    const auto* step = getMainTutorialVoById(nowMainTutroialEventId);
    if (!step) return std::nullopt;
    return step->groupId;
}

void GuideDataProxy::addClearGem(CombatGemMsg gem, bool initial) {
    (initial ? _initGemList : _waitGemList).push_back(gem);
}

// --- progress -----------------------------------------------------------------------------------------------

void GuideDataProxy::setMainBeenDoneList(const std::vector<int>& guideIds) {
    // The step is flagged by itself as well as through its group, because the group's member list
    // may be empty or lack it.
    for (const int id : guideIds) {
        framework::cclog("Completed New Player Guide steps: %d", id);
        auto* step = getMainTutorialVoById(id);
        if (!step) continue;
        step->hasExecute = 1;
        step->hasDispatchEvent = 1;
        // One recorded step stands for its whole group: a group left half-way does not resume.
        setGuideEventForceFinish(*step);
    }
}

void GuideDataProxy::setStoryBeenDoneList(const std::vector<int>& plotIds) {
    for (const int id : plotIds) {
        framework::cclog("Played-back Cut-scenes %d", id);
        // Stories and battle tutorials share one id space.
        if (auto* story = getStoryEventVoById(id)) story->hasExecute = 1;
        // hasEndExecute is set too, since isControlStoneByTutorial goes by it and would otherwise
        // keep answering true for a finished tutorial.
        if (auto* tutorial = getDungeonTutorialVoById(id)) {
            tutorial->hasExecute = 1;
            tutorial->hasEndExecute = 1;
        }
    }
}

// hasDispatchEvent keeps launchMainSteps from starting a member, and an empty animTbl leaves an
// announcement already scheduled with nothing to draw.
void GuideDataProxy::setGuideEventForceFinish(const GuideEventVo& step) {
    // Copied first: the step may be a member of the group being changed.
    const std::vector<int> members = getMainGroupVoById(step.groupId).memberTbl;
    for (const int id : members) {
        auto* member = getMainTutorialVoById(id);
        if (!member) continue;
        member->hasExecute = 1;
        member->hasDispatchEvent = 1;
        member->animTbl.clear();
    }
}

// Marks from events only add up, so without this a condition met in an earlier battle would still
// count in the next one.
void GuideDataProxy::cleanDungeonTutorialCond() {
    for (auto& [id, tutorial] : voDungeonTutorialEventList)
        if (tutorial.hasExecute == 0) tutorial.clearCondDone();
}

void GuideDataProxy::cleanDungeonStoryCond() {
    for (auto& [id, story] : voStoryEventList)
        if (story.hasExecute == 0) story.clearCondDone();
}

void GuideDataProxy::cleanMainTutorialCond() {
    for (auto& [id, step] : voMainTutorialEventList)
        if (step.hasExecute == 0) step.clearCondDone();
}

// --- the battle's questions ---------------------------------------------------------------------------------

std::optional<int> GuideDataProxy::storyOnStage(std::string_view type, int stageId, int diff) {
    // In ascending id, so that the same story answers every time.
    for (const auto& [id, story] : voStoryEventList) {
        // A story with a further condition is passed over, because entering or winning the stage
        // would not be enough to start it.
        if (story.hasExecute != 0 || story.condTbl.size() != 1) continue;
        if (namesStage(story.condTbl.front(), type, stageId, diff)) return id;
    }
    return std::nullopt;
}

std::optional<int> GuideDataProxy::isHasPerStoryDungeon(int stageId, int diff) {
    return storyOnStage("into", stageId, diff);
}

std::optional<int> GuideDataProxy::isHasPosStoryDungeon(int stageId, int diff) {
    return storyOnStage("pass", stageId, diff);
}

bool GuideDataProxy::isControlStoneByTutorial(int stageId, int diff) {
    const auto& battles = BattleManager::getInstance();
    for (const auto& [id, tutorial] : voDungeonTutorialEventList) {
        // The size test also guards the access to condTbl[1] below. A tutorial counts until it has
        // ended, not merely until it is shown.
        if (tutorial.hasEndExecute != 0 || tutorial.condTbl.size() < 2) continue;
        const bool begins = std::any_of(tutorial.condTbl.begin(), tutorial.condTbl.end(),
                                        [&](const GuideCondVo& c) { return namesStage(c, "begin", stageId, diff); });
        // The round has to be the second condition, while the beginning may stand anywhere. With
        // "begin_dungeon_10001_1" and "round_1_2" the answer is true on that stage only at wave
        // index 1 and round index 2.
        const auto& round = tutorial.condTbl[1];
        if (begins && round.type == "round" && round.number(0) == battles.getWaveIndex() &&
            round.number(1) == battles.getRoundIndex())
            return true;
    }
    return false;
}

bool GuideDataProxy::isHasPerTutorialDungeon(int stageId, int diff) {
    for (const auto& [id, tutorial] : voDungeonTutorialEventList)
        for (const auto& cond : tutorial.condTbl)
            if (namesStage(cond, "begin", stageId, diff)) return true;
    return false;
}

// --- windows ------------------------------------------------------------------------------------------------

void GuideDataProxy::checkGuideLazyShowAnim(const std::vector<GuideLazyTarget>& list) {
    const auto* step = getMainTutorialVoById(nowMainTutroialEventId);
    if (!step) return;
    const int id = step->id;
    // The targets first: drawing may change the step's parts.
    std::vector<std::string> targets;
    for (const auto& part : step->animTbl)
        targets.push_back(part.target);
    for (const auto& target : targets)
        for (const auto& entry : list)
            if (entry.target == target) _steps.renderMainFlag(entry.container, id, target, entry.offset);
}

// --- other --------------------------------------------------------------------------------------------------

void GuideDataProxy::isCanShowVipSpeepTips(std::optional<bool> noStoryPending) {
    // The hint needs VIP level 0, a battle other than the prologue, and a stage id and difficulty
    // that each reach the limits in speedTips.
    const auto& battles = BattleManager::getInstance();
    const auto& start = battles.getStartData();
    if (!start || start->id == kPrologueId) return;
    if (noStoryPending.has_value() && !*noStoryPending) return;
    if (start->id < speedTips.dungeonId || start->subId < speedTips.diff) return;
    if (CharacterDataProxy::getInstance().getVipLev() != 0 || !battles.showAccelerate()) return;
    auto& store = bridge::Global::getInstance();
    const auto kept = store.getStringForKey(kSpeedTipKey);
    // A missing key means the hint is due at once; otherwise the count must be exactly 10. Text
    // that is not a number does not equal 10 and shows nothing.
    if (kept && common::tables::toNumber(*kept) != kSpeedTipEvery) return;
    _steps.showVipSpeedTips();
    // Storing "0" starts the count that the driver raises at each battle start. Without a stored
    // value the hint would be due again on the next call.
    store.setStringForKey(kSpeedTipKey, "0");
}

std::string GuideDataProxy::getRandomName() {
    // Any sex other than Male takes the third and fourth lists. An empty list adds nothing to the
    // name.
    const bool male = CharacterManager::getInstance().getBaseData().getSex() == CharacterCfg::Male;
    const auto& first = pick(_random, male ? nicknameTbl1 : nicknameTbl3);
    const auto& last = pick(_random, male ? nicknameTbl2 : nicknameTbl4);
    return first + last;
}

std::optional<int> GuideDataProxy::getNearMainTutorialId() {
    std::vector<int> ids;
    for (const auto& [id, step] : voMainTutorialEventList)
        if (step.hasExecute != 0) ids.push_back(id);
    // Steps kept on the device count only when at least one loaded step has been shown.
    if (ids.empty()) return std::nullopt;
    auto& store = bridge::Global::getInstance();
    const std::string user = store.getStringForKey("username").value_or("");
    for (int id = kFirstKeptStep; id <= kLastKeptStep; ++id)
        if (store.getStringForKey(base::formatText("guideMainStart%s%d", user, id))) ids.push_back(id);
    // If 10005 was shown and 10012 is kept on the device, 10012 wins and the start of its group is
    // returned. A highest id without a loaded step gives nothing.
    const int highest = *std::max_element(ids.begin(), ids.end());
    const auto* step = getMainTutorialVoById(highest);
    if (!step) return std::nullopt;
    return getMainGroupVoById(step->groupId).beginId;
}

const GuideEventVo* GuideDataProxy::delMainLocalCacheById(int stepId) {
    const auto* step = getMainTutorialVoById(stepId);
    if (step) (void)getMainGroupVoById(step->groupId);
    return step;
}

}  // namespace model
