/*
 * Keeps two values in step, the target level and the cost shown for it. open, minus and plus
 * change _target and let updateCostLabel work out the cost, while onMax takes both from one call.
 * onOk then decides by the cost on show and sends the target.
 */
#include "screens/forge/EqmBatchPoweredView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/forge/ForgeKeys.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;

int batchTeamLev() {
    return model::CharacterManager::getInstance().getTeamData().getLev();
}

}  // namespace

void EqmBatchPoweredView::init() {
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _level = _layout->get<engine::ui::Label>("lev_label");
    _cost = _layout->get<engine::ui::Label>("cost_label");
    _layout->get<engine::ui::Button>("btn_sub")->onTap(this, &EqmBatchPoweredView::onMinus);
    _layout->get<engine::ui::Button>("btn_add")->onTap(this, &EqmBatchPoweredView::onPlus);
    _layout->get<engine::ui::Button>("btn_max")->onTap(this, &EqmBatchPoweredView::onMax);
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &EqmBatchPoweredView::onOk);
    _layout->get<engine::ui::Button>("btn_cancel")->onTap(this, &EqmBatchPoweredView::onCancel);
}

void EqmBatchPoweredView::open() {
    // With nothing worn the lowest level reads as very high: the dialog stands at the team level, at no cost.
    const int lowest = model::ItemManager::getInstance().getMinPowerLv();
    // One level above the lowest piece, held at the team's level: lowest 12 with team 30 gives 13,
    // lowest 30 gives 30.
    _target = std::min(lowest + 1, batchTeamLev());
    updateCostLabel();
    addOpenAnim();
}

void EqmBatchPoweredView::showTarget() {
    _level->setText(base::formatText("Lv.%d", _target));
}

void EqmBatchPoweredView::updateCostLabel() {
    showTarget();
    // The cost is kept as well as shown, because onOk tests it.
    _shownCost = model::ItemManager::getInstance().getAllEqmPoweredCost(_target);
    _cost->setText(std::to_string(_shownCost));
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    _cost->setTextColor(engine::Color4(_shownCost > gold ? IH::colors::red : IH::colors::yellow));
}

void EqmBatchPoweredView::onMinus() {
    // The floor is 1, not the level that open started from, so the target can go below that start.
    if (_target <= 1) return;
    --_target;
    updateCostLabel();
}

void EqmBatchPoweredView::onPlus() {
    if (_target >= batchTeamLev()) {
        framework::ToastSink::getInstance().show("Gear enhance level cannot exceed team level");
        return;
    }
    ++_target;
    updateCostLabel();
}

void EqmBatchPoweredView::onMax() {
    // Level and cost come as a pair, so the cost is not worked out again, and it is written in
    // yellow without a look at the gold.
    const auto [lev, cost] = model::ItemManager::getInstance().getFitMoneyPowered(batchTeamLev());
    _target = lev;
    _shownCost = cost;
    showTarget();
    _cost->setText(std::to_string(cost));
    _cost->setTextColor(engine::Color4(IH::colors::yellow));
}

void EqmBatchPoweredView::onOk() {
    // No cost means there is nothing to raise to the target, so no request goes out. A cost shown
    // in red does not hold it back.
    if (_shownCost == 0) {
        framework::ToastSink::getInstance().show(base::formatText(
            "Your gear has all been enhanced to Lv.%d, it does not need to be enhanced anymore.", _target));
        return;
    }
    model::ItemManager::getInstance().sendBatchPoweredReq(_target);
}

void EqmBatchPoweredView::onCancel() {
    framework::WindowCtrl::getInstance().close(CmdName::EqmBatchPoweredView);
}

}  // namespace screens
