#include "widgets/guide/GuideHeroAnim.h"

#include <utility>

#include "battle/flow/BattleController.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "widgets/HeadIcon.h"
#include "widgets/guide/GuideViewHolder.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace widgets {

namespace {

namespace act = engine::action;

constexpr engine::Vec2 kHeadAt{480, 343};
constexpr int kHeadZ = 2;
constexpr char kLotterySheet[] = "ui/lottery/lottery.plist";
constexpr char kBurstMovement[] = "Animation1";

}  // namespace

GuideHeroAnim& GuideHeroAnim::getInstance() {
    return GuideViewHolder<GuideHeroAnim>::view();
}

void GuideHeroAnim::destoryInstance() {
    GuideViewHolder<GuideHeroAnim>::forget();
}

std::shared_ptr<GuideHeroAnim> GuideHeroAnim::make() {
    auto layer = std::make_shared<GuideHeroAnim>();
    framework::DisplayUtil::fit(*layer);
    return layer;
}

void GuideHeroAnim::show(int heroId) {
    auto parent = battle::BattleController::getInstance().getHeroAnimLayer();
    if (!parent) return;
    removeGuideTag(*parent, kTag);
    update(heroId);
    placeGuideTag(*parent, *this, kTag);
}

void GuideHeroAnim::hide() {
    if (parent() != nullptr) {
        stopAllActions();
        removeFromParent(false);
    }
}

void GuideHeroAnim::update(int heroId) {
    framework::ComResMgr::getInstance().loadResWithPlist(kLotterySheet);
    if (auto old = _layout.lock()) old->removeFromParent();
    auto layout = engine::ui::loadLayout(kLayout);
    addWidget(layout);
    _layout = layout;
    model::GuideDataProxy::getInstance().showGetHeroArea = model::GuideGetHeroArea::Battle;
    std::weak_ptr<engine::ui::Widget> weak = layout;
    showNewHeroAnim(heroId, [weak, heroId] {
        if (auto shown = weak.lock()) LotteryRenderMgr::getInstance().renderShowCard(shown, heroId);
    });
}

void GuideHeroAnim::showNewHeroAnim(int heroId, std::function<void()> then) {
    auto layout = _layout.lock();
    if (!layout) return;
    auto panel = layout->get<engine::ui::Widget>("panel_perpare");
    _prepare = panel;
    _then = std::move(then);
    for (const int tag : {kHeadTag, kBurstTag, kShadeTag})
        if (auto child = panel->childByTag(tag)) child->removeFromParent();

    auto burst = framework::AnimateManager::getInstance().getArmature(kBurstFile, kBurst);
    if (burst) {
        burst->getAnimation().play(kBurstMovement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        burst->setPosition(kHeadAt);
        burst->setTag(kBurstTag);
        panel->addChild(burst, kHeadZ);
    }
    auto shade = engine::ColorLayer::create({0, 0, 0, kShadeAlpha});
    shade->setScale(
        framework::DisplayUtil::getNoBorderScaleValue(engine::kDesignSize.width, engine::kDesignSize.height));
    shade->setAnchorPoint({0.5F, 0.5F});
    shade->setPosition(480, 320);
    shade->setTag(kShadeTag);
    panel->addChild(shade);
    auto head = HeadIcon::create();
    head->setFaceId(heroId);
    head->isShowBg(false);
    head->setAnchorPoint({0.5F, 0.5F});
    head->setPosition(kHeadAt);
    head->setTag(kHeadTag);
    panel->addChild(head, kHeadZ);

    // The card cannot be tapped away in its first second.
    panel->setVisible(true);
    panel->setTouchEnabled(false);
    panel->onTap(this, &GuideHeroAnim::onPrepareTap);
    std::weak_ptr<engine::ui::Widget> weak = panel;
    panel->runAction(act::sequence({act::delay(kLockSeconds), act::call([weak] {
                                        if (auto shown = weak.lock()) shown->setTouchEnabled(true);
                                    })}));
}

void GuideHeroAnim::onPrepareTap() {
    auto panel = _prepare.lock();
    if (!panel) return;
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::ClickFinish);
    panel->setVisible(false);
    panel->setTouchEnabled(false);
    if (auto then = std::exchange(_then, nullptr)) then();
}

}  // namespace widgets
