/*
 * Drives the VIP window through one refresh path: init builds the widgets under a touch cover,
 * open registers the handlers, and onOpened either requests the VIP state or dispatches
 * CB_UPDATE_SCENE itself, which runs update on the data already held. That method lifts the cover,
 * fills the level and experience parts, turns to the player's page and applies the page type. Page
 * number and page type are separate states: turnPage keeps the first, while changePanelType only
 * shows a type and leaves _panelType to its callers. The pay grid is made when the first pay event
 * arrives.
 */
#include "screens/vip/VipScene.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/LabAtlas.h"
#include "framework/Notifier.h"
#include "model/core/VipKeys.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/vip/PayManager.h"
#include "model/vip/VipDataProxy.h"
#include "model/vip/VipNetTask.h"
#include "screens/town/NewsTipPoint.h"
#include "screens/vip/PayDetailView.h"
#include "screens/vip/VipRenderMgr.h"

namespace screens {

namespace {

constexpr const char* kVipLayout = "vip/VipScene/VipScene.ExportJson";
constexpr const char* kVipSheet = "ui/vip/vip.plist";
constexpr const char* kDigits = "ui/digit/vip_num.png";
constexpr float kDigitAdvance = 18;
// Caps only the number shown: an experience of 620000 reads as 500000, while the bar and the
// remaining cost work from the full value.
constexpr int kMostShownExp = 500000;
constexpr float kNextRowX = 7;
constexpr float kNextRowGap = 4;
// A digit image is wider than the advance between digits; the page title keeps clear of the last one.
constexpr float kDigitOverhang = 28 - kDigitAdvance;
constexpr float kTitleGap = 8;
// How far below the pay list's top its empty line stands.
constexpr float kEmptyLineFromTop = 80;
constexpr engine::Color3 kDimmedCaption{128, 128, 128};

using model::VipPanelType::PayInfoPanel;
using model::VipPanelType::VipInfoPanel;

// Digits of the VIP strip standing at a placeholder, left-aligned on its middle.
std::shared_ptr<framework::LabAtlas> digitsAt(const engine::ui::Widget& place, float scale = 1) {
    auto digits = framework::LabAtlas::create(kDigits, "0", kDigitAdvance, 28, 31, U'0');
    digits->setAnchorPoint({0, 0.5F});
    digits->setScale(scale);
    digits->setPosition(place.position());
    // The digits join the placeholder's parent, not the placeholder, so its position applies
    // unchanged and hiding that parent hides them too.
    place.parent()->addChild(digits);
    return digits;
}

model::CharacterManager& role() {
    return model::CharacterManager::getInstance();
}

}  // namespace

std::shared_ptr<framework::WindowBase> VipScene::create() {
    return std::make_shared<VipScene>();
}

VipScene::VipScene() : _panelType(VipInfoPanel) {}

// Defined here, where PayDetailView is a complete type: the header only declares it, and the
// unique_ptr that owns the grid could not delete it there.
VipScene::~VipScene() = default;

void VipScene::init() {
    framework::ComResMgr::getInstance().loadResByName(kVipSheet, "ui/vip/vip.pvr.ccz");
    // The purchase model is made with the window: it reads the pay table and binds the delivery reply.
    model::PayManager::getInstance();
    _layout = engine::ui::loadLayout(kVipLayout);
    createUiLayer().addWidget(_layout);
    panel_lock = _layout->get<engine::ui::Widget>("panel_lock");
    panel_nowvip = _layout->get<engine::ui::Widget>("panel_nowvip");
    panel_nextvip = _layout->get<engine::ui::Widget>("panel_nextvip");
    panel_limit = _layout->get<engine::ui::Widget>("panel_limit");
    panel_privilege = _layout->get<engine::ui::Widget>("panel_privilege");
    panel_pay_view = _layout->get<engine::ui::Widget>("panel_pay_view");
    panel_gift = _layout->get<engine::ui::Widget>("panel_gift");
    lab_exp = _layout->get<engine::ui::Label>("lab_exp");
    lab_cost = _layout->get<engine::ui::Label>("lab_cost");
    prog_exp = _layout->get<engine::ui::LoadingBar>("prog_exp");
    btn_left = _layout->get<engine::ui::Button>("btn_left");
    btn_right = _layout->get<engine::ui::Button>("btn_right");
    btn_recharge = _layout->get<engine::ui::Button>("btn_recharge");
    img_recharge_txt = _layout->get<engine::ui::ImageView>("img_recharge_txt");
    scroll_privilege = _layout->get<engine::ui::ScrollView>("scroll_privilege");
    lab_pagetitle = _layout->get<engine::ui::Widget>("lab_pagetitle");

    _nowDigits = digitsAt(*_layout->get<engine::ui::Widget>("p_nowvip"));
    _nextDigits = digitsAt(*_layout->get<engine::ui::Widget>("p_nextvip"), 0.8F);
    // digitsAt anchors on the vertical middle; this number stands on its lower left corner
    // instead, and layoutNextRow later moves only its x.
    _nextDigits->setAnchorPoint({0, 0});
    _leftDigits = digitsAt(*_layout->get<engine::ui::Widget>("p_leftnum"), 0.7F);
    _rightDigits = digitsAt(*_layout->get<engine::ui::Widget>("p_rightnum"), 0.7F);
    _pageDigits = digitsAt(*_layout->get<engine::ui::Widget>("p_pagenum"));
    _giftDigits = digitsAt(*_layout->get<engine::ui::Widget>("p_giftnum"), 0.8F);

    // Until the first refresh the cover takes every touch but the close button's, which stands above it, and
    // nothing of a VIP state that is not known yet shows: the body is an empty well, not bare wood.
    panel_lock->setTouchEnabled(true);
    for (const auto& part :
         {panel_nowvip, panel_nextvip, panel_limit, panel_privilege, panel_pay_view,
          std::static_pointer_cast<engine::ui::Widget>(lab_exp), std::static_pointer_cast<engine::ui::Widget>(prog_exp),
          _layout->get<engine::ui::Widget>("img_exp_frame")})
        part->setVisible(false);
    _layout->get<engine::ui::Widget>("well_wait")->setVisible(true);
    dimRecharge(true);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    auto payList = _layout->get<engine::ui::ScrollView>("pay_goods_list_view");
    _noPayGoods = widgets::EmptyListLine::over(*payList, "No goods on offer right now");
    // In the list's upper part, where its first row would stand, clear of the screen's middle where a refusal's
    // toast (the goods asked for and refused) pops up.
    if (const auto& line = _noPayGoods.label())
        line->setPositionY(payList->position().y + payList->contentSize().height - kEmptyLineFromTop);
    btn_left->onTap({*this, "left", [this] { turnPage(_page - 1); }});
    btn_right->onTap({*this, "right", [this] { turnPage(_page + 1); }});
    btn_recharge->onTap({*this, "recharge", [this] {
                             // The field changes before the call because checkShowVipGifTips,
                             // reached from changePanelType, reads _panelType and not the
                             // argument; in the other order the marker would be judged by the page
                             // being left.
                             _panelType = _panelType == VipInfoPanel ? PayInfoPanel : VipInfoPanel;
                             changePanelType(_panelType);
                         }});
}

// While the cover takes its touches the button looks as dimmed as it acts, caption and all.
void VipScene::dimRecharge(bool dimmed) {
    btn_recharge->setBright(!dimmed);
    img_recharge_txt->setColor(dimmed ? kDimmedCaption : engine::Color3::white());
}

// The lock is the cover's own touch flag, with no second field to keep in step: init sets it and
// update clears it.
bool VipScene::isLocked() const {
    return panel_lock->isTouchEnabled();
}

// The handlers go in before addOpenAnim is called, so an event that arrives while the window opens
// is already handled. Each registration has its matching removal in close; keep the two lists
// equal.
void VipScene::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(VipEvent::CB_UPDATE_SCENE, {this, &VipScene::update});
    bus.regist(VipEvent::CB_UPDATE_GET_GIFT, {this, &VipScene::onUpdateGift});
    bus.regist(PayEvent::UPDATE_PAY_VIEW, {this, &VipScene::onUpdatePayView});
    if (_payGrid) _payGrid->open();
    addOpenAnim({this, &VipScene::onOpened});
}

