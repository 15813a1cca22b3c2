#pragma once
// The player's own role requests and their replies: buying energy and gold with diamonds, choosing sex and name,
// changing the avatar, recording a feature unlock, and claiming the timed free energy. Its replies change the
// role record and the purchase state, whichever window sent the request. Making it binds its nine reply
// handlers for the run.

#include <cstdint>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace model {

class CharacterNetTask : public base::Singleton<CharacterNetTask>, public base::Owner, public framework::IManager {
public:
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

    void handleCheckBuyPhysical(const std::string& bytes);
    void handleBuyPhysical(const std::string& bytes);
    void handleCheckBuyCoin(const std::string& bytes);
    void handleBuyCoin(const std::string& bytes);
    void handleMultBuyCoin(const std::string& bytes);
    void handlePhysicalStatus(const std::string& bytes);
    void handleChangeNameOrGender(const std::string& bytes);
    void handleRoleActivate(const std::string& bytes);
    void onGetLimitPhysicalRsp(const std::string& bytes);

private:
    friend base::Singleton<CharacterNetTask>;
    CharacterNetTask();

    // Face changes sent and not answered yet: a refusal that names no kind is theirs.
    int _faceChangesAsked = 0;
};

}  // namespace model
