#pragma once
// The puzzle dungeon's requests and replies: the entry (its reply opens the main window), the stand position,
// a hint, a step and a chest, and the update after a won puzzle battle. Making it registers the five reply
// handlers for the run. What the replies ask of the map (a cell redrawn, the avatar placed and the map scrolled
// to it) goes through hooks that the feature's registration sets.
//
//   model::SecretNetTask::getInstance().requestSecretRun(1003, 1, model::SecretDirection::Right);

#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class dungeon_puzzle_gain_prompt_rsp;
class dungeon_puzzle_rsp;
class puzzle_change_direction_rsp;
class puzzle_dungeon_box_reward_rsp;
class puzzle_dungeon_mobile_lists_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace model {

class SecretNetTask : public base::Singleton<SecretNetTask>, public base::Owner, public framework::IManager {
public:
    struct MapHooks {
        base::Callback<void(int id, int diff)> updateGrid;
        base::Callback<void()> forcePosition;
        base::Callback<void()> forceRole;
        base::Callback<void()> showRules;
    };
    void setMapHooks(MapHooks hooks) { _hooks = std::move(hooks); }

    void requestSecretInfo();
    void requestSecretMarkPos(int id, int diff);
    void requestSecretUnlock(int id, int diff, int prompt);
    void requestSecretRun(int id, int diff, int direction);
    void requestGetBox(int id, int diff);
    // After a puzzle battle of the stage: a win marks it done and puts the avatar on it.
    void handleUpdateBySvr(int stageId, int diff);

private:
    friend base::Singleton<SecretNetTask>;
    SecretNetTask();

    // The replies, each bound to its command for the run when the task is made.
    void handleSecretInfo(const pb::dungeon_puzzle_rsp& reply, framework::AttachedChanges& changes);
    void handleSecretMarkPos(const pb::puzzle_dungeon_mobile_lists_rsp& reply);
    void handleSecretUnlock(const pb::dungeon_puzzle_gain_prompt_rsp& reply);
    void handleSecretRun(const pb::puzzle_change_direction_rsp& reply);
    void handleSecretGetBox(const pb::puzzle_dungeon_box_reward_rsp& reply);

    int _direction = 0;
    MapHooks _hooks;
};

}  // namespace model