// Without parameters the window starts on the privilege pages, whichever type it was closed with.
void VipScene::onOpened() {
    const auto* params = paramsAs<model::VipViewParams>();
    _panelType = params ? params->panel_type : VipInfoPanel;
    if (model::VipDataProxy::getInstance().isCanRefresh == 1) {
        model::VipNetTask::getInstance().requestVipInfo();
    } else {
        framework::Notifier::getInstance().dispatchCmd(VipEvent::CB_UPDATE_SCENE);
    }
}

void VipScene::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(VipEvent::CB_UPDATE_SCENE, {this, &VipScene::update});
    bus.remove(VipEvent::CB_UPDATE_GET_GIFT, {this, &VipScene::onUpdateGift});
    bus.remove(PayEvent::UPDATE_PAY_VIEW, {this, &VipScene::onUpdatePayView});
    // The widgets are left on the pay page; the page type in force stays as it was.
    changePanelType(PayInfoPanel);
}

void VipScene::onUpdateGift(const int& level) {
    VipRenderMgr::getInstance().renderVipContent(*scroll_privilege, level);
}

// The first pay event makes the grid and ties it to the layout's scroll view; later ones only
// refresh it. The empty line is judged again each time, so it goes once goods are listed.
void VipScene::onUpdatePayView() {
    if (!_payGrid) {
        _payGrid = PayDetailView::create();
        _payGrid->setPayScrollView(_layout->get<engine::ui::ScrollView>("pay_goods_list_view"));
    }
    _payGrid->refresh();
    _noPayGoods.show(model::PayManager::getInstance().getShowGoodList().empty());
}

