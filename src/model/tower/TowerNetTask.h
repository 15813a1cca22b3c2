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

    void handleTowerInfo(const std::string& bytes);
    void handlePerpareTower(const std::string& bytes);
    void handleResetTower(const std::string& bytes);
    void handleTowerGetBox(const std::string& bytes);

private:
    friend base::Singleton<TowerNetTask>;
    TowerNetTask();

    void onVipChange(const VipChange& change);

    std::optional<int> _doorFloor;
};

}  // namespace model
