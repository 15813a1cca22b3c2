#include "framework/WindowBase.h"

#include <stdexcept>

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "framework/WindowCtrl.h"

namespace framework {

namespace {
constexpr engine::Vec2 kCentre{engine::kDesignSize.width / 2, engine::kDesignSize.height / 2};
}  // namespace

WindowBase::WindowBase() {
    setContentSize(engine::kDesignSize);
    setAnchorPoint({0.5F, 0.5F});
    setPosition(kCentre);
}

WindowBase::~WindowBase() = default;

void WindowBase::returnFun() {
    closeSelf();
}

void WindowBase::closeSelf() {
    WindowCtrl::getInstance().close(name());
}

engine::ui::TouchGroup& WindowBase::createUiLayer() {
    uiLayer = engine::ui::TouchGroup::create();
    uiLayer->setContentSize(engine::kDesignSize);
    uiLayer->setAnchorPoint({0.5F, 0.5F});
    uiLayer->setPosition(kCentre);
    addChild(uiLayer);
    return *uiLayer;
}

void WindowBase::addDefaultBg() {
    engine::Director::getInstance().spriteFrames().addSheet("ui/common/win_default_bg.plist");
    win_base_bg = engine::ui::ImageView::create("win_default_bg.png");
    win_base_bg->setPosition(kCentre);
    addChild(win_base_bg, 0);
}

void WindowBase::addDefaultShadow() {
    shadow = engine::ColorLayer::create({0, 0, 0, 180});
    shadow->setAnchorPoint({0.5F, 0.5F});
    shadow->setPosition(kCentre);
    addChild(shadow);
}

void WindowBase::addReturnBtn() {
    if (close_btn) return;
    if (!uiLayer) throw std::logic_error("window '" + name() + "' has no uiLayer for its return button");
    close_btn = engine::ui::Button::create("btn_up_6.png", "btn_down_6.png");
    const auto frame = engine::Director::getInstance().screen().frameSize;
    const bool tallScreen =
        (frame.width == 1024 && frame.height == 768) || (frame.width == 2048 && frame.height == 1536);
    close_btn->setPosition({51, tallScreen ? 625.0F : 600.0F});
    close_btn->setTouchEnabled(true);
    close_btn->onTap(this, &WindowBase::returnFun);
    uiLayer->addWidget(close_btn);
}

void WindowBase::isShowBg(bool flag) {
    if (win_base_bg) win_base_bg->setEnabled(flag);
}

void WindowBase::isShowReturnBtn(bool flag) {
    if (close_btn) close_btn->setEnabled(flag);
}

void WindowBase::isShowShadowBg(bool flag) {
    if (!shadow) {
        if (!flag) return;
        addDefaultShadow();
    }
    shadow->setVisible(flag);
}

void WindowBase::adjustScal() {
    const auto& screen = engine::Director::getInstance().screen();
    const float sx = screen.scaleX;
    const float sy = screen.scaleY;
    const float min = screen.minScale();
    setScale(min / sx, min / sy);
    if (win_base_bg) win_base_bg->setScale(sx / min * 1.875F, sy / min * 1.35F);
    if (shadow) shadow->setScale(sx / min, sy / min);
}

void WindowBase::addOpenAnim(base::Callback<void()> onDone) {
    using namespace engine::action;
    uiLayer->stopAllActions();
    uiLayer->setScale(0.3F);
    std::vector<engine::ActionPtr> steps{scaleTo(0.12, 1.1F), scaleTo(0.1, 1.0F)};
    if (onDone) steps.push_back(call([onDone = std::move(onDone)] { onDone(); }));
    uiLayer->runAction(sequence(std::move(steps)));
}

void WindowBase::addCloseAnim() {
    using namespace engine::action;
    uiLayer->stopAllActions();
    std::weak_ptr<WindowBase> self = std::static_pointer_cast<WindowBase>(shared());
    uiLayer->runAction(sequence({scaleTo(0.1, 0.3F), call([self] {
                                     if (auto window = self.lock()) window->closeSelf();
                                 })}));
}

void WindowBase::defTouch(bool flag) {
    if (uiLayer) uiLayer->setTouchEnabled(flag);
}

void WindowBase::defTouchPriority(int priority) {
    if (uiLayer) uiLayer->setTouchPriority(priority);
}

}  // namespace framework
