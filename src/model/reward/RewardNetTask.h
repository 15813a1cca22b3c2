#pragma once
// The reward centre's requests that the HUD sends: the centre's state, whose reply opens the reward centre.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace model {

class RewardNetTask : public base::Singleton<RewardNetTask>, public base::Owner, public framework::IManager {
public:
    // Sends activitie_entrance_req; the reply keeps the flipped cards and the zone's open day and opens the
    // reward centre.
    void requestActivityRewardInfo();

private:
    friend base::Singleton<RewardNetTask>;
    RewardNetTask();

    void handleActivityRewardInfo(const std::string& bytes);
};

}  // namespace model
