/*
 * Runs the shared course of the two quest popups: rewards centred under a banner and a light, with
 * the confirm button held back at first. init must come first, since the other methods use the
 * layout, "p_1" and the button it finds. startEffects queues delayed calls on the window, and
 * removeEffects cancels them and takes down what they made.
 */
#include "screens/quest/TaskPopup.h"

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/effect/AnimateManager.h"

namespace screens {

namespace {

constexpr char kLightFile[] = "ui/effects_ui/wanmeitongguan/wanmeitongguan.ExportJson";
constexpr char kLightName[] = "wanmeitongguan";
// Both the banner and the light are played by this name, so a banner armature given to the
// constructor needs a movement called so.
constexpr char kMovement[] = "Animation1";
// The banner stands above the content, the light below the banner.
constexpr int kBannerZ = 20;
constexpr int kLightZ = 10;

}  // namespace

TaskPopup::TaskPopup(std::string layout, std::string bannerFile, std::string bannerName)
    : _layoutPath(std::move(layout)), _bannerFile(std::move(bannerFile)), _bannerName(std::move(bannerName)) {}

void TaskPopup::init() {
    framework::ComResMgr::getInstance().loadResByName("ui/common/other.plist", "ui/common/other.pvr.ccz");
    _layout = engine::ui::loadLayout(_layoutPath);
    createUiLayer().addWidget(_layout);
    p_1 = _layout->get<engine::ui::Widget>("p_1");
    confirm_btn = _layout->get<engine::ui::Button>("confirm_btn");
    confirm_btn->onTap({*this, "confirm", [this] { onConfirm(); }});
}

void TaskPopup::fillAwards(const model::TaskMode& mode) {
    _shownAwards = _awards.fill(mode, *_layout);
    // The row is first laid out from x 0 to learn its width, then moved as a whole. A width of 300
    // gives a shift of (960 - 300) / 2 = 330, so the rewards run from 330 to 630.
    const float width = placeAwards(_shownAwards, 0, kAwardsY);
    const float shift = (kDesignWidth - width) / 2;
    for (const auto& award : _shownAwards)
        award->setPosition(award->position().x + shift, kAwardsY);
}

bool TaskPopup::isConfirmShown() const {
    return confirm_btn && confirm_btn->isVisible() && confirm_btn->isTouchEnabled();
}

void TaskPopup::showConfirm(bool shown) {
    confirm_btn->setVisible(shown);
    confirm_btn->setTouchEnabled(shown);
}

void TaskPopup::startEffects(int bannerMs, int lightMs) {
    namespace act = engine::action;
    showConfirm(false);
    // The three sequences start together and run side by side, so each delay counts from this call
    // and a missing banner does not hold up the button. Dividing by 1000.0 keeps the fraction: 250
    // ms becomes 0.25 s, where whole-number division would give 0.
    runAction(act::sequence({act::delay(bannerMs / 1000.0), act::call([this] { playBanner(); })}));
    runAction(act::sequence({act::delay(lightMs / 1000.0), act::call([this] { playLight(); })}));
    runAction(act::sequence({act::delay(kButtonDelay), act::call([this] { showConfirm(true); })}));
}

void TaskPopup::playBanner() {
    // An earlier banner is detached first, so a second start does not stack two of them.
    if (_banner) _banner->removeFromParent();
    _banner = framework::AnimateManager::getInstance().getArmature(_bannerFile, _bannerName);
    if (!_banner) return;
    p_1->addChild(_banner, kBannerZ);
    _banner->getAnimation().play(kMovement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void TaskPopup::playLight() {
    if (_light) _light->removeFromParent();
    _light = framework::AnimateManager::getInstance().getArmature(kLightFile, kLightName);
    if (!_light) return;
    _light->setScale(kLightScale);
    p_1->addChild(_light, kLightZ);
    _light->getAnimation().play(kMovement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

void TaskPopup::removeEffects() {
    // Pending calls are stopped before the effects go; otherwise a delayed playBanner or playLight
    // could put one back afterwards. This also cancels a confirm button that is still waiting to
    // show.
    stopAllActions();
    for (auto* effect : {&_banner, &_light})
        if (*effect) {
            (*effect)->removeFromParent();
            *effect = nullptr;
        }
    framework::AnimateManager::getInstance().clear(_bannerFile);
}

}  // namespace screens
