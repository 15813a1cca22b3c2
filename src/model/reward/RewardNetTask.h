#pragma once
// Every request of the reward centre and the first-charge reward, and the application of each reply to the
// reward model, the bag, the balances, the heroes and the HUD's marks. Made when the town starts; its reply
// handlers and its level-up listener stay registered for the run.

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class activitie_buy_fund_rsp;
class activitie_charge_rsp;
class activitie_entrance_rsp;
class activitie_luckdraw_rsp;
class activitie_pick_activate_code_rsp;
class activitie_receive_fund_rsp;
class activitie_reward_rsp;
}  // namespace pb

namespace model {

// A card to turn: its id and the login days its group needs.
struct LotteryPick {
    int idx = 0;
    int day = 0;
};

class RewardNetTask : public base::Singleton<RewardNetTask>, public base::Owner, public framework::IManager {
public:
    // The reward centre's state; only its reply opens the centre.
    void requestActivityRewardInfo();
    void requestGetRegistReward();
    void requestGetLoginReward(int day);
    void requestGetLevupReward(int level);
    void requestGetLotteryReward();
    // Turns the given cards with one request.
    void requestGetLotteryNum(const std::vector<LotteryPick>& cards);
    // The code exactly as typed: whether it is good is the server's to say.
    void requestGetCodeReward(const std::string& code);
    void requestBuyFund();
    void requestGetFund(int level);
    void requestGetFirstCharge();

    // The cards of the last flip request, in request order.
    [[nodiscard]] const std::vector<int>& pendingFlips() const { return _pendingFlips; }

private:
    friend base::Singleton<RewardNetTask>;
    RewardNetTask();

    // The replies, each bound to its command when the net task is made.
    void handleActivityRewardInfo(const pb::activitie_entrance_rsp& reply);
    void handleActivityGetRward(const pb::activitie_reward_rsp& reply);
    void handleGetLotteryNum(const pb::activitie_luckdraw_rsp& reply);
    void handleGetCodeReward(const pb::activitie_pick_activate_code_rsp& reply);
    void handleRewardBuyFund(const pb::activitie_buy_fund_rsp& reply);
    void handleGetFundReward(const pb::activitie_receive_fund_rsp& reply);
    void handleGetFirstCharge(const pb::activitie_charge_rsp& reply);

    void onLevupTeam();

    std::vector<int> _pendingFlips;
};

}  // namespace model
