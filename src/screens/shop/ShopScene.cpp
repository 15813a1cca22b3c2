/*
 * Runs the shop window for one area at a time. init() builds the layout, prepares the grid's
 * places and registers for events; open() dresses the window for the requested area and either
 * requests its goods or draws those already stored. onUpdateGoods() draws the grid when its event
 * comes and starts the one-second refilling of the cells. update() writes the amounts, choosing
 * them by _area, which open() has set. close() undoes what an area changed on the shared layout
 * and stops both timers, because the next open() sets only what its own area needs.
 */
#include "screens/shop/ShopScene.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/role/BuyCoinVo.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"
#include "model/role/RoleWindows.h"
#include "model/shop/MoneyType.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "model/shop/ShopLocalReader.h"
#include "model/shop/ShopNetTask.h"
#include "model/vip/VipDataProxy.h"
#include "screens/shop/ShopNormalGoods.h"
#include "screens/shop/ShopRenderMgr.h"

namespace screens {

namespace {

constexpr char kShopSceneLayout[] = "ui/shop/shopScene.ExportJson";
constexpr char kShopSheet[] = "ui/shop/shop.plist";
constexpr engine::Size kGridSize{620, 440};
constexpr engine::Size kMysteryGridSize{620, 377};
constexpr float kArrowStep = 760;
constexpr double kArrowSeconds = 0.2;
constexpr int kCellTickMs = 1000;
constexpr char kCellTick[] = "shop_cells";
constexpr char kTimeTick[] = "shop_refresh_time";

using model::BuyArea::Arena;
using model::BuyArea::Glory;
using model::BuyArea::Mystery;
using model::BuyArea::Normal;
using model::BuyArea::Tower;

int couponCount() {
    return model::ItemManager::getInstance().getQuantityByBaseId(model::kMysteryCouponBaseId);
}

void setMoney(engine::ui::Widget& panel, std::int64_t amount) {
    panel.get<engine::ui::Label>("lab_money")->setText(std::to_string(amount));
}

}  // namespace

std::shared_ptr<framework::WindowBase> ShopScene::create() {
    return std::make_shared<ShopScene>();
}

void ShopScene::init() {
    framework::ComResMgr::getInstance().loadResByName(kShopSheet, "ui/shop/shop.pvr.ccz");
    _layout = engine::ui::loadLayout(kShopSceneLayout);
    createUiLayer().addWidget(_layout);
    lab_title = _layout->get<engine::ui::Label>("lab_title");
    lab_time = _layout->get<engine::ui::Label>("lab_time");
    lab_ticket = _layout->get<engine::ui::Label>("lab_ticket");
    panel_money1 = _layout->get<engine::ui::Widget>("panel_money1");
    panel_money2 = _layout->get<engine::ui::Widget>("panel_money2");
    panel_refresh = _layout->get<engine::ui::Widget>("panel_refresh");
    scroll_goods = _layout->get<engine::ui::ScrollView>("scroll_goods");
    // Position plus height is the grid's top edge. open() and close() work the position out from
    // it, so the top stays put when the height changes.
    _scrollTop = scroll_goods->position().y + scroll_goods->contentSize().height;
    _noGoods = widgets::EmptyListLine::over(*scroll_goods, "No goods on sale right now");
    _layout->get<engine::ui::Button>("btn_left")->onTap({*this, "left", [this] { scrollBy(-kArrowStep); }});
    _layout->get<engine::ui::Button>("btn_right")->onTap({*this, "right", [this] { scrollBy(kArrowStep); }});
    _layout->get<engine::ui::Button>("btn_refresh")->onTap(this, &ShopScene::onRefresh);
    model::ShopLocalReader::getInstance().loadInProxy();
    ShopRenderMgr::getInstance().createFixPosArr();
    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(ShopEvent::CB_UPDATE_SHOP_SCENE, {this, &ShopScene::update});
    notifier.regist(ShopEvent::CB_UPDATE_GOODS, {this, &ShopScene::onUpdateGoods});
    // Refilling the cells compares each price with the balance anew, so a price can turn red or
    // back without the grid being drawn again.
    notifier.regist(CmdName::RSP_UPDATE_ROLE_ASSET,
                    {*this, "assets", [] { ShopRenderMgr::getInstance().updateAllGoods(); }});
}

void ShopScene::open() {
    const std::string area = paramsOr<model::ShopViewParams>().area;
    // Until the area's goods arrive, and when they are refused, the grid says that it has none.
    _noGoods.show(true);
    auto& tasks = model::ShopNetTask::getInstance();
    const auto showMoney1 = [this](const char* icon) {
        panel_money1->setVisible(true);
        panel_money1->get<engine::ui::ImageView>("img_unit")->loadTexture(icon);
    };
    // Each branch sets _area before its request, since update() below and onUpdateGoods() go by
    // it.
    if (area == Normal) {
        _area = area;
        lab_title->setText("Shop");
        containerType = framework::ContainerType::left;
        win_type = framework::WindowHelper::WinType::second_full;
        isShowBg(true);
        panel_money1->setVisible(false);
        tasks.requestOpenQuota();
    } else if (area == Tower || area == Glory) {
        _area = area;
        lab_title->setText(area == Tower ? "Inferno Tower " : "Star Altar ");
        win_type = framework::WindowHelper::WinType::third_unfull;
        isShowBg(false);
        showMoney1(area == Tower ? "shop_money3.png" : "shop_money4.png");
        tasks.requestCommShopInfo(area == Tower ? model::ShopCfg::shopType::tower : model::ShopCfg::shopType::glory);
    } else if (area == Arena) {
        _area = area;
        lab_title->setText("Arena ");
        win_type = framework::WindowHelper::WinType::second_full;
        isShowBg(true);
        showMoney1("shop_money5.png");
        tasks.requestCommShopInfo(model::ShopCfg::shopType::arena);
    } else if (area == Mystery) {
        _area = area;
        lab_title->setText("Black Market");
        containerType = framework::ContainerType::left;
        win_type = framework::WindowHelper::WinType::second_full;
        isShowBg(true);
        panel_money1->setVisible(false);
        // The Black Market's grid is 63 shorter. With the top edge at 500, say, it moves from y 60
        // to y 123 and still ends at 500.
        scroll_goods->setContentSize(kMysteryGridSize);
        scroll_goods->setPosition(scroll_goods->position().x, _scrollTop - kMysteryGridSize.height);
        auto& shop = model::ShopDataProxy::getInstance();
        // Only a value of 1 sends a request. Otherwise the stored records are drawn at once, and
        // the returned count decides whether the empty line stays.
        if (shop.isCanFreshMystery == 1)
            tasks.requestMysteryShopInfo();
        else
            _noGoods.show(ShopRenderMgr::getInstance().renderListGoods(scroll_goods, _area) == 0);
        panel_refresh->setVisible(true);
        // Called once by hand so that the label is filled before the timer's first run.
        tickRefreshTime();
        framework::TimerManager::getInstance().addTimer(kCellTickMs, {this, &ShopScene::tickRefreshTime}, true,
                                                        kTimeTick);
        framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP,
                                                       std::string(model::NewTipsEnum::mystery));
    }
    // A key that names no area sets nothing up and sends nothing: the window keeps what it showed last.
    _noGoods.centreOver(*scroll_goods);
    update();
}

