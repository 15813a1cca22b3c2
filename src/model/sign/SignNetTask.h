#pragma once
// The monthly sign-in's two requests: the month's list and a day's claim, with their replies. Made by the first
// showing of the sign-in; its handlers and its VIP listener stay for the run.

#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class signin_click_rsp;
class signin_reward_rsp;
}  // namespace pb

namespace model {

struct VipChange;

class SignNetTask : public base::Singleton<SignNetTask>, public base::Owner, public framework::IManager {
public:
    // What the sign-in's windows ask of the list reply: dropping the grid's cached cells.
    struct Steps {
        base::Callback<void()> cleanDic;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    void requestSignItems();
    // Claims the day whose reward is that item; status is the day's state when its claim window opened, so that
    // a VIP claim (GET_BASE) does not count a new day.
    void requestGetReward(int id, int status);

    void handleSignItems(const pb::signin_click_rsp& reply);
    void handleSignGetReward(const pb::signin_reward_rsp& reply);

private:
    friend base::Singleton<SignNetTask>;
    SignNetTask();

    void onVipUpdate(const VipChange& change);

    Steps _steps;
    int _claimStatus = 0;
};

}  // namespace model
