/*
 * Turns events of the battle and the town into text keys, marks the guide conditions that carry
 * the same key, and launches the steps whose conditions are then met. Each event method marks
 * before it launches, because launching only looks at marks already set. Stories and battle
 * tutorials are announced at once, after the battle's guide layer exists. Main steps become
 * current at once but are announced a frame later and after queued windows have closed; their
 * parts come back to this class as ShowStepAnim. The step records in GuideDataProxy are the shared
 * state, and their flags keep a step from starting twice.
 */
#include "model/guide/GuideEventTask.h"

#include <algorithm>

#include "base/Format.h"
#include "bridge/Global.h"
#include "common/tables/Cells.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Log.h"
#include "framework/MainViews.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/guide/GuideNetTask.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemManager.h"
#include "model/pet/PetDataProxy.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"

namespace model {

namespace {

using framework::Notifier;

// The whole key must match, so "round_1_2" does not mark "round_1_20". Marks are only set here,
// never taken back, and a key shared by several steps marks it in each of them.
void markIn(std::map<int, GuideEventVo>& steps, const std::string& key) {
    for (auto& [id, step] : steps)
        for (auto& cond : step.condTbl)
            if (cond.key == key) cond.isDone = 1;
}

// Whether a state condition of a main step holds now; nothing for a condition that is met by events only.
std::optional<bool> stateHolds(const GuideCondVo& cond) {
    // Three answers are possible: true, false, or nothing. Nothing matters, because
    // evaluateStateConditions then leaves alone the mark that an event has set.
    const std::string first = cond.params.empty() ? std::string() : cond.params.front();
    if (cond.type == "nopass" && first == "dungeon") {
        auto& campaign = DungeonManager::getInstance();
        const DungeonData* record =
            campaign.getScheduleDungeonData(cond.number(1).value_or(0), cond.number(2).value_or(0));
        // "nopass_dungeon_10001_1" holds both when the stage has no record and when its record has
        // score 0.
        return record == nullptr || record->_score == 0;
    }
    if (cond.type == "eqm" && first == "nothing") return !ItemManager::getInstance().hasEqm();
    if (cond.type == "has" && first == "eqm") return ItemManager::getInstance().hasEqm();
    if (cond.type == "has" && first == "item")
        return ItemManager::getInstance().getQuantityByBaseId(cond.number(1).value_or(0)) > 0;
    if (cond.type == "noget" && first == "dungeonbox1") {
        return !DungeonManager::getInstance().isHasGetBox(1, 1, 2);
    }
    if (cond.type == "has" && first == "sprite") return PetDataProxy::getInstance().isCurPetActivate() != 0;
    // Past this line only "no" conditions are left. Types such as "round" or "teamlev" leave here
    // with no answer and depend on markIn alone.
    if (cond.type != "no") return std::nullopt;
    if (first == "upskill") return !HeroManager::getInstance().isHeroLearnSkill();
    if (first == "strong") return !ItemManager::getInstance().eqmHasDoSth(HeroHelper::forgePanelType::powered);
    if (first == "enchant") return !ItemManager::getInstance().eqmHasDoSth(HeroHelper::forgePanelType::enchant);
    if (first == "upspriteskill") return !TeamManager::getInstance().isHasBeenUpSkill();
    // A value the server has not given counts as 0, so the condition holds until a 1 is known.
    if (first == "getlotterybox")
        return CharacterManager::getInstance().getBaseData().isGetGuideLotteryBox().value_or(0) != 1;
    if (first == "sprite") return PetDataProxy::getInstance().isCurPetActivate() != 1;
    // "no_guide" asks for nothing: each evaluation marks it done.
    if (first == "guide") return true;
    return std::nullopt;
}

// The format must take two integers, the stage and then the difficulty: stage 10001 at difficulty
// 1 gives "begin_dungeon_10001_1". With no battle start data both become 0.
std::string dungeonKey(const char* format) {
    const auto& start = BattleManager::getInstance().getStartData();
    return base::formatText(format, start ? start->id : 0, start ? start->subId : 0);
}

// A payload shorter than its kind expects reads as 0 instead of running past the end, so the key
// is still built, with zeros in it.
int at(const std::vector<int>& payload, std::size_t index) {
    return index < payload.size() ? payload[index] : 0;
}

}  // namespace

// The type in each registration has to agree with what the sender dispatches under that name.
// ShowStepAnim is sent by announceParts below, so a launched main step returns to this class
// through the notifier.
GuideEventTask::GuideEventTask() {
    auto& bus = Notifier::getInstance();
    bus.regist(GuideEvent::InitDungeon, Notifier::Stays<void>{this, &GuideEventTask::onInit});
    bus.regist(GuideEvent::InitMain, Notifier::Stays<void>{this, &GuideEventTask::onInit});
    bus.regist(GuideEvent::Dungeon, Notifier::Stays<std::vector<int>>{this, &GuideEventTask::onDungeon});
    bus.regist(GuideEvent::Main, Notifier::Stays<std::vector<int>>{this, &GuideEventTask::onMain});
    bus.regist(GuideEvent::ShowStepAnim, Notifier::Stays<GuideStepAnimMsg>{this, &GuideEventTask::onShowStepAnim});
    bus.regist(CmdName::BATTLE_RSP_START, Notifier::Stays<void>{this, &GuideEventTask::onBattleStart});
    bus.regist(CmdName::BATTLE_RSP_END, Notifier::Stays<void>{this, &GuideEventTask::onBattleEnd});
    bus.regist(CmdName::BATTLE_START_REFUSED, Notifier::Stays<void>{this, &GuideEventTask::onBattleStartRefused});
    bus.regist(CmdName::ERR_SERVER, Notifier::Stays<std::string>{this, &GuideEventTask::onServerError});
}

// --- the listeners ------------------------------------------------------------------------------------------

void GuideEventTask::onInit() {
    // The reader is all that either start-up asks of the driver; the gender window and the town load the data.
    (void)GuideLocalReader::getInstance();
}

// The first number is the kind and the rest are its arguments: {Round, 1, 2} calls
// event_dungeon_round(1, 2). An empty payload has no kind and is dropped.
void GuideEventTask::onDungeon(const std::vector<int>& payload) {
    if (payload.empty()) return;
    switch (payload[0]) {
        case GuideCondType::Into:
            return event_dungeon_into();
        case GuideCondType::Begin:
            return event_dungeon_begin();
        case GuideCondType::Pass:
            return event_dungeon_pass(at(payload, 1), at(payload, 2));
        case GuideCondType::Round:
            return event_dungeon_round(at(payload, 1), at(payload, 2));
        case GuideCondType::Trigger:
            return event_dungeon_trigger(at(payload, 1));
        case GuideCondType::Kill:
            return event_dungeon_kill(at(payload, 1));
        case GuideCondType::Find:
            return event_dungeon_find(at(payload, 1));
        case GuideCondType::Move:
            return event_dungeon_move(at(payload, 1), at(payload, 2), at(payload, 3), at(payload, 4));
        default:
            return;  // kinds that carry a text, which nothing raises, and kinds of the town
    }
}

// Same layout as for the battle: {Team, 4, 6} reports a rise of the team level from 4 to 6.
void GuideEventTask::onMain(const std::vector<int>& payload) {
    if (payload.empty()) return;
    switch (payload[0]) {
        case GuideCondType::Trigger:
            return event_main_trigger(at(payload, 1));
        case GuideCondType::Team:
            return event_main_teamlev(at(payload, 1), at(payload, 2));
        case GuideCondType::Task:
            return event_task_finish(at(payload, 1));
        // The one window that raises it, the new-guard window, names its guard "guard".
        case GuideCondType::Get:
            return event_main_get("guard");
        default:
            return;
    }
}

void GuideEventTask::onBattleStart() {
    auto& store = bridge::Global::getInstance();
    const auto kept = store.getStringForKey(GuideDataProxy::kSpeedTipKey);
    // With no stored count nothing is written, because isCanShowVipSpeepTips takes a missing key
    // to mean that the hint is due. Counting here would delay the first hint.
    if (!kept) return;
    // Unreadable text counts as 0 and so becomes 1; the count stops at kSpeedTipMax.
    const int next = std::min(kSpeedTipMax, common::tables::toNumber(*kept).value_or(0) + 1);
    store.setStringForKey(GuideDataProxy::kSpeedTipKey, std::to_string(next));
}

void GuideEventTask::onBattleEnd() {
    // Main steps launched here are announced on the next frame at the earliest, so the town is
    // already covered or lit by the code below when their parts are drawn.
    event_main_pass();
    auto& guide = GuideDataProxy::getInstance();
    const auto& start = BattleManager::getInstance().getStartData();
    auto& layers = framework::GameLayerMgr::getInstance();
    // After the prologue the town stays dark until the hand-over to the first campaign stage;
    // after any other battle it is lit straight away.
    if (start && start->id == GuideDataProxy::kPrologueId) {
        layers.darkMainScene();
        framework::TimerManager::getInstance().addTimer(kHandOverMs, {this, &GuideEventTask::onPrologueHandOver});
    } else {
        layers.lightMainScene();
    }
    // A battle left inside a replay range plays the whole range again the next time.
    const auto* story = guide.getStoryEventVoById(guide.nowEventId);
    // nowEventId still names the last story put on screen. Only a story flagged with isSkipRecord
    // has a range to restore.
    if (story && story->isSkipRecord == 1) {
        // The list of a range is kept on its last story. If a range holds three stories and the
        // battle ends during the second, the third supplies the list and all three are reset.
        if (const auto* last = guide.getStoryEventVoById(story->replayEndId)) {
            const std::vector<int> range = last->replayTbl;
            for (int id : range)
                if (auto* member = guide.getStoryEventVoById(id)) {
                    // launchStories passes over a story whose hasExecute is not 0. Back at 0, it
                    // can launch again, and cleanDungeonStoryCond will clear its old condition
                    // marks too.
                    member->hasExecute = 0;
                    member->cout = 0;
                }
        }
    }
}

void GuideEventTask::onBattleStartRefused() {
    // A start that the guide covered the town for (the first campaign battle) must not leave it black.
    framework::GameLayerMgr::getInstance().lightMainScene();
}

// Reacts to every server error whatever its text, since the town may be dark while a reply is
// awaited. Lighting does not depend on which request failed.
void GuideEventTask::onServerError(const std::string& /*text*/) {
    framework::GameLayerMgr::getInstance().lightMainScene();
}

void GuideEventTask::onPrologueHandOver() {
    auto& windows = framework::WindowCtrl::getInstance();
    // Closing every window must not take a waiting window (the first-recharge offer that the opening asked for)
    // off the screen unseen: the hand-over waits until the last of them has closed. The town is covered until the
    // first campaign battle has been played, so the player meets the offer in front of the town after that battle,
    // and the map opens once it is closed.
    if (windows.getWaitWinNum() > 0) {
        // The hand-over itself is the listener's work, so the windows are closed and the map
        // opened only after the waiting ones are gone.
        Notifier::getInstance().regist(CmdName::LastWaitWinClosed, Notifier::MayLeave<void>{*this, "hand_over", [this] {
                                                                                                handOverToTheCampaign();
                                                                                                return true;
                                                                                            }});
        return;
    }
    handOverToTheCampaign();
}

void GuideEventTask::handOverToTheCampaign() {
    auto& windows = framework::WindowCtrl::getInstance();
    // Closing comes first, or the map window opened below would be closed with the others.
    windows.closeAllWin();
    auto& campaign = DungeonManager::getInstance();
    // The stage is chosen before the window opens, so that whatever the window reads while opening
    // already finds the first stage.
    campaign.setCurrentHandleDungeonData(campaign.getDungeonData(kFirstStageId, kFirstStageDiff));
    windows.open(CmdName::Dungeon_View);
}

// Three targets are dealt with here. For any other target nothing is drawn by this method; a
// window that opens later can ask for its parts through checkGuideLazyShowAnim.
void GuideEventTask::onShowStepAnim(const GuideStepAnimMsg& msg) {
    framework::cclog("The current guide step is: %s %d", msg.target, msg.id);
    auto& bus = Notifier::getInstance();
    if (msg.target == "mainguide") {
        framework::GameLayerMgr::getInstance().cleanMsgLayer();
        auto& windows = framework::WindowCtrl::getInstance();
        // Closing before opening makes the window start afresh when it still shows an earlier
        // step. The id is dispatched last, once there is a window to hear it.
        windows.close(CmdName::Comm_Guide);
        windows.open(CmdName::Comm_Guide);
        bus.dispatchCmd(GuideEvent::ShowGuide, msg.id);
    } else if (msg.target == "freashman_layer") {
        const auto& steps = GuideDataProxy::getInstance().steps();
        // The layer has to exist before the dispatch below, or nobody would hear the tip.
        if (steps.makeTipLayer) steps.makeTipLayer();
        bus.dispatchCmd(GuideEvent::ShowGuideTip, msg);
    } else if (msg.target == "main_scene") {
        auto town = framework::WindowCtrl::getInstance().getMainScene();
        // Without a town scene there is no container to draw into, and the part is left out.
        if (!town) return;
        const auto& steps = GuideDataProxy::getInstance().steps();
        if (steps.renderMainFlag)
            steps.renderMainFlag(town->townNode().shared_from_this(), msg.id, msg.target, std::nullopt);
    }
}

// --- the battle's events ------------------------------------------------------------------------------------

void GuideEventTask::event_dungeon_into() {
    const std::string key = dungeonKey("into_dungeon_%d_%d");
    framework::cclog(" event_dungeon_into !!!! %s", key);
    auto& guide = GuideDataProxy::getInstance();
    const auto& start = BattleManager::getInstance().getStartData();
    // Asked before the stories launch: isHasPerStoryDungeon skips stories already shown, so a
    // later question could miss the one just started and let the hint appear over it. Without
    // start data the hint method itself does nothing.
    const bool noStory = !start || !guide.isHasPerStoryDungeon(start->id, start->subId).has_value();
    guide.isCanShowVipSpeepTips(noStory);
    markStories(key);
    // Stories are announced before the tutorials of the same moment, so both kinds may start on
    // one entry, the story first.
    launchStories();
    markTutorials(key);
    launchTutorials();
}

void GuideEventTask::event_dungeon_begin() {
    // Only tutorials are marked: a story waiting for a "begin" condition would not be reached from
    // here.
    markTutorials(dungeonKey("begin_dungeon_%d_%d"));
    launchTutorials();
}

void GuideEventTask::event_dungeon_pass(int stageId, int diff) {
    auto& guide = GuideDataProxy::getInstance();
    const auto& start = BattleManager::getInstance().getStartData();
    // Looked up before launching, while the story still counts as not shown.
    const auto story = start ? guide.isHasPosStoryDungeon(start->id, start->subId) : std::nullopt;
    if (!story) {
        // With no story to play, the result window follows at once. When there is one, this method
        // returns without showing the result.
        GuideNetTask::getInstance().steps().showBattleResult();
        return;
    }
    // The record is requested before the story plays, so it does not depend on the player watching
    // it to the end.
    GuideNetTask::getInstance().requestRecordPlotId(*story);
    markStories(base::formatText("pass_dungeon_%d_%d", stageId, diff));
    launchStories();
}

// Here tutorials go before stories, the reverse of entering a stage; swapping the pairs would
// change the order in which they are announced. Wave 1 and round 2 give "round_1_2".
void GuideEventTask::event_dungeon_round(int wave, int round) {
    const std::string key = base::formatText("round_%d_%d", wave, round);
    markTutorials(key);
    launchTutorials();
    markStories(key);
    launchStories();
}

// Lets one step follow another: after step 205, whatever waits for "triggered_205" is marked.
// Stories and tutorials share their ids, so the one key is tried on both lists.
void GuideEventTask::event_dungeon_trigger(int stepId) {
    const std::string key = base::formatText("triggered_%d", stepId);
    markStories(key);
    launchStories();
    markTutorials(key);
    launchTutorials();
}

void GuideEventTask::event_dungeon_kill(int number) {
    markStories(base::formatText("kill_npc_%d", number));
    launchStories();
}

void GuideEventTask::event_dungeon_find(int number) {
    markStories(base::formatText("find_npc_%d", number));
    launchStories();
}

// All four numbers are part of the key, so a story starts only for exactly the area written in its
// condition, not for one that overlaps it.
void GuideEventTask::event_dungeon_move(int x, int y, int width, int height) {
    markStories(base::formatText("move_%d_%d_%d_%d", x, y, width, height));
    launchStories();
}

// Takes a text, which the numbers of a Dungeon payload cannot carry; onDungeon therefore has no
// case leading here or to the three methods after it.
void GuideEventTask::event_dungeon_task(const std::string& text, int number) {
    markStories(base::formatText("task_%s_%d", text, number));
    launchStories();
}

// The text comes first and then the two numbers: "boss", 50 and 20 would make "hp_boss_50_20".
void GuideEventTask::event_dungeon_hp(const std::string& text, int first, int second) {
    markStories(base::formatText("hp_%s_%d_%d", text, first, second));
    launchStories();
}

void GuideEventTask::event_dungeon_fight(const std::string& text, int number) {
    markStories(base::formatText("fight_%s_%d", text, number));
    launchStories();
}

void GuideEventTask::event_dungeon_skill(const std::string& text, int number) {
    markStories(base::formatText("skill_%s_%d", text, number));
    launchStories();
}

// --- the town's events --------------------------------------------------------------------------------------

void GuideEventTask::event_main_trigger(int stepId) {
    // Main steps have their own list, so a "triggered" key raised in the town does not reach
    // stories or tutorials, and the battle's does not reach main steps.
    markMainSteps(base::formatText("triggered_%d", stepId));
    launchMainSteps();
}

void GuideEventTask::event_main_teamlev(int oldLev, int newLev) {
    // Every level from the old to the new one is marked, both included: 4 to 6 gives "teamlev_4",
    // "teamlev_5" and "teamlev_6". A jump over several levels thus loses no step, and a lower new
    // level does nothing.
    for (int lev = oldLev; lev <= newLev; ++lev) {
        const std::string key = base::formatText("teamlev_%d", lev);
        framework::cclog(" event_main_teamlev !!! %s", key);
        markMainSteps(key);
        // Launching inside the loop starts the steps of a lower level before those of a higher
        // one, so the last launched stays current.
        launchMainSteps();
    }
}

void GuideEventTask::event_task_finish(int questId) {
    markMainSteps(base::formatText("task_finish_%d", questId));
    launchMainSteps();
}

void GuideEventTask::event_main_get(const std::string& name) {
    // The name completes the key: "guard", as onMain passes it, gives "get_new_guard".
    markMainSteps(base::formatText("get_new_%s", name));
    launchMainSteps();
}

void GuideEventTask::event_main_into(const std::string& name) {
    markMainSteps(base::formatText("begin_%s", name));
    launchMainSteps();
}

void GuideEventTask::event_main_open(const std::string& name) {
    markMainSteps(base::formatText("open_%s", name));
    launchMainSteps();
}

void GuideEventTask::event_main_pass() {
    const auto& battles = BattleManager::getInstance();
    const auto& start = battles.getStartData();
    if (!start) return;
    const auto& result = battles.getBattleResultData();
    // A battle with a result counts only as a victory. Without one, just the prologue at
    // difficulty 1 counts as won, giving "pass_dungeon_50000_1"; any other battle without a result
    // marks nothing.
    const bool won = result ? result->resultType == BattleResultType::VICTORY
                            : start->id == GuideDataProxy::kPrologueId && start->subId == 1;
    if (!won) return;
    const std::string key = base::formatText("pass_dungeon_%d_%d", start->id, start->subId);
    framework::cclog(" event_main_pass !! %s", key);
    markMainSteps(key);
    launchMainSteps();
}

// --- marking and launching ----------------------------------------------------------------------------------

void GuideEventTask::markStories(const std::string& key) {
    markIn(GuideDataProxy::getInstance().voStoryEventList, key);
}

void GuideEventTask::markTutorials(const std::string& key) {
    markIn(GuideDataProxy::getInstance().voDungeonTutorialEventList, key);
}

// State conditions are worked out again after every event, so a step that needs both an event and,
// say, an empty bag is judged by the bag as it is now.
void GuideEventTask::markMainSteps(const std::string& key) {
    markIn(GuideDataProxy::getInstance().voMainTutorialEventList, key);
    evaluateStateConditions();
}

void GuideEventTask::evaluateStateConditions() {
    // The if asks whether there is an answer, not whether it is true. A false answer writes 0, so
    // a state condition can lapse again, unlike one met by an event.
    for (auto& [id, step] : GuideDataProxy::getInstance().voMainTutorialEventList)
        for (auto& cond : step.condTbl)
            if (const auto holds = stateHolds(cond)) cond.isDone = *holds ? 1 : 0;
}

void GuideEventTask::launchStories() {
    auto& guide = GuideDataProxy::getInstance();
    // Ids are gathered before anything is dispatched, because a listener may change the stories
    // while the list is being walked.
    std::vector<int> ready;
    // hasExecute is only read here. Until something sets it, a ready story is announced again by
    // each further call.
    for (const auto& [id, step] : guide.voStoryEventList)
        if (step.hasExecute == 0 && step.isCanLaunch()) ready.push_back(id);
    // The layer is made only when something is ready, and before the first dispatch, so that it
    // hears all of them.
    if (!ready.empty() && guide.steps().makeBattleGuideLayer) guide.steps().makeBattleGuideLayer();
    for (int id : ready)
        Notifier::getInstance().dispatchCmd(GuideEvent::ShowDungeon, id);
}

// Works as launchStories does, on the tutorials' own list and event, and uses the same layer.
void GuideEventTask::launchTutorials() {
    auto& guide = GuideDataProxy::getInstance();
    std::vector<int> ready;
    for (const auto& [id, step] : guide.voDungeonTutorialEventList)
        if (step.hasExecute == 0 && step.isCanLaunch()) ready.push_back(id);
    if (!ready.empty() && guide.steps().makeBattleGuideLayer) guide.steps().makeBattleGuideLayer();
    for (int id : ready)
        Notifier::getInstance().dispatchCmd(GuideEvent::DungeonTutorial, id);
}

void GuideEventTask::launchMainSteps() {
    auto& guide = GuideDataProxy::getInstance();
    // The pointers lead to the live records, so a step finished by force during one turn is seen
    // as launched in a later turn.
    for (auto* step : guide.getMainTutorialVoArr()) {
        if (step->hasDispatchEvent != 0 || !step->isCanLaunch()) continue;
        // Set before any callback runs, so that a nested launch cannot start the same step again.
        // Unlike stories, main steps go by hasDispatchEvent rather than hasExecute.
        step->hasDispatchEvent = 1;
        const int id = step->id;
        // Has to come before the current id changes below, since it ends the group of the step
        // that is current at that moment.
        if (step->groupType == 1 && guide.steps().forceFinishEvent) guide.steps().forceFinishEvent();
        framework::cclog("Initiate Course! %d", id);
        // Several steps may launch in one pass. If 10301 and 10303 are both ready, 10303 ends up
        // current, yet both are announced, each under its own timer name.
        guide.nowMainTutroialEventId = id;
        // Next frame, and only once every queued window has closed; the announcement names this step whatever
        // has become current meanwhile.
        framework::TimerManager::getInstance().addFrame(
            1, {*this, base::formatText("launch_%d", id), [this, id] { announceAfterQueuedWindows(id); }});
    }
}

// Shared by launched and forced steps. With nothing queued the parts go out within this call;
// otherwise they wait for the last queued window to close.
void GuideEventTask::announceAfterQueuedWindows(int stepId) {
    if (framework::WindowCtrl::getInstance().getWaitWinNum() <= 0) {
        announceParts(stepId);
        return;
    }
    // The step id is part of the listener's name, so two steps waiting at the same time are kept
    // apart.
    Notifier::getInstance().regist(
        CmdName::LastWaitWinClosed,
        Notifier::MayLeave<void>{*this, base::formatText("queued_%d", stepId), [this, stepId] {
                                     announceParts(stepId);
                                     return true;
                                 }});
}

void GuideEventTask::announceParts(int stepId) {
    // Looked up again by id, as frames may have passed since the launch. If the group was finished
    // meanwhile, animTbl is empty and nothing is announced.
    const auto* step = GuideDataProxy::getInstance().getMainTutorialVoById(stepId);
    if (!step) return;
    // The targets are copied because a listener may draw or finish the step and so change animTbl
    // during the dispatches. Two parts with the same target are announced twice.
    std::vector<std::string> targets;
    for (const auto& part : step->animTbl)
        targets.push_back(part.target);
    for (const auto& target : targets)
        Notifier::getInstance().dispatchCmd(GuideEvent::ShowStepAnim, GuideStepAnimMsg{stepId, target});
}

// --- start-up and the console -------------------------------------------------------------------------------

void GuideEventTask::initCheckDispMainTutorial() {
    // Only the present level is marked: a team at level 8 gets "teamlev_8" and not the levels
    // below. The server's finished steps must have been applied before, or completed steps whose
    // conditions hold would launch again.
    markMainSteps(base::formatText("teamlev_%d", CharacterDataProxy::getInstance().getTeamLev()));
    // The outer key is the difficulty and the inner one the stage, whereas the text has the stage
    // first. Stages with no record or with score 0 count as not passed.
    for (const auto& [diff, stages] : DungeonManager::getInstance().getDungeonDataDic())
        for (const auto& [stageId, stage] : stages)
            if (stage != nullptr && stage->_score != 0)
                markMainSteps(base::formatText("pass_dungeon_%d_%d", stageId, diff));
    // One launch after all the marks, so that a step needing a level and a passed stage finds
    // both.
    launchMainSteps();
}

// Starts a step whatever its conditions or hasDispatchEvent say. The tables are loaded first so
// that the step can be found; an unknown id leaves the current step as it was.
void GuideEventTask::forceExecuteMainTurtuial(int stepId) {
    GuideLocalReader::getInstance().loadInProxy();
    framework::cclog("debug Initiate Course! %d", stepId);
    auto& guide = GuideDataProxy::getInstance();
    if (!guide.getMainTutorialVoById(stepId)) return;
    guide.nowMainTutroialEventId = stepId;
    // At once, but, as for a launched step, not while queued windows are still to open over the town.
    announceAfterQueuedWindows(stepId);
}

}  // namespace model
