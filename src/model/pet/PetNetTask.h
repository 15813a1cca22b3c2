#pragma once
// The team sprite's four requests (activate, feed, evolve, rename) and their replies, which the server decides
// and the client applies: the sprite record, the assets and the bag change as the reply states, and the sprite
// windows hear of it through the PetEvent events.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class team_sprite_active_rsp;
class team_sprite_levup_rsp;
class team_sprite_rename_rsp;
class team_sprite_upgrade_rsp;
}  // namespace pb

namespace model {

class PetNetTask : public base::Singleton<PetNetTask>, public base::Owner, public framework::IManager {
public:
    void requestPetActivate();
    // autoType: PetLevupType; itemId: the feeding item of the next level's row.
    void requestPetLevup(int autoType, int itemId);
    // upgradeType: PetUpgradeType; itemId (the next star's item) is only logged.
    void requestPetUpgrade(int upgradeType, int itemId);
    void requestPetEditName(const std::string& name);

private:
    friend base::Singleton<PetNetTask>;
    PetNetTask();

    // The replies, each bound to its command for the run when the task is made.
    void handlePetActivate(const pb::team_sprite_active_rsp& reply);
    void handlePetLevup(const pb::team_sprite_levup_rsp& reply);
    void handlePetUpgrade(const pb::team_sprite_upgrade_rsp& reply);
    void handlePetEditName(const pb::team_sprite_rename_rsp& reply);
};

}  // namespace model
