#pragma once
// The guide's condition engine. It turns what happens in the game into condition keys ("into_dungeon_50000_1",
// "teamlev_4", "triggered_10101"), marks the conditions of the guide's steps that carry them and launches every
// step whose conditions all hold: stories and battle tutorials inside a battle (GuideEvent::ShowDungeon,
// GuideEvent::DungeonTutorial), main steps in the town (one GuideEvent::ShowStepAnim per part). It keeps no state
// of its own: every flag lives in the guide's model.
//
//   model::GuideEventTask::getInstance();                                       // listens from now on
//   notifier.dispatchCmd(GuideEvent::Main, std::vector<int>{GuideCondType::Team, 3, 5});   // teamlev_3 .. 5
//   model::GuideEventTask::getInstance().forceExecuteMainTurtuial(10101);       // the console's guide command
//
// It also hands the opening battle over to the campaign, uncovers the town after a battle, a refused battle start
// or a broken connection, keeps the speed-tip counter and draws the parts of a main step that the guide itself
// owns ("mainguide", "freashman_layer", "main_scene").

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/GuideKeys.h"

namespace model {

struct GuideEventVo;

class GuideEventTask : public base::Singleton<GuideEventTask>, public base::Owner {
public:
    static constexpr int kFirstStageId = 10000;
    static constexpr int kFirstStageDiff = 1;
    static constexpr int kHandOverMs = 2500;
    static constexpr int kSpeedTipMax = 10;

    // The start-up pass over main steps: the current team level and every passed stage, then one launch pass.
    void initCheckDispMainTutorial();
    // Makes the main step current and announces each of its parts (GuideEvent::ShowStepAnim) whatever its
    // conditions: at once, or once the queued windows have closed; it stays launchable as it was. A step the guide
    // does not have announces nothing.
    void forceExecuteMainTurtuial(int stepId);

    // The handlers, one for each kind of event; the listeners of GuideEvent::Dungeon and Main call them.
    void event_dungeon_into();
    void event_dungeon_begin();
    void event_dungeon_pass(int stageId, int diff);
    void event_dungeon_round(int wave, int round);
    void event_dungeon_trigger(int stepId);
    void event_dungeon_kill(int number);
    void event_dungeon_find(int number);
    void event_dungeon_move(int x, int y, int width, int height);
    // Kinds that carry a text: nothing in the game raises them, and the event's list of numbers cannot carry
    // one, so they are reached by a call.
    void event_dungeon_task(const std::string& text, int number);
    void event_dungeon_hp(const std::string& text, int first, int second);
    void event_dungeon_fight(const std::string& text, int number);
    void event_dungeon_skill(const std::string& text, int number);
    void event_main_trigger(int stepId);
    void event_main_teamlev(int oldLev, int newLev);
    void event_task_finish(int questId);
    void event_main_get(const std::string& name);
    void event_main_into(const std::string& name);
    void event_main_open(const std::string& name);
    // The battle's end: a won battle marks its pass key on the main steps.
    void event_main_pass();

    // Marking by key, for each kind of step.
    void markStories(const std::string& key);
    void markTutorials(const std::string& key);
    void markMainSteps(const std::string& key);
    // Announces every story, or battle tutorial, not yet shown whose conditions all hold.
    void launchStories();
    void launchTutorials();
    // One launch pass over the main steps in ascending id.
    void launchMainSteps();

private:
    friend base::Singleton<GuideEventTask>;
    GuideEventTask();

    void onDungeon(const std::vector<int>& payload);
    void onMain(const std::vector<int>& payload);
    void onInit();
    void onShowStepAnim(const GuideStepAnimMsg& msg);
    void onBattleStart();
    void onBattleEnd();
    void onBattleStartRefused();
    void onServerError(const std::string& text);
    void onPrologueHandOver();
    // Every window closed, the first campaign stage made current and the campaign map opened.
    void handOverToTheCampaign();
    // The state conditions of the main steps ("nopass", "eqm", "has", "no", "noget"), judged again.
    void evaluateStateConditions();
    // Announces each part of a main step; the targets are taken first, since drawing a part may change the step.
    void announceParts(int stepId);
    // Announces them now, or when the last queued window has closed (CmdName::LastWaitWinClosed).
    void announceAfterQueuedWindows(int stepId);
};

}  // namespace model
