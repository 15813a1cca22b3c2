#pragma once
// The holiday requests: the player's progress in every festival, and the six claims of an entry's reward. Their
// replies go to the holiday model, the bag and the balances; the progress reply opens the holiday window, and the
// claim replies refresh an open one through the festival's events. Made on first use; its reply handlers stay
// registered for the run.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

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

    void handleFestivalInfos(const std::string& bytes);
    void handleFestivalFirstCharge(const std::string& bytes);
    void handleFestivalExchange(const std::string& bytes);
    void handleFestivalTotalCharge(const std::string& bytes);
    void handleFestivalEnchantReward(const std::string& bytes);
    void handleRecostReward(const std::string& bytes);
    void handleCircRechargeReward(const std::string& bytes);

    // Forgets the remembered values, as a net task made anew; the reply handlers stay registered for the run.
    void destoryInstance();
    [[nodiscard]] int rememberedFestival() const { return _festivalId; }

private:
    friend base::Singleton<FestivalNetTask>;
    FestivalNetTask();

    // The remembered values: the festival of the last progress request and the row of each kind's last claim.
    int _festivalId = 0;
    int _firstChargeRow = 0;
    int _totalChargeRow = 0;
    int _enchantRow = 0;
    int _exchangeRow = 0;
    int _circRechargeRow = 0;
};

}  // namespace model
