/*
 * Shows the numbers handed over at opening and plays an effect once near the panel's head. init
 * builds the layout and wires the button, open writes fresh numbers and hands playEffect to the
 * opening animation, and close takes the effect down again. _effect is both the handle of the
 * running effect and the sign that one exists, so close must reset it before another opening can
 * play a new one.
 */
#include "screens/team/TeamLevUpView.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/team/TeamKeys.h"

namespace screens {

namespace {

constexpr char kLayout[] = "ui/team/team_lev_up/team_lev_up.ExportJson";
constexpr char kEffectFile[] = "ui/team/team_lev_up/UItexiaozhanduishengji/UItexiaozhanduishengji.ExportJson";
constexpr char kEffectName[] = "UItexiaozhanduishengji";
constexpr float kEffectBelowTop = 60;  // behind the caption at the panel's head

}  // namespace

void TeamLevUpView::init() {
    framework::ComResMgr::getInstance().loadRes("ui/team/team.plist", "ui/team/team.pvr.ccz");
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("cfm_btn")->onTap(
        {*this, "confirm", [this] { framework::WindowCtrl::getInstance().close(name()); }});
}

void TeamLevUpView::open() {
    changeContent();
    addOpenAnim({this, &TeamLevUpView::playEffect});
}

void TeamLevUpView::changeContent() {
    const auto levUp = paramsOr<model::TeamLevUpParams>();
    // The label is used without a null check, so each name passed here must exist in the layout.
    const auto show = [this](const char* label, int value) {
        _layout->get<engine::ui::Label>(label)->setText(std::to_string(value));
    };
    show("old_lev_label", levUp.old_lev);
    show("new_lev_label", levUp.new_lev);
    show("old_phy_label", levUp.old_phy);
    show("new_phy_label", levUp.new_phy);
    show("old_max_phy_label", levUp.old_max_phy);
    show("new_max_phy_label", levUp.new_max_phy);
    // The heroes' level cap is the team level.
    show("old_hero_lev_label", levUp.old_lev);
    show("new_hero_lev_label", levUp.new_lev);
}

void TeamLevUpView::playEffect() {
    // A repeated call while an effect is held does nothing, so two never stack.
    if (_effect) return;
    _effect = framework::AnimateManager::getInstance().getArmature(kEffectFile, kEffectName);
    // Without an armature the popup still works, and close() finds nothing to take down.
    if (!_effect) return;
    auto panel = _layout->get<engine::ui::Widget>("panel_bg");
    // The point is measured in the panel but the effect becomes a child of the layout, hence the
    // way through world space. A panel of 600 by 400 gives (300, 340) in its own coordinates.
    const auto at =
        panel->convertToWorldSpace({panel->contentSize().width / 2, panel->contentSize().height - kEffectBelowTop});
    const auto local = _layout->convertToNodeSpace(at);
    _effect->setPosition(local.x, local.y);
    _layout->addChild(_effect, kEffectZ);
    _effect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void TeamLevUpView::close() {
    if (!_effect) return;
    _effect->getAnimation().stop();
    _effect->removeFromParent();
    _effect.reset();
    // The file is cleared last, once the armature made from it has been stopped, detached and
    // released here.
    framework::AnimateManager::getInstance().clear(kEffectFile);
}

}  // namespace screens
