/*
 * Sends the shop's requests and applies the replies to the shop model, the bag and the balances.
 * Server entries carry little more than ids and counts, so names, prices and limits come from the
 * configured rows in ShopDataProxy; an entry without such a row is logged and skipped. Handlers
 * change the model first and then raise a ShopEvent or run the updateAllGoods step, since the
 * windows draw from what the model holds at that moment. A VIP change adjusts the remaining Black
 * Market refreshes without a request.
 */
#include "model/shop/ShopNetTask.h"

#include <algorithm>
#include <cstdlib>

#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/shop.pb.h"

namespace model {

namespace {

// Held outside the singleton, so setSteps can be called before the task exists without making it
// and binding its handlers.
ShopNetTask::Steps& shopSteps() {
    static ShopNetTask::Steps steps;
    return steps;
}

void raiseShop(const framework::Event<>& event) {
    framework::Notifier::getInstance().dispatchCmd(event);
}

int mysteryAllowance() {
    return VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::MysteryShop);
}

// A reply's offer entries become the live offers of their kind.
template <class Entries>
void makeLiveOffers(int quotaType, const Entries& entries) {
    auto& shop = ShopDataProxy::getInstance();
    // An entry that matches no configured offer is logged, and the loop goes on with the others.
    for (const auto& entry : entries)
        if (!shop.makeLiveOffer(quotaType, static_cast<int>(entry.id()), static_cast<int>(entry.total_num())))
            ShopNetTask::getInstance().log("offer %d has no row of its own", static_cast<int>(entry.id()));
}

}  // namespace

void ShopNetTask::setSteps(Steps steps) {
    shopSteps() = std::move(steps);
}

void ShopNetTask::updateAllGoods() {
    shopSteps().updateAllGoods();
}

ShopNetTask::ShopNetTask() : IManager("Shop debug") {
    using framework::Ext;
    using framework::Refusal;
    // A refusal shows its code's text as a toast and changes nothing, an open buy dialog staying open. The
    // attached changes come after each reply's steps, but for the limited offers', which tells of its goods once
    // they are applied. The Black Market's reply marks its listings fetched only once they are applied, since they may
    // hold the merchant's notice, which marks them stale: a second binding, heard after the first, does that.
    framework::bindReply(this, &ShopNetTask::handleBuyItem, Ext::after, Refusal::toast);
    framework::bindReply(this, &ShopNetTask::handleOpenQuotaItem, Ext::midway, Refusal::toast);
    framework::bindReply(this, &ShopNetTask::handleMysteryShopInfo, Ext::after, Refusal::toast);
    // Refusals are quiet and the attached changes left alone here, because the binding above
    // already handles both for the same reply.
    framework::bindReply<pb::shop_mysticism_rsp>(
        *this, "fetched", [](const pb::shop_mysticism_rsp&) { ShopDataProxy::getInstance().isCanFreshMystery = 0; },
        Ext::none, Refusal::quiet);
    framework::bindReply(this, &ShopNetTask::handleRefreshMysteryShop, Ext::after, Refusal::toast);
    framework::bindReply(this, &ShopNetTask::handleCommShopInfo, Ext::after, Refusal::toast);
    framework::Notifier::getInstance().regist(CmdName::VIP_INFO_UPDATE, {this, &ShopNetTask::onVipUpdate});
}

// --- requests --------------------------------------------------------------------------------------------------

void ShopNetTask::requestOpenQuota() {
    // Asks with the general shop's type, yet the one reply brings both the open-server and the
    // holiday offers.
    pb::shop_panic_item_req request;
    request.set_type(ShopCfg::shopType::common);
    sendProto(request);
}

void ShopNetTask::requestCommShopInfo(int type) {
    pb::shop_store_entrance_req request;
    request.set_type(type);
    sendProto(request);
}

void ShopNetTask::requestMysteryShopInfo() {
    sendProto(pb::shop_mysticism_req{});
}

void ShopNetTask::requestRefreshMysteryShop(int baseId) {
    pb::shop_mysticism_refresh_req request;
    request.set_base_id(baseId);
    sendProto(request);
}

void ShopNetTask::requestBuyItem(int id, int quantity, int column) {
    pb::shop_buy_req request;
    request.set_id(id);
    request.set_quantity(quantity);
    request.set_column(column);
    sendProto(request);
}

// --- shared steps ----------------------------------------------------------------------------------------------

void ShopNetTask::applyMystery(const pb::mysticism_info& record) {
    // The record replaces the whole set of listings, so the old ones are cleared before any entry
    // is read.
    auto& shop = ShopDataProxy::getInstance();
    shop.clearMysteryVoList();
    for (const auto& entry : record.show()) {
        const NormalItemVo* configured = shop.getMysteryCfgVo(entry.id());
        if (configured == nullptr) {
            getInstance().log("Black Market goods %d has no row of its own", entry.id());
            continue;
        }
        NormalItemVo listing = ShopDataProxy::createNormalItemVo();
        // A listing is known by its column, and its sheet row goes into good_id. An entry with
        // column 3 and id 120 becomes listing 3 with good_id 120, and a purchase reported for
        // column 3 finds it again below.
        listing.id = entry.column();
        listing.good_id = entry.id();
        listing.bid = configured->bid;
        listing.name = configured->name;
        listing.price = configured->price;
        listing.buyNum = configured->buyNum;
        listing.currency = configured->currency;
        listing.limitMin = configured->limitMin;
        listing.limitMax = configured->limitMax;
        shop.setMysteryVo(listing);
    }
    shop.cleanMysterySellOut();
    // A bought column whose listing was skipped above has nothing to mark and is passed over.
    for (const auto& bought : record.buy())
        if (auto* listing = shop.getMysteryVoById(bought.column())) listing->isSellOut = 1;
    // The server counts refreshes used, the window shows those left: an allowance of 5 with 2 used
    // gives 3.
    shop.getShopSceneVo().leftReset = mysteryAllowance() - record.refresh_num();
}