// May run again at any time, since both branches set the next-level and limit panels explicitly.
// Each run also turns back to the player's own level, whatever page was being looked at.
void VipScene::update() {
    panel_lock->setTouchEnabled(false);
    _layout->get<engine::ui::Widget>("well_wait")->setVisible(false);
    dimRecharge(false);
    _layout->get<engine::ui::Widget>("img_exp_frame")->setVisible(true);
    lab_exp->setVisible(true);
    prog_exp->setVisible(true);
    const auto& base = role().getBaseData();
    const int level = base.getVipLv();
    const int exp = base.getVipExp();
    auto& vip = model::VipDataProxy::getInstance();
    // At the top level min keeps the lookup on the last row instead of one past it. A missing row
    // gives nextExp 0, which the bar takes as full.
    const model::VipLevelVo* next = vip.getVipLevelVoById(std::min(level + 1, model::VipCfg::VipLimit));
    const int nextExp = next ? next->expMax : 0;
    lab_exp->setText(base::formatText("%d/%d", std::min(exp, kMostShownExp), nextExp));
    // The casts avoid integer division: 150 of 600 gives 25, where whole numbers would give 0.
    // Experience past the mark, such as 700 of 600, is held at 100.
    prog_exp->setPercent(nextExp > 0 ? std::min(static_cast<float>(exp) / static_cast<float>(nextExp) * 100, 100.0F)
                                     : 100.0F);
    _nowDigits->setString(std::to_string(std::max(level, 0)));
    panel_nowvip->setVisible(true);
    if (level < model::VipCfg::VipLimit) {
        panel_limit->setVisible(false);
        panel_nextvip->setVisible(true);
        _nextDigits->setString(std::to_string(level + 1));
        lab_cost->setText(std::to_string(nextExp - exp));
        // Level 0 has no page of its own, so page 1 stands in and the current-level panel, shown
        // just above, is hidden again.
        if (level <= 0) {
            turnPage(1);
            panel_nowvip->setVisible(false);
        } else {
            turnPage(level);
        }
    } else {
        panel_limit->setVisible(true);
        panel_nextvip->setVisible(false);
        turnPage(model::VipCfg::VipLimit);
    }
    layoutNextRow();
    checkShowVipGifTips();
    changePanelType(_panelType);
}

// Sets the parts of the next-level row end to end from their left edges, then puts the level
// digits behind the last. With a first part 50 wide at scale 1, the second starts at 7 + 50 + 4 =
// 61. It has to run after lab_cost gets its text, because a longer cost pushes the rest to the
// right.
void VipScene::layoutNextRow() {
    float x = kNextRowX;
    for (const char* name : {"Label_37", "lab_cost", "ImageView_40", "Label_41", "ImageView_42"}) {
        const auto widget = panel_nextvip->get<engine::ui::Widget>(name);
        widget->setAnchorPoint({0, 0.5F});
        widget->setPositionX(x);
        // A label's trailing blank takes no room, so the row keeps a little air between its parts.
        x += widget->contentSize().width * widget->scaleX() + kNextRowGap;
    }
    _nextDigits->setPositionX(x);
}

