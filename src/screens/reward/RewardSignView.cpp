/*
 * Shows the monthly sign-in grid as a reward tab and turns touches on it into days. Building the
 * view makes a scaled scroll view and subscribes to two sign events, one that redraws the grid and
 * one that updates the count. SignRenderMgr draws the days and finds the touched one in content
 * coordinates, so a touch must first have the grid's place, scale and scroll taken out of it.
 */
#include "screens/reward/RewardSignView.h"

#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "model/sign/SignNetTask.h"
#include "screens/sign/SignRenderMgr.h"

namespace screens {

namespace {

constexpr engine::Size kSignViewSize{960, 640};
constexpr float kSignGridScale = 0.8375F;
// Divided by the scale, so that the grid covers 591 by 365 once it is shrunk: 591 / 0.8375 is
// about 705.7, and 365 / 0.8375 about 435.8.
constexpr float kSignGridWidth = 591 / kSignGridScale;
constexpr float kSignGridHeight = 365 / kSignGridScale;
constexpr engine::Vec2 kSignGridAt{310, 45};
// The content's factor of a touch: 1.2, near the inverse of the grid's scale but not exactly it.
constexpr float kSignTouchFactor = 1.2F;
constexpr float kSignCountX = 466;

}  // namespace

std::shared_ptr<RewardSignView> RewardSignView::create() {
    auto view = std::make_shared<RewardSignView>();
    // The results are dropped: these calls only see to it that the singletons exist before the
    // view uses them.
    model::SignDataProxy::getInstance();
    model::SignNetTask::getInstance();
    SignRenderMgr::getInstance();
    framework::ComResMgr::getInstance().loadOtherRes();
    view->setContentSize(kSignViewSize);
    view->_layout = engine::ui::loadLayout("reward/RewardSignView.ExportJson");
    view->addChildWidget(view->_layout);
    view->labSignCout = view->_layout->get<engine::ui::Label>("lab_cout");
    view->btnDesc = view->_layout->get<engine::ui::Button>("btn_desc");
    view->btnDesc->onTap(
        {*view, "desc", [] { framework::WindowCtrl::getInstance().open(CmdName::Sign_View_DescPanel); }});
    view->scrolSign = framework::DisplayUtil::createAdaptScrollView(kSignGridWidth, kSignGridHeight,
                                                                    SignRenderMgr::kPitch, 0, SignRenderMgr::kPerRow);
    view->scrolSign->setName("sign_grid");
    view->scrolSign->setScale(kSignGridScale);
    view->scrolSign->setPosition(kSignGridAt);
    view->scrolSign->addTouchEventListener(view.get(), &RewardSignView::onGridTouch);
    view->_layout->addChildWidget(view->scrolSign);
    view->_noDays = widgets::EmptyListLine::over(*view->scrolSign, "No sign-in rewards to show yet");
    auto& bus = framework::Notifier::getInstance();
    bus.regist(SignEvent::GET_SIGN_ITEM_SUCCESS, {view.get(), &RewardSignView::drawGrid});
    bus.regist(SignEvent::RENDER_SIGN_SCENE, {view.get(), &RewardSignView::update});
    return view;
}

void RewardSignView::drawGrid() {
    SignRenderMgr::getInstance().renderSignItemNew(*scrolSign);
    _noDays.show(model::SignDataProxy::getInstance().getRewardVoList().empty());
}

void RewardSignView::enter() {
    auto& sign = model::SignDataProxy::getInstance();
    // The two flags are independent: one entry can ask the server for the days and also draw those
    // already held.
    if (sign.isCanRefresh == 1) model::SignNetTask::getInstance().requestSignItems();
    if (sign.isCanVipRefresh == 1) drawGrid();
    // Until the month's days arrive, and when they were refused, the grid says that it has none.
    _noDays.show(sign.getRewardVoList().empty());
}

void RewardSignView::update() {
    labSignCout->setText(std::to_string(model::SignDataProxy::getInstance().coutSign));
    // Placed again after each new text, since the count's width changes with its digits.
    framework::Helper::adjustPosX({_layout->get<engine::ui::Widget>("Label_1611_Copy0"), labSignCout}, kSignCountX);
}

engine::Vec2 RewardSignView::contentPoint(engine::Vec2 at) const {
    // The point in the view's own space, then in the content's.
    const auto local = _layout->convertToNodeSpace(at);
    // Only the vertical scroll enters. For a local point of (410, 145) and an inner y of -200, x
    // is 1.2 * 100 = 120 and y is 1.2 * 100 + 200 = 320.
    return {kSignTouchFactor * (local.x - kSignGridAt.x),
            kSignTouchFactor * (local.y - kSignGridAt.y) - scrolSign->innerContainerPosition().y};
}

void RewardSignView::onGridTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    // Any touch that ends on the grid counts, one that ended a scroll too.
    if (type != engine::ui::TouchEventType::Ended) return;
    // A touch that meets no day gives no id and does nothing.
    const auto id = SignRenderMgr::getInstance().checkTouch(contentPoint(scrolSign->touchEndPosition()));
    if (id) SignRenderMgr::touchDay(*id);
}

}  // namespace screens