// The layout is used again by the next open(), so what an area may have changed goes back to a
// default here. A new change in open() needs its counterpart in this method.
void ShopScene::close() {
    panel_money1->setVisible(true);
    panel_money2->setVisible(false);
    _layout->get<engine::ui::ImageView>("img_photo")->loadTexture("shop_girl.png");
    panel_refresh->setVisible(false);
    scroll_goods->setContentSize(kGridSize);
    scroll_goods->setPosition(scroll_goods->position().x, _scrollTop - kGridSize.height);
    panel_money1->get<engine::ui::ImageView>("img_unit")->loadTexture("gold.png");
    isShowBg(true);
    isShowReturnBtn(true);
    containerType = framework::ContainerType::right;
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimerWithToken(kTimeTick);
    timers.removeTimerWithToken(kCellTick);
    ShopRenderMgr::getInstance().clean();
}

void ShopScene::update() {
    const auto& assets = model::CharacterManager::getInstance().getAssetData();
    if (_area == Normal) {
        setMoney(*panel_money1, assets.getGold());
        setMoney(*panel_money2, assets.getDiamond());
    } else if (_area == Tower) {
        setMoney(*panel_money1, assets.getTowerPoint());
    } else if (_area == Glory) {
        setMoney(*panel_money1, assets.getGloryPoint());
    } else if (_area == Arena) {
        setMoney(*panel_money1, assets.getArenaPoint());
    } else if (_area == Mystery) {
        lab_ticket->setText(base::formatText("Refresh Coupons:  %d", couponCount()));
    }
}