// Accepts 0 to VipLimit and ignores the rest; 0 lands on page 1, so _page never drops below 1. The
// arrows rely on this when they pass _page - 1 or _page + 1.
void VipScene::turnPage(int page) {
    if (page < 0 || page > model::VipCfg::VipLimit) return;
    // A disabled arrow stays in sight, dimmed, and takes no touch.
    btn_left->setTouchEnabled(true);
    btn_left->setBright(true);
    btn_right->setTouchEnabled(true);
    btn_right->setBright(true);
    _leftDigits->setString(std::to_string(std::max(page - 1, 1)));
    _rightDigits->setString(std::to_string(std::min(page + 1, model::VipCfg::VipLimit)));
    _giftDigits->setString(std::to_string(page));
    if (page <= 1) {
        _page = 1;
        _pageDigits->setString("1");
        VipRenderMgr::getInstance().renderVipContent(*scroll_privilege, 1);
        btn_left->setTouchEnabled(false);
        btn_left->setBright(false);
    } else {
        _page = page;
        _pageDigits->setString(std::to_string(page));
        VipRenderMgr::getInstance().renderVipContent(*scroll_privilege, page);
        if (page == model::VipCfg::VipLimit) {
            btn_right->setTouchEnabled(false);
            btn_right->setBright(false);
        }
    }
    // The page's title follows its level, which may take two digits.
    lab_pagetitle->setPositionX(_pageDigits->position().x + _pageDigits->contentSize().width + kDigitOverhang +
                                kTitleGap);
}

// Shows the page type given and hides the other, without writing _panelType. The button's caption
// names the page it leads to, not the one in view, hence the recharge picture on the privilege
// pages.
void VipScene::changePanelType(int type) {
    // A page that is not shown takes no touches either.
    const bool privileges = type == VipInfoPanel;
    panel_privilege->setEnabled(privileges);
    panel_pay_view->setEnabled(!privileges);
    if (privileges) {
        panel_privilege->setVisible(true);
        panel_pay_view->setVisible(false);
        img_recharge_txt->loadTexture("i18n_vip_recharge.png");
        hideNewsTip(std::string(model::NewTipsEnum::vip_gift));
    } else {
        panel_pay_view->setVisible(true);
        panel_privilege->setVisible(false);
        img_recharge_txt->loadTexture("i18n_vip_privilege_txt.png");
        // Until the goods arrive, and when they are refused, the page says that it has none.
        _noPayGoods.show(model::PayManager::getInstance().getShowGoodList().empty());
        model::PayManager::getInstance().reqPayGoodsList();
        checkShowVipGifTips();
    }
}

// The marker points from the pay page to a gift waiting on the privilege pages, so it needs both a
// claimable gift and _panelType at PayInfoPanel.
void VipScene::checkShowVipGifTips() {
    const bool claimable = model::VipDataProxy::getInstance().checkVipGiftStatus();
    if (claimable && _panelType == PayInfoPanel) {
        showNewsTip(std::string(model::NewTipsEnum::vip_gift));
    } else {
        hideNewsTip(std::string(model::NewTipsEnum::vip_gift));
    }
}

// Looks the marker up by tag first, so repeated calls keep one dot and only replay its motion. A
// refresh on the pay page does call this twice when a gift waits: update checks the marker itself
// and again through changePanelType.
void VipScene::showNewsTip(const std::string& /*key*/) {
    auto marker = btn_recharge->childByTag(NewsTipPoint::kTag);
    if (!marker) {
        auto dot = NewsTipPoint::create();
        dot->setTag(NewsTipPoint::kTag);
        dot->setPosition(btn_recharge->contentSize().width - 10, btn_recharge->contentSize().height - 10);
        btn_recharge->addChild(dot);
        marker = dot;
    }
    tipsPointPlayAct(*marker);
}

void VipScene::hideNewsTip(const std::string& /*key*/) {
    if (auto marker = btn_recharge->childByTag(NewsTipPoint::kTag)) marker->removeFromParent();
}

void VipScene::tipsPointPlayAct(engine::Node& marker) {
    if (auto* dot = dynamic_cast<NewsTipPoint*>(&marker)) dot->playAct();
}

}  // namespace screens
