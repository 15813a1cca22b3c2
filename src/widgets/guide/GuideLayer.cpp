#include "widgets/guide/GuideLayer.h"

#include "engine/render/ColorLayer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "widgets/guide/GuideTargets.h"
#include "widgets/guide/GuideViewHolder.h"

namespace widgets {

namespace {

constexpr char kBoxSheet[] = "ui/guide/guide/guide_img_tutorial.plist";
constexpr char kPortraitSheet[] = "ui/guide/guide/guide_tutorial.plist";
constexpr char kPointerFile[] = "ui/guide/gongnengyindao.ExportJson";

}  // namespace

GuideLayer& GuideLayer::getInstance() {
    return GuideViewHolder<GuideLayer>::view();
}

void GuideLayer::destoryInstance() {
    GuideViewHolder<GuideLayer>::forget();
}

std::shared_ptr<GuideLayer> GuideLayer::make() {
    auto layer = std::make_shared<GuideLayer>();
    layer->build();
    return layer;
}

GuideLayer::~GuideLayer() = default;

void GuideLayer::build() {
    framework::DisplayUtil::fit(*this);
    lock_ui_layer = engine::ui::TouchGroup::create();
    lock_ui_layer->setTouchPriority(framework::TouchPriority::guide);
    addChild(lock_ui_layer, 0);
    lock_lab_layer = engine::ui::Layout::create();
    lock_lab_layer->setName("lock_lab_layer");
    lock_lab_layer->setContentSize(engine::kDesignSize);
    lock_lab_layer->setTouchEnabled(false);
    lock_ui_layer->addWidget(lock_lab_layer, kLockLabZ);
    // While the lock holds the taps the player can do nothing but read the box and tap on: over a window the
    // shade says so, and keeps the window's rows that the box half covers from reading as the box's own.
    _shade = engine::ColorLayer::create({0, 0, 0, 255});
    _shade->setOpacity(kShadeOpacity);
    _shade->setVisible(false);
    addChild(_shade, kShadeZ);
    schedule({this, &GuideLayer::followLock});
    framework::Notifier::getInstance().regist(GuideEvent::ShowGuideTip, {this, &GuideLayer::event_show_guide});
    // The windows' targets are asked for from the first step on.
    (void)GuideTargets::getInstance();
}

void GuideLayer::followLock(double /*dt*/) {
    const bool shaded = lock_lab_layer->isTouchEnabled() && framework::WindowCtrl::getInstance().hasWin();
    if (_shade->isVisible() != shaded) _shade->setVisible(shaded);
}

bool GuideLayer::isShaded() const {
    return _shade->isVisible();
}

std::shared_ptr<engine::ui::Widget> GuideLayer::textLockLayer() {
    return lock_lab_layer;
}

void GuideLayer::event_show_guide(const model::GuideStepAnimMsg& msg) {
    // The box tells the player what to use: it waits until the step's pointers stand on screen.
    std::weak_ptr<engine::Node> weak = shared_from_this();
    GuideTargets::getInstance().whenTargetsShown(msg.id, [weak, msg] {
        auto self = std::static_pointer_cast<GuideLayer>(weak.lock());
        if (!self) return;
        self->show();
        GuideRenderMgr::getInstance().renderMainFlag(self, msg.id, msg.target);
    });
}

void GuideLayer::show() {
    setVisible(true);
    placeGuideTag(*framework::GameLayerMgr::getInstance().getFreshmanTipLayer(), *this, kTag);
}

void GuideLayer::hide(int groupType) {
    removeGuideTag(*framework::GameLayerMgr::getInstance().getFreshmanTipLayer(), kTag);
    saftClean(groupType);
}

void GuideLayer::saftClean(int groupType) {
    if (groupType != model::GuideEndType::TutorialEnd) return;
    auto& resources = framework::ComResMgr::getInstance();
    resources.remove(kBoxSheet);
    resources.remove(kPortraitSheet);
    framework::AnimateManager::getInstance().clear(kPointerFile);
}

}  // namespace widgets
