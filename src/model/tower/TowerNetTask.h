#pragma once
// The tower's requests and replies: the state of the climb, a floor's door (its cooldown and clearers, then the
// preparation window), a reset to a new climb, and a floor chest. It also applies the end of a tower battle, a VIP
// level change and, through the model, the daily reset. Making it registers its four reply handlers and its VIP
// listener for the run.
//
//   model::TowerNetTask::getInstance().requestPerpareTower(3);   // the preparation window opens on the reply

#include <optional>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class climbing_box_reward_rsp;
class climbing_door_click_rsp;
class climbing_icon_click_rsp;
class climbing_resetting_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace model {

struct VipChange;

class TowerNetTask : public base::Singleton<TowerNetTask>, public base::Owner, public framework::IManager {
public:
    void requestTowerInfo();
    // The floor's door. A second tap while a door reply is on its way is not taken: the reply names no floor.
    void requestPerpareTower(int floor);
    void requestResetTower(int difficulty);
    void requestTowerGetBox(int chestId, int battleId, int difficulty);
    // The end of any battle: a fought tower battle of the current floor advances the climb.
    void towerHandleBattleEnd();
    static void showAlert(const std::string& text);

    [[nodiscard]] bool isDoorPending() const { return _doorFloor.has_value(); }

private:
    friend base::Singleton<TowerNetTask>;
    TowerNetTask();

    // The replies, each bound to its command for the run when the task is made.
    void handleTowerInfo(const pb::climbing_icon_click_rsp& reply);
    void handlePerpareTower(const pb::climbing_door_click_rsp& reply, framework::AttachedChanges& changes);
    void handleResetTower(const pb::climbing_resetting_rsp& reply);
    void handleTowerGetBox(const pb::climbing_box_reward_rsp& reply, framework::AttachedChanges& changes);

    void onVipChange(const VipChange& change);

    std::optional<int> _doorFloor;
};

}  // namespace model