// Marks are cleared on all four sheets but set only on the sheet of the given type, so the other
// shops show theirs again once their own counts arrive. A type without a sheet ends after the
// clearing. The template's body is in this source file, so a caller elsewhere could not
// instantiate it.
template <class Limits>
void ShopNetTask::markSellOut(int type, const Limits& limits) {
    auto& shop = ShopDataProxy::getInstance();
    shop.cleanNormalSellOut();
    shop.cleanTowerSellOut();
    shop.cleanGlorySellOut();
    shop.cleanArenaSellOut();
    auto* goods = shop.goodsOfShopType(type);
    if (goods == nullptr) return;
    for (const auto& limit : limits) {
        const auto found = goods->find(static_cast<int>(limit.id()));
        if (found == goods->end()) continue;
        // The count bought has to equal the limit: with a personLimit of 5, a quantity of 5 marks
        // the goods and 4 does not.
        if (static_cast<int>(limit.quantity()) == found->second.personLimit) found->second.isSellOut = 1;
    }
}

// --- replies ---------------------------------------------------------------------------------------------------

void ShopNetTask::handleBuyItem(const pb::shop_buy_rsp& reply) {
    // The bag and the balances are updated before the scene event, so its listeners read the new
    // amounts.
    ItemManager::getInstance().addMultiItem(reply.items());
    // A reply without its assets leaves the balances as they are, rather than reading them as all zero.
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    framework::WindowCtrl::getInstance().close(CmdName::Shop_View_GoodsInfo);
    raiseShop(ShopEvent::CB_UPDATE_SHOP_SCENE);
    framework::Alert::show("Purchased");
    auto& shop = ShopDataProxy::getInstance();
    // An empty list here means no news of that kind, and its live offers stay. A list with entries
    // replaces all the live offers of its kind.
    if (!reply.open_items().empty()) {
        shop.cleanOpenQuotaItemVoList();
        makeLiveOffers(ShopCfg::QuotaType::OpenServer, reply.open_items());
    }
    if (!reply.holiday_items().empty()) {
        shop.cleanFestivalQuotaItemVoList();
        makeLiveOffers(ShopCfg::QuotaType::Festival, reply.holiday_items());
    }
    // Raised once, after both kinds are in place, so the grid is not drawn with only one of them
    // renewed.
    if (!reply.open_items().empty() || !reply.holiday_items().empty()) raiseShop(ShopEvent::CB_UPDATE_GOODS);
    if (!reply.mysticism_data().show().empty()) {
        applyMystery(reply.mysticism_data());
        updateAllGoods();
    }
    markSellOut(reply.type(), reply.limit());
    // Comes after the marks, so that the cells are shown again with their sold-out state.
    updateAllGoods();
}

void ShopNetTask::handleOpenQuotaItem(const pb::shop_panic_item_rsp& reply, framework::AttachedChanges& changes) {
    auto& shop = ShopDataProxy::getInstance();
    // Unlike a purchase reply, this one is the full state: an empty list leaves no live offers of
    // that kind.
    shop.cleanOpenQuotaItemVoList();
    makeLiveOffers(ShopCfg::QuotaType::OpenServer, reply.open_items());
    shop.cleanFestivalQuotaItemVoList();
    makeLiveOffers(ShopCfg::QuotaType::Festival, reply.holiday_items());
    shop.setOpenDay(reply.open_day());
    // This reply is bound midway, so the handler itself has to apply the attached changes, and
    // does so before the grid is told to draw.
    changes.apply();
    raiseShop(ShopEvent::CB_UPDATE_GOODS);
}

void ShopNetTask::handleMysteryShopInfo(const pb::shop_mysticism_rsp& reply) {
    applyMystery(reply.mysticism_data());
    raiseShop(ShopEvent::CB_UPDATE_GOODS);
}

void ShopNetTask::handleRefreshMysteryShop(const pb::shop_mysticism_refresh_rsp& reply) {
    applyMystery(reply.mysticism_data());
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    // A refresh can use up coupons, so the items go through the call that updates or deletes them,
    // not the adding one a purchase uses.
    ItemManager::getInstance().updateOrDelMultiItems(reply.items());
    framework::Alert::show("Refreshed");
    raiseShop(ShopEvent::CB_UPDATE_SHOP_SCENE);
    raiseShop(ShopEvent::CB_UPDATE_GOODS);
}

void ShopNetTask::handleCommShopInfo(const pb::shop_store_entrance_rsp& reply) {
    markSellOut(reply.type(), reply.limit());
    raiseShop(ShopEvent::CB_UPDATE_GOODS);
}

void ShopNetTask::onVipUpdate(const VipChange& change) {
    auto& vip = VipDataProxy::getInstance();
    // Reads the allowance at the current level, so VipDataProxy must already hold the new level
    // when the event arrives. A negative old level counts as 0.
    const int now = vip.getPrivilegeValue(VipPrivilegeType::MysteryShop);
    const int before = vip.getPrivilegeValueByLev(VipPrivilegeType::MysteryShop, std::max(change.oldVipLev, 0));
    auto& left = ShopDataProxy::getInstance().getShopSceneVo().leftReset;
    // The change in allowance is added to what is left, capped at the new allowance: going from 3
    // to 5 with 1 left gives min(1 + 2, 5) = 3.
    left = std::min(left + std::abs(now - before), now);
}

}  // namespace model
