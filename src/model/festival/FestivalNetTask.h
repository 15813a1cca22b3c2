#pragma once
// The holiday requests: the player's progress in every festival, and the six claims of an entry's reward. Their
// replies go to the holiday model, the bag and the balances; the progress reply opens the holiday window, and the
// claim replies refresh an open one through the festival's events. Made on first use; its reply handlers stay
// registered for the run.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace framework {
class AttachedChanges;
}

namespace pb {
class activitie_holiday_charge_rsp;
class activitie_holiday_enchant_rsp;
class activitie_holiday_entrance_rsp;
class activitie_holiday_exchange_rsp;
class activitie_holiday_for_charge_reward_rsp;
class activitie_holiday_loss_gold_reward_rsp;
class activitie_holiday_total_charge_rsp;
}  // namespace pb

namespace model {

class FestivalNetTask : public base::Singleton<FestivalNetTask>, public base::Owner, public framework::IManager {
public:
    // The progress of every festival; its reply opens the window on this festival.
    void requestFestivalInfos(int festivalId);
    void requestFirstCharge(int festivalId, int kindId, int rowId);
    void requestTotalChargeReward(int festivalId, int kindId, int target, int rowId);
    void requestEnchantReward(int festivalId, int kindId, int enchantLevel, int rowId);
    // The server picks the row: the request names only the entry.
    void requestExchangeReward(int festivalId, int kindId, int rowId);
    // The reply's target names the row.
    void requestRecostReward(int festivalId, int kindId, int target);
    void requestCircRecharge(int festivalId, int kindId, int rowId);

    // Forgets the remembered values, as a net task made anew; the reply handlers stay registered for the run.
    void destoryInstance();
    [[nodiscard]] int rememberedFestival() const { return _festivalId; }

private:
    friend base::Singleton<FestivalNetTask>;
    FestivalNetTask();

    // The replies, each bound to its command when the net task is made.
    void handleFestivalInfos(const pb::activitie_holiday_entrance_rsp& reply, framework::AttachedChanges& changes);
    void handleFestivalFirstCharge(const pb::activitie_holiday_charge_rsp& reply);
    void handleFestivalExchange(const pb::activitie_holiday_exchange_rsp& reply, framework::AttachedChanges& changes);
    void handleFestivalTotalCharge(const pb::activitie_holiday_total_charge_rsp& reply);
    void handleFestivalEnchantReward(const pb::activitie_holiday_enchant_rsp& reply);
    void handleRecostReward(const pb::activitie_holiday_loss_gold_reward_rsp& reply,
                            framework::AttachedChanges& changes);
    void handleCircRechargeReward(const pb::activitie_holiday_for_charge_reward_rsp& reply);

    // The remembered values: the festival of the last progress request and the row of each kind's last claim.
    int _festivalId = 0;
    int _firstChargeRow = 0;
    int _totalChargeRow = 0;
    int _enchantRow = 0;
    int _exchangeRow = 0;
    int _circRechargeRow = 0;
};

}  // namespace model
