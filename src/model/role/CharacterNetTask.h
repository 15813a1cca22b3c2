#pragma once
// The player's own role requests and their replies: buying energy and gold with diamonds, choosing sex and name,
// changing the avatar, recording a feature unlock, and claiming the timed free energy. Its replies change the
// role record and the purchase state, whichever window sent the request. Making it binds its nine reply
// handlers for the run.

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class buy_coin_info_rsp;
class buy_physical_info_rsp;
class coin_add_base_rsp;
class coin_add_rsp;
class limit_physical_reward_rsp;
class physical_add_rsp;
class physical_time_rsp;
class role_activate_rsp;
class role_change_sexname_rsp;
}  // namespace pb

namespace model {

class CharacterNetTask : public base::Singleton<CharacterNetTask>, public base::Owner, public framework::IManager {
public:
    // What the timed free-energy claim's reply tells the quests, which the quests' registration sets: the server
    // time of a paid claim, right after its assets; and, last, whether the claim was paid or refused.
    struct LimitPhysicalSteps {
        base::Callback<void(std::int64_t time)> paidAt;
        base::Callback<void(bool success)> answered;
    };
    void setLimitPhysicalSteps(LimitPhysicalSteps steps) { _limitPhysicalSteps = std::move(steps); }

    void requestCheckBuyPhysical();
    void requestBuyPhysical();
    void requestCheckBuyCoin();
    void requestBuyCoin();
    void requestMultBuyCoin(int count);
    void requestCreateGender(int sex);
    void requestCreateName(const std::string& name);
    void sendChangeHeadReq(int faceId);
    void requestRoleActivate(int id);
    void reqGetLimitPhysical();
    // Held ready, no caller: its reply is only logged.
    void requestPhysicalStatus();
    // From the role snapshot: today's energy purchases and the regeneration clock's last step.
    void setPhyStatus(int purchases, std::int64_t lastTime);

    static void showAlert(const std::string& text);
    static void showAlertBuyCoin(const std::string& text);

    void handleCheckBuyPhysical(const pb::buy_physical_info_rsp& reply);
    void handleBuyPhysical(const pb::physical_add_rsp& reply);
    void handleCheckBuyCoin(const pb::buy_coin_info_rsp& reply);
    void handleBuyCoin(const pb::coin_add_rsp& reply);
    void handleMultBuyCoin(const pb::coin_add_base_rsp& reply);
    void handlePhysicalStatus(const pb::physical_time_rsp& reply);
    void handleChangeNameOrGender(const pb::role_change_sexname_rsp& reply);
    void handleRoleActivate(const pb::role_activate_rsp& reply);
    void onGetLimitPhysicalRsp(const pb::limit_physical_reward_rsp& reply);

private:
    friend base::Singleton<CharacterNetTask>;
    CharacterNetTask();
    LimitPhysicalSteps _limitPhysicalSteps;

    // Face changes sent and not answered yet: a refusal that names no kind is theirs.
    int _faceChangesAsked = 0;
};

}  // namespace model
