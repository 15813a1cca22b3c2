/*
 * Runs the sign-in window around a grid that SignRenderMgr fills. init builds the layout, lays the
 * scroll view on it and binds the notices; open requests or draws the days as the model's flags
 * say and starts a timer, which close stops. At each tick the timer compares the content's offset
 * with the last one, which both drives the slider and sets _moving. The touch handler reads that
 * flag to tell a tap from a scroll before it looks for a day.
 */
#include "screens/sign/SignScene.h"

#include <ctime>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "model/sign/SignNetTask.h"
#include "screens/sign/SignRenderMgr.h"

namespace screens {

namespace {

constexpr engine::Size kSignSceneGrid{700, 400};
constexpr engine::Vec2 kSignSceneGridAt{123, 39};
constexpr int kSignSceneTrackMs = 50;

}  // namespace

std::shared_ptr<framework::WindowBase> SignScene::create() {
    return std::make_shared<SignScene>();
}

void SignScene::init() {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout("sign/signScene.ExportJson");
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_desc")->onTap({*this, "desc", [] {
                                                             framework::WindowCtrl::getInstance().open(
                                                                 CmdName::Sign_View_DescPanel);
                                                         }});
    _slider = _layout->get<engine::ui::Widget>("slider_page");
    _layout->get<engine::ui::Widget>("img_slider");
    _grid = framework::DisplayUtil::createAdaptScrollView(kSignSceneGrid.width, kSignSceneGrid.height,
                                                          SignRenderMgr::kPitch, 0, SignRenderMgr::kPerRow);
    _grid->setPosition(kSignSceneGridAt);
    _grid->addTouchEventListener(this, &SignScene::onGridTouch);
    _layout->addChildWidget(_grid);
    auto& bus = framework::Notifier::getInstance();
    // Bound here and not in open, so that opening the kept window again does not bind them a
    // second time.
    bus.regist(SignEvent::GET_SIGN_ITEM_SUCCESS, {this, &SignScene::drawGrid});
    bus.regist(SignEvent::RENDER_SIGN_SCENE, {this, &SignScene::update});
}

void SignScene::update() {
    auto& sign = model::SignDataProxy::getInstance();
    _layout->get<engine::ui::Label>("lab_cout")->setText(std::to_string(sign.coutSign));
    const std::time_t now = sign.nowTime;
    std::tm fields{};
    localtime_r(&now, &fields);
    // tm_mon runs from 0 to 11, so January's 0 is shown as 1.
    _layout->get<engine::ui::Label>("lab_month")->setText(std::to_string(fields.tm_mon + 1));
}

void SignScene::drawGrid() {
    SignRenderMgr::getInstance().renderSignItemNew(*_grid);
}

void SignScene::open() {
    auto& sign = model::SignDataProxy::getInstance();
    if (sign.isCanRefresh == 1) model::SignNetTask::getInstance().requestSignItems();
    if (sign.isCanVipRefresh == 1) drawGrid();
    // How far the content can slide. It is taken after the drawing above, which sets the scroll
    // height: seven rows of 140 in a view of 400 leave 980 - 400 = 580.
    _heightsAtOpen = _grid->innerContainerSize().height - _grid->contentSize().height;
    framework::TimerManager::getInstance().addTimer(kSignSceneTrackMs, {this, &SignScene::track}, true);
}

// With 580 to slide, an offset of -580 puts the slider at 100, -290 at 50 and 0 at 0. _moving
// drops back to false at the first tick that finds the offset unchanged.
void SignScene::track() {
    const float y = _grid->innerContainerPosition().y;
    _moving = y != _lastOffset;
    if (!_moving) return;
    // A grid no higher than its view has nothing to slide through: the slider stays where it is.
    if (_heightsAtOpen > 0)
        if (auto bar = std::dynamic_pointer_cast<engine::ui::LoadingBar>(_slider))
            bar->setPercent(100 * -y / _heightsAtOpen);
    _lastOffset = y;
}

void SignScene::onGridTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || _moving) return;
    const auto end = _grid->touchEndPosition();
    const auto local = _layout->convertToNodeSpace(end);
    // Takes out the grid's place in the layout, then the scroll. A touch at (270, 200) with the
    // content at -580 becomes (147, 741), which in a month of 31 days is day 7.
    const engine::Vec2 point{local.x - kSignSceneGridAt.x,
                             local.y - kSignSceneGridAt.y - _grid->innerContainerPosition().y};
    if (const auto id = SignRenderMgr::getInstance().checkTouch(point)) SignRenderMgr::touchDay(*id);
}

void SignScene::close() {
    // Names the timer by the same object and method that open gave.
    framework::TimerManager::getInstance().removeTimer({this, &SignScene::track});
    framework::AnimateManager::getInstance().clear(SignRenderMgr::kEffectFile);
}

}  // namespace screens
