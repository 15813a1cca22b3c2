#pragma once
// The VIP window's requests: the player's VIP level and experience with the gifts already claimed, and the claim
// of one level's gift. The town's start makes it at every login; making it binds both replies for the run.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class get_vip_entrance_rsp;
class get_vip_package_id_rsp;
}  // namespace pb

namespace model {

class VipNetTask : public base::Singleton<VipNetTask>, public base::Owner, public framework::IManager {
public:
    void requestVipInfo();
    void requestVipGift(int giftId);

    void handleVipInfo(const pb::get_vip_entrance_rsp& reply);
    void handleVipGift(const pb::get_vip_package_id_rsp& reply);

private:
    friend base::Singleton<VipNetTask>;
    VipNetTask();
};

}  // namespace model
