/*
 * Builds the reward centre's tab views on a shared frame of description, caption and countdown;
 * the gift code tab alone goes without that frame. The list tabs and the growth fund supply their
 * keys and a way to make one row, and a common fill takes rows from the switcher's cache or builds
 * them one after another. A view is built once by create, while enter runs at its showings to
 * refill the list and restart the countdown. Taps go out as requests, and the fund and advert tabs
 * hear their answers through notifier events.
 */
#include "screens/reward/RewardViews.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "bridge/Global.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "model/login/SdkChannelMgr.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardNetTask.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "screens/reward/RewardItems.h"
#include "screens/reward/RewardLooks.h"
#include "screens/reward/RewardRenderMgr.h"

namespace screens {

namespace {

namespace Kind = model::RewardTypeCfg;

constexpr char kRewardListLayout[] = "reward/RewardLoginView.ExportJson";
constexpr char kRewardCodeLayout[] = "reward/RewardCodeView.ExportJson";
constexpr char kRewardInvestLayout[] = "reward/RewardInvestView.ExportJson";
constexpr char kRewardAdvertLayout[] = "reward/RewardAdvertView.ExportJson";
constexpr char kRewardEventTime[] = "Event Time: ";
constexpr char kRewardRewardTime[] = "Reward:";
constexpr engine::Size kRewardViewSize{960, 640};
constexpr engine::Size kRewardDescBox{254, 95};
constexpr float kRewardTimeLine = 30;
constexpr double kRewardTickSeconds = 1;
constexpr int kRewardTickTag = 9101;
constexpr double kRewardRowPause = 0.2;
constexpr float kRewardRowHeight = 142;
constexpr engine::Size kRewardCodeBox{216, 31};
constexpr float kRewardCodeFont = 22;
constexpr int kRewardCodePriority = -500;
constexpr char kRewardCodeBackground[] = "ui/login/resource/img/img_empty.png";

template <class List>
std::vector<int> rewardKeysOf(const List& list) {
    std::vector<int> keys;
    for (const auto& [key, vo] : list)
        keys.push_back(key);
    return keys;  // a std::map walks its keys in ascending order
}

}  // namespace

// --- the frame --------------------------------------------------------------------------------------------------

void RewardFrameView::init(int kind, const char* layout, const std::string& timeCaptionText) {
    setContentSize(kRewardViewSize);
    // A kind without a menu entry leaves viewVo at its defaults, and the frame is still built. The
    // entry is copied in once, so a later change to it does not reach a view already built.
    if (const auto* menu = model::RewardDataProxy::getInstance().getMenuItemVoById(kind)) viewVo = *menu;
    _layout = engine::ui::loadLayout(layout);
    addChildWidget(_layout);
    listView = _layout->find<engine::ui::ListView>("list_view");
    const auto descAt = _layout->get<engine::ui::Widget>("p_desc")->position();
    // An empty caption lends its look, so that the description matches the captions; wrapping and
    // top alignment are added for the box.
    engine::ui::TextLook wrapped = rewardCaption("")->look();
    wrapped.wrap = true;
    wrapped.vAlign = engine::ui::VAlign::Top;
    labDesc = engine::ui::Label::create("", wrapped);
    labDesc->setName("lab_desc");
    // Anchored at its top left corner, so that p_desc marks where the text begins and longer text
    // runs downward.
    labDesc->setAnchorPoint({0, 1});
    labDesc->setTextAreaSize(kRewardDescBox);
    labDesc->setText("Details: " + viewVo.desc);
    labDesc->setPosition(descAt);
    _layout->addChildWidget(labDesc);
    const auto timeAt = _layout->get<engine::ui::Widget>("p_time")->position();
    labTime = rewardCaption(timeCaptionText);
    labTime->setName("lab_time");
    labTime->setPosition(timeAt);
    labTimeVal = rewardCaption("");
    labTimeVal->setName("lab_time_val");
    labTimeVal->setTextColor({0xff, 0xff, 0xff, 0xff});
    // The value goes under its caption: a countdown is longer than the column beside it.
    labTimeVal->setPosition(timeAt.x, timeAt.y - kRewardTimeLine);
    _layout->addChildWidget(labTime);
    _layout->addChildWidget(labTimeVal);
}

void RewardFrameView::startTicker() {
    // Each entry starts the ticker anew; without this stop a second showing would leave two
    // running on the label. The first text comes a second later, as the delay stands before the
    // call.
    labTimeVal->stopActionsByTag(kRewardTickTag);
    auto ticker = engine::action::forever(engine::action::sequence(
        {engine::action::delay(kRewardTickSeconds), engine::action::call([this] { tick(); })}));
    ticker->setTag(kRewardTickTag);
    labTimeVal->runAction(ticker);
}

void RewardFrameView::tick() {
    // When the time has run out, the final text is still set before the ticker stops itself. The
    // next enter starts it again.
    const auto [text, running] = model::RewardDataProxy::getInstance().makeValidLeftTime(viewVo.valid_time);
    labTimeVal->setText(text);
    if (!running) labTimeVal->stopActionsByTag(kRewardTickTag);
}

// --- the list tabs ----------------------------------------------------------------------------------------------

void RewardListTabView::initList(int kind, const std::string& timeCaptionText, bool cull) {
    // The kind is half of each row's cache key, so it must be set before enter fills the list.
    _kind = kind;
    RewardFrameView::init(kind, kRewardListLayout, timeCaptionText);
    // The band is the height that the list shows, so that a row whose lower part shows at the list's top is drawn.
    if (cull) framework::DisplayUtil::makeVisibleListView(listView, kRewardRowHeight, listView->contentSize().height);
}

void RewardListTabView::enter() {
    fillList();
    startTicker();
}

void RewardListTabView::fillList() {
    // A fill still waiting from an earlier entry is stopped first; its remaining steps would
    // otherwise push rows into the new list as well.
    listView->stopAllActions();
    // The rows leave the list but live on in the switcher's cache, to be pushed again below.
    listView->removeAllItems();
    const auto order = keys();
    if (order.empty()) return;
    auto& switcher = RewardRenderMgr::getInstance();
    std::vector<engine::ActionPtr> steps;
    for (const int key : order) {
        // Only rows still to be built wait, which spreads the work of building them. Five new rows
        // come at about 0.2, 0.4 and so on up to 1.0 second; at the next entry, with all five
        // cached, there is no pause.
        if (!switcher.cell(_kind, key)) steps.push_back(engine::action::delay(kRewardRowPause));
        // This runs later than the loop, so it asks the cache again instead of keeping the earlier
        // answer. A key whose record is gone gives no row and is passed over, and the steps after
        // it still run.
        steps.push_back(engine::action::call([this, key] {
            auto& rows = RewardRenderMgr::getInstance();
            auto row = rows.cell(_kind, key);
            if (!row) {
                row = makeRow(key);
                if (!row) return;
                rows.cache(RewardRenderMgr::cellKey(_kind, key), row);
            }
            row->update();
            // The list starts again from its top: a row hidden at its last scroll is drawn until it scrolls again.
            row->setVisible(true);
            listView->pushBackItem(row);
        }));
    }
    listView->runAction(engine::action::sequence(std::move(steps)));
}

std::shared_ptr<RewardRegistView> RewardRegistView::create() {
    auto view = std::make_shared<RewardRegistView>();
    view->init(Kind::Regist, kRewardListLayout, kRewardEventTime);
    // One row of its own, not cached by the switcher; without a gift 1 the list stays empty.
    if (auto* gift = model::RewardDataProxy::getInstance().getRegistRewardVoById(1))
        view->listView->pushBackItem(RewardRegistItem::create(gift));
    return view;
}

void RewardRegistView::enter() {
    // The one row was put in by create, so there is no list to fill on entry.
    startTicker();
}

std::shared_ptr<RewardLoginView> RewardLoginView::create() {
    auto view = std::make_shared<RewardLoginView>();
    // Login is the one tab built through initList that does without culling; levup, quickup and
    // arena pass true.
    view->initList(Kind::Login, kRewardEventTime, false);
    return view;
}
std::vector<int> RewardLoginView::keys() const {
    return rewardKeysOf(model::RewardDataProxy::getInstance().getLoginRewardVoList());
}
std::shared_ptr<RewardCell> RewardLoginView::makeRow(int key) const {
    // The cell is handed a pointer to the model's record. An unknown key gives null, which
    // fillList skips.
    auto* vo = model::RewardDataProxy::getInstance().getLoginRewardVoById(key);
    return vo ? RewardLoginItem::create(vo) : nullptr;
}

std::shared_ptr<RewardLevupView> RewardLevupView::create() {
    auto view = std::make_shared<RewardLevupView>();
    // With culling, scrolling may leave a cached row hidden, which is why fillList makes each row
    // visible before pushing it.
    view->initList(Kind::Levup, kRewardEventTime, true);
    return view;
}
std::vector<int> RewardLevupView::keys() const {
    return rewardKeysOf(model::RewardDataProxy::getInstance().getLevupRewardVoList());
}
std::shared_ptr<RewardCell> RewardLevupView::makeRow(int key) const {
    auto* vo = model::RewardDataProxy::getInstance().getLevupRewardVoById(key);
    return vo ? RewardLevupItem::create(vo) : nullptr;
}

std::shared_ptr<RewardQuickupView> RewardQuickupView::create() {
    auto view = std::make_shared<RewardQuickupView>();
    view->initList(Kind::Quickup, kRewardRewardTime, true);
    return view;
}
std::vector<int> RewardQuickupView::keys() const {
    return rewardKeysOf(model::RewardDataProxy::getInstance().getQuickupRewardVoList());
}
std::shared_ptr<RewardCell> RewardQuickupView::makeRow(int key) const {
    auto* vo = model::RewardDataProxy::getInstance().getQuickupRewardVoById(key);
    return vo ? RewardQuickupItem::create(vo) : nullptr;
}

std::shared_ptr<RewardArenaView> RewardArenaView::create() {
    auto view = std::make_shared<RewardArenaView>();
    view->initList(Kind::Arena, kRewardRewardTime, true);
    return view;
}
std::vector<int> RewardArenaView::keys() const {
    return rewardKeysOf(model::RewardDataProxy::getInstance().getArenaRewardVoList());
}
std::shared_ptr<RewardCell> RewardArenaView::makeRow(int key) const {
    auto* vo = model::RewardDataProxy::getInstance().getArenaRewardVoById(key);
    return vo ? RewardArenaItem::create(vo) : nullptr;
}

// --- the growth fund --------------------------------------------------------------------------------------------

std::shared_ptr<RewardInvestView> RewardInvestView::create() {
    auto view = std::make_shared<RewardInvestView>();
    // The fund has its own layout and so bypasses initList; the kind and the culling are set here
    // instead. Without _kind its rows would be looked up and cached under the wrong key.
    view->_kind = Kind::Invesment;
    // The caption follows the purchase as it stood when the view was built.
    const bool bought = model::RewardDataProxy::getInstance().getFundViewVo().isBuy == 1;
    view->RewardFrameView::init(Kind::Invesment, kRewardInvestLayout, bought ? kRewardEventTime : kRewardRewardTime);
    framework::DisplayUtil::makeVisibleListView(view->listView, kRewardRowHeight, view->listView->contentSize().height);
    view->_buy = view->_layout->get<engine::ui::Button>("btn_ok");
    view->_cost = view->_layout->get<engine::ui::Label>("lab_cost");
    view->_buy->onTap(view.get(), &RewardInvestView::onBuy);
    // A change to the fund reaches the built view through this event, without the tab being
    // entered again.
    framework::Notifier::getInstance().regist(RewardEvent::UPDATE_FUND_VIEW, {view.get(), &RewardInvestView::update});
    return view;
}

std::vector<int> RewardInvestView::keys() const {
    return rewardKeysOf(model::RewardDataProxy::getInstance().getFundItemVoList());
}

std::shared_ptr<RewardCell> RewardInvestView::makeRow(int key) const {
    auto* vo = model::RewardDataProxy::getInstance().getFundItemVoById(key);
    return vo ? RewardInvesItem::create(vo) : nullptr;
}

void RewardInvestView::update() {
    const auto& fund = model::RewardDataProxy::getInstance().getFundViewVo();
    _cost->setText(std::to_string(fund.fundCost));
    // Open until bought: 0 lights the button and lets it be touched, and another value dims it and
    // stops touches.
    const bool open = fund.isBuy == 0;
    _buy->setBright(open);
    _buy->setTouchEnabled(open);
    // The glow is added only when none is held, so that repeated updates do not lay one over
    // another.
    if (open && !_glow)
        _glow = addClaimGlow(*_buy);
    else if (!open)
        removeClaimGlow(_glow);
}

void RewardInvestView::onBuy() {
    const auto& fund = model::RewardDataProxy::getInstance().getFundViewVo();
    // The level must reach the limit: with a vipLimit of 3, VIP 2 gets the alert and nothing is
    // sent, while VIP 3 goes on to the request. The button is not changed here; that waits for
    // update.
    if (fund.vipLimit > model::CharacterDataProxy::getInstance().getVipLev()) {
        framework::Alert::show(base::formatText("Only VIP %d can buy fund", fund.vipLimit));
        return;
    }
    model::RewardNetTask::getInstance().requestBuyFund();
}

// --- the gift code ----------------------------------------------------------------------------------------------

std::shared_ptr<RewardCodeView> RewardCodeView::create() {
    auto view = std::make_shared<RewardCodeView>();
    view->setContentSize(kRewardViewSize);
    view->_layout = engine::ui::loadLayout(kRewardCodeLayout);
    view->addChildWidget(view->_layout);
    // The p_input widget only marks the place: the edit box is made in code and takes its
    // position.
    const auto spot = view->_layout->get<engine::ui::Widget>("p_input");
    view->_input = engine::ui::EditBox::create();
    view->_input->setName("code_input");
    view->_input->setContentSize(kRewardCodeBox);
    view->_input->setBackgroundImage(kRewardCodeBackground, engine::Insets{8, 8, 8, 8});
    view->_input->setPlaceholder("Enter a Code");
    engine::ui::TextLook look;
    look.size = kRewardCodeFont;
    look.color = {255, 255, 255, 255};
    view->_input->setLook(look);
    view->_input->setTouchPriority(kRewardCodePriority);
    view->_input->setPosition(spot->position());
    view->_layout->addChildWidget(view->_input);
    view->_layout->get<engine::ui::Button>("btn_ok")->onTap(view.get(), &RewardCodeView::onOk);
    return view;
}

void RewardCodeView::onOk() {
    // The code goes as typed, an empty one too: the server says whether it is good.
    model::RewardNetTask::getInstance().requestGetCodeReward(_input->text());
}

// --- the advert -------------------------------------------------------------------------------------------------

std::shared_ptr<RewardAdvertView> RewardAdvertView::create() {
    auto view = std::make_shared<RewardAdvertView>();
    view->init(Kind::Advert, kRewardAdvertLayout, kRewardEventTime);
    // The tap only sends the request; the page opens later, when ShowAdvView arrives with its
    // query and onAdvert passes it on.
    view->_layout->get<engine::ui::Button>("btn_ok")->onTap(
        {*view, "advert",
         [] { model::SdkChannelMgr::getInstance().reqSpecialPsw(model::SdkChannelMgr::SpecialPswKind::AdvertPage); }});
    framework::Notifier::getInstance().regist(CmdName::ShowAdvView, {view.get(), &RewardAdvertView::onAdvert});
    return view;
}

void RewardAdvertView::enter() {
    // The advert tab fills no rows, so only its countdown starts.
    startTicker();
}

void RewardAdvertView::onAdvert(const std::string& query) {
    // The query goes to the native side as the channel built it; it is never logged or shown here.
    bridge::Global::getInstance().showAdvView(query);
}

}  // namespace screens
