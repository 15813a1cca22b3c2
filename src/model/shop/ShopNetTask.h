#pragma once
// The shop's requests and replies: the general shop's limited offers, an exchange shop's purchase counts, the
// Black Market's listings and its refresh, and a purchase. The replies change the shop model, the bag and the
// balances, and tell the shop windows through ShopEvent. Making it binds its five reply handlers and its VIP
// listener for the run; the first shop request makes it.

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class mysticism_info;
class shop_store_limit;
}  // namespace pb

namespace model {

struct VipChange;

class ShopNetTask : public base::Singleton<ShopNetTask>, public base::Owner, public framework::IManager {
public:
    // What the task asks of the shop's windows: showing every cached cell of the open area again.
    struct Steps {
        base::Callback<void()> updateAllGoods;
    };
    static void setSteps(Steps steps);

    void requestOpenQuota();
    void requestCommShopInfo(int type);
    void requestMysteryShopInfo();
    void requestRefreshMysteryShop(int baseId);
    void requestBuyItem(int id, int quantity, int column = 0);

    void handleBuyItem(const std::string& bytes);
    void handleOpenQuotaItem(const std::string& bytes);
    void handleMysteryShopInfo(const std::string& bytes);
    void handleRefreshMysteryShop(const std::string& bytes);
    void handleCommShopInfo(const std::string& bytes);
    void onVipUpdate(const VipChange& change);

    // Shared by the replies: the Black Market's listings, and the sold-out marks of the four sheets' goods.
    static void applyMystery(const pb::mysticism_info& record);
    template <class Limits>
    static void markSellOut(int type, const Limits& limits);

private:
    friend base::Singleton<ShopNetTask>;
    ShopNetTask();
    static void updateAllGoods();
};

}  // namespace model
