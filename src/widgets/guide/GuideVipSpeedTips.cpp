/*
 * Keeps one hint in GuideViewHolder and moves it on and off the battle's plot layer under a fixed
 * tag. The first getInstance builds it through make, so the layout is loaded and the bubble sized
 * once, and later shows reuse the same node. Showing and hiding both do nothing when there is no
 * plot layer.
 */
#include "widgets/guide/GuideVipSpeedTips.h"

#include "battle/flow/BattleController.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperText.h"
#include "widgets/guide/GuideViewHolder.h"

namespace widgets {

namespace act = engine::action;

GuideVipSpeedTips& GuideVipSpeedTips::getInstance() {
    return GuideViewHolder<GuideVipSpeedTips>::view();
}

void GuideVipSpeedTips::destoryInstance() {
    GuideViewHolder<GuideVipSpeedTips>::forget();
}

std::shared_ptr<GuideVipSpeedTips> GuideVipSpeedTips::make() {
    auto hint = std::make_shared<GuideVipSpeedTips>();
    hint->build();
    return hint;
}

void GuideVipSpeedTips::build() {
    framework::DisplayUtil::fit(*this);
    _layout = engine::ui::loadLayout(kLayout);
    addWidget(_layout);
    _click = _layout->get<engine::ui::ImageView>("img_click");
    _click->setTouchEnabled(false);
    _click->onTap(this, &GuideVipSpeedTips::hide);
    _label = _layout->get<engine::ui::Label>("Label_27");
    _label->setText(framework::Helper::insertnl(_label->text(), kWrapUnits));
    // Measured after the wrapping, so the bubble fits the broken lines: a 200 by 60 text gives 250
    // by 95.
    const auto text = _label->contentSize();
    _click->setContentSize({text.width + kPadX, text.height + kPadY});
}

void GuideVipSpeedTips::show() {
    auto parent = battle::BattleController::getInstance().getPlotLayer();
    if (!parent) return;
    placeGuideTag(*parent, *this, kTag);
    _click->setTouchEnabled(false);
    // A hint already on the layer keeps its running actions through placeGuideTag. Without this
    // stop, a second show at 1.5 seconds would unlock at 2 instead of 3.5.
    stopAllActions();
    runAction(act::sequence({act::delay(kLockSeconds), act::call([this] { _click->setTouchEnabled(true); })}));
}

void GuideVipSpeedTips::hide() {
    if (auto parent = battle::BattleController::getInstance().getPlotLayer()) removeGuideTag(*parent, kTag);
}

}  // namespace widgets
