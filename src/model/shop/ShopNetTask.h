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

namespace framework {
class AttachedChanges;
}

namespace pb {
class mysticism_info;
class shop_buy_rsp;
class shop_mysticism_refresh_rsp;
class shop_mysticism_rsp;
class shop_panic_item_rsp;
class shop_store_entrance_rsp;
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

    void onVipUpdate(const VipChange& change);

    // Shared by the replies: the Black Market's listings, and the sold-out marks of the four sheets' goods.
    static void applyMystery(const pb::mysticism_info& record);
    template <class Limits>
    static void markSellOut(int type, const Limits& limits);

private:
    friend base::Singleton<ShopNetTask>;
    ShopNetTask();
    static void updateAllGoods();

    // The replies, each bound to its command for the run when the task is made.
    void handleBuyItem(const pb::shop_buy_rsp& reply);
    void handleOpenQuotaItem(const pb::shop_panic_item_rsp& reply, framework::AttachedChanges& changes);
    void handleMysteryShopInfo(const pb::shop_mysticism_rsp& reply);
    void handleRefreshMysteryShop(const pb::shop_mysticism_refresh_rsp& reply);
    void handleCommShopInfo(const pb::shop_store_entrance_rsp& reply);
};

}  // namespace model