void ShopScene::onUpdateGoods() {
    // The count comes back before the delayed cells appear, so the empty line goes without waiting
    // for the first of them.
    _noGoods.show(ShopRenderMgr::getInstance().renderListGoods(scroll_goods, _area) == 0);
    // A cell's countdown text is written only in ShopNormalGoods::update(), so it moves on only
    // when the cell is refilled, here once a second.
    framework::TimerManager::getInstance().addTimer(
        kCellTickMs, {*this, "cells", [] { ShopRenderMgr::getInstance().updateAllGoods(); }}, true, kCellTick);
}

void ShopScene::tickRefreshTime() {
    lab_time->setText(model::ShopDataProxy::getInstance().getNextRefreshTimeStr());
}

void ShopScene::scrollBy(float distance) {
    // The width that lies outside the view, to which the scroll percentage is related. Ten columns
    // are 3160 wide, 2540 of it outside, so one arrow's 760 is about 30 percent.
    const float inner = scroll_goods->innerContainerSize().width - scroll_goods->contentSize().width;
    // A grid that fits has nowhere to scroll, and a zero would become the divisor below.
    if (inner <= 0) return;
    const auto percent = framework::DisplayUtil::getScrollViewPercent(*scroll_goods);
    const float now = percent.empty() ? 0 : percent.front();
    // Near an end the step is cut short: three columns leave 328 outside, so 760 would be 232
    // percent and the clamp stops at 100.
    const float next = std::clamp(now + distance / inner * 100.0F, 0.0F, 100.0F);
    scroll_goods->scrollToPercentHorizontal(next, kArrowSeconds, true);
}

void ShopScene::onRefresh() {
    auto& shop = model::ShopDataProxy::getInstance();
    const int left = shop.getShopSceneVo().leftReset;
    const int allowance = model::VipDataProxy::getInstance().getPrivilegeValue(model::VipPrivilegeType::MysteryShop);
    // The refreshes already made are worked out from the VIP allowance: 5 allowed with 3 left
    // gives 2 done.
    const int done = allowance - left;
    auto& windows = framework::WindowCtrl::getInstance();
    // Both confirmations share this request, which carries the coupon's base id in either case. It
    // is handed over as okFunc, so the tap on the refresh button sends nothing by itself.
    const base::Callback<void()> send{
        *this, "refresh",
        [] { model::ShopNetTask::getInstance().requestRefreshMysteryShop(model::kMysteryCouponBaseId); }};
    if (left > 0 && couponCount() >= 1) {
        windows.open(
            CmdName::Comm_MsgBox,
            {.txt = base::formatText(
                 "Use 1 Coupon to Refresh the Black Market, confirm? (already refreshed %d times today)", done),
             .okFunc = send});
    } else if (left > 0) {
        // The cost is looked up by the number of the coming refresh, so after 2 done it asks for
        // 3. Without a matching entry the text shows a cost of 0.
        const auto* price = shop.getMysteryCostVoById(done + 1);
        windows.open(CmdName::Comm_MsgBox,
                     {.txt = base::formatText("Refreshing the Black Market will cost %d Diamonds, confirm? (already "
                                              "refreshed %d times today)",
                                              price ? price->cost : 0, done),
                      .okFunc = send});
    } else {
        // With no refreshes left a coupon does not help either; the box offers the VIP window
        // instead of a request.
        windows.open(CmdName::Comm_MsgBox, {.txt = std::string(model::BuyAssetCfg::RefreshlVipTip),
                                            .okFunc = {*this, "vip", [] { model::RoleWindows::openVipView(); }},
                                            .okBtnName = "View"});
    }
}

}  // namespace screens
