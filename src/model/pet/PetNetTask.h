#pragma once
// The team sprite's four requests (activate, feed, evolve, rename) and their replies, which the server decides
// and the client applies: the sprite record, the assets and the bag change as the reply states, and the sprite
// windows hear of it through the PetEvent events.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace model {

class PetNetTask : public base::Singleton<PetNetTask>, public base::Owner, public framework::IManager {
public:
    void requestPetActivate();
    // autoType: PetLevupType; itemId: the feeding item of the next level's row.
    void requestPetLevup(int autoType, int itemId);
    // upgradeType: PetUpgradeType; itemId (the next star's item) is only logged.
    void requestPetUpgrade(int upgradeType, int itemId);
    void requestPetEditName(const std::string& name);

    void handlePetActivate(const std::string& bytes);
    void handlePetLevup(const std::string& bytes);
    void handlePetUpgrade(const std::string& bytes);
    void handlePetEditName(const std::string& bytes);

private:
    friend base::Singleton<PetNetTask>;
    PetNetTask();
};

}  // namespace model
