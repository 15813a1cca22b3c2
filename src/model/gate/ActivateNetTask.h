#pragma once
// The unlock engine: progress arrives as condition keys (a team level reached, a stage passed); every condition
// of the unlock table with that key is marked, and each feature whose conditions are all marked unlocks: its
// window shows, the server records it a moment later and its "new" badge is raised. It also tells the HUD when to
// show and hide the preview of a coming feature.
//
//   framework::Notifier::getInstance().dispatchCmd(ActivateEvent::Activate,
//                                                  std::vector<int>{ActivateCondType::TeamLevelUp, 9, 12});

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"

namespace model {

class ActivateEventTask : public base::Singleton<ActivateEventTask>, public base::Owner {
public:
    // The start-up pass that the town runs right after raising InitActivate: previews, then the stages passed.
    void initPerpareItem();

    void event_team_levelup(const std::vector<int>& list);
    void event_hero_levelup(const std::vector<int>& list);
    void event_task_finish(const std::vector<int>& list);
    void event_dungeon_pass(const std::vector<int>& list);
    // A won puzzle stage: the conditions named "secretpass_<stage>_<difficulty>".
    void event_secret_pass(int stageId, int diff);
    // A won battle (not a replay) marks its stage as passed.
    void activateHandleBattleEnd();

    // Marks every condition (and preview condition) carrying the key, then runs the unlock pass.
    void markKey(const std::string& key);

private:
    friend base::Singleton<ActivateEventTask>;
    ActivateEventTask();

    void onInitActivate();
    void onActivate(const std::vector<int>& list);
    void unlockPass();
};

}  // namespace model
