// The guard window's Evolve tab: a guard's stars raised for its cards and gold, and where to find more cards.

#include "screens/rescontend/ResContendGuardView.h"

#include "base/Format.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/hero/FindEqmParams.h"
#include "model/hero/HeroKeys.h"
#include "model/item/ItemHelper.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "screens/rescontend/ResContendGuardParts.h"
#include "screens/rescontend/ResContendLook.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
using guardview::addGuardRows;
using guardview::gridIn;
using guardview::makeLabel;
using model::ResContendManager;

constexpr engine::Color4 kAffordable{255, 153, 0};
constexpr engine::Color4 kShort{255, 17, 0};

}  // namespace

// Takes whatever _currentWidget holds as the root of this tab, so it must run while that is the
// Evolve layout. The named children are looked up in that root, and the price row and attribute
// lines are built here in code. The other methods of the tab use the members set here.
void ResContendGuardView::buildAdvance() {
    _advance = _currentWidget;
    _avcGrid = gridIn(_advance->get<engine::ui::Widget>("image_container"), {530, 474}, 2, {268, 156});
    _avcName = _advance->get<engine::ui::Label>("label_guard_name");
    _avcProgress = _advance->get<engine::ui::Label>("label_advance_progress");
    _avcBar = _advance->get<engine::ui::LoadingBar>("progress_advance_exp");
    auto right = _advance->get<engine::ui::Widget>("image_right");
    // The lines run downwards 40 apart, at y 370, 330 and 290 for the first three.
    // _updateAVCSelectItem writes to indexes 0 to 2, so the array needs at least three entries.
    for (std::size_t k = 0; k < _avcLines.size(); ++k) {
        _avcLines[k] = makeLabel(20, {255, 255, 255});
        _avcLines[k]->setAnchorPoint({0, 0.5F});
        _avcLines[k]->setPosition(40, 370 - 40 * static_cast<float>(k));
        right->addChildWidget(_avcLines[k]);
    }
    auto cost = makeLabel(20);
    cost->setText("Cost");
    cost->setAnchorPoint({0, 0.5F});
    cost->setPosition(40, 200);
    right->addChildWidget(cost);
    auto gold = engine::ui::ImageView::create(std::string(model::ResContendEnum::REWARD_ASSET(1)));
    gold->setPosition(110, 200);
    right->addChildWidget(gold);
    _avcCost = makeLabel(22, kAffordable);
    _avcCost->setName("label_cost");
    _avcCost->setAnchorPoint({0, 0.5F});
    _avcCost->setPosition(135, 200);
    right->addChildWidget(_avcCost);
    _avcCostCaption = cost;
    _avcCostCoin = gold;
    // With no guard chosen there is no price to show, so the caption and coin stay hidden until
    // _updateAVCSelectItem fills the price in.
    cost->setVisible(false);
    gold->setVisible(false);
    _advance->get<engine::ui::Button>("button_advance")->onTap(this, &ResContendGuardView::onAdvance);
    _advance->get<engine::ui::Button>("button_drop_guide")->onTap(this, &ResContendGuardView::onDropGuide);
}

void ResContendGuardView::_initAdvanceGuard() {
    _isFillAdvance = true;
    startGuardRows(*_avcGrid, *_advance, _fillAVCGuardIndex, &ResContendGuardView::fillAdvanceBatch);
}

// A true result from addGuardRows ends the filling, and the timer bound to this method is then
// removed so that it is not called again. The row dictionary filled here is the one _upgradeGuard
// searches later. A tap on a row comes back through the lambda as the new selection.
void ResContendGuardView::fillAdvanceBatch() {
    if (addGuardRows<GuardAdvanceItem>(_fillAVCGuardIndex, _avc_guardItemDict, *_avcGrid, "evolve_",
                                       [this](GuardListItem& chosen) { _updateAVCSelectItem(chosen); }))
        framework::TimerManager::getInstance().removeTimer({this, &ResContendGuardView::fillAdvanceBatch});
}

// Moves the selection to the given row and redraws the right pane from that row's own data. The
// old row is cleared before the new one is marked, so passing the row already selected, as
// _upgradeGuard does, still leaves it marked.
void ResContendGuardView::_updateAVCSelectItem(GuardListItem& row) {
    if (_avc_selectItem) _avc_selectItem->select(false);
    row.select(true);
    // This pointer does not own the row. The entry in _avc_guardItemDict keeps it alive, so
    // dropping that entry means resetting this pointer too.
    _avc_selectItem = &row;
    const auto& guard = row.getData();
    _avcName->setText(base::formatText("%s Grade %d", guard.name.c_str(), guard.stars));
    // The casts drop any fraction, so an attribute of 1250.9 reads as 1250.
    _avcLines[0]->setText(base::formatText("HP:  %d", static_cast<int>(resGuardAttr(guard.attrData, A::hp))));
    _avcLines[1]->setText(base::formatText("ATK:  %d", static_cast<int>(resGuardAttr(guard.attrData, A::atk))));
    _avcLines[2]->setText(base::formatText("DEF:  %d", static_cast<int>(resGuardAttr(guard.attrData, A::pdef))));
    _avcBar->setPercent(static_cast<float>(guardCardPercent(guard.currentExp, guard.totalExp)));
    _avcProgress->setText(base::formatText("%d/%d", guard.currentExp, guard.totalExp));
    _avcCost->setText(std::to_string(guard.totalGold));
    _avcCostCaption->setVisible(true);
    _avcCostCoin->setVisible(true);
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    // Having exactly the price counts as enough: for a price of 500, 500 gold gives kAffordable
    // and 499 gives kShort.
    _avcCost->setTextColor(gold >= guard.totalGold ? kAffordable : kShort);
    // Kept for onDropGuide, which looks up sources for this guard and does nothing while the id is
    // 0.
    _cur_guard_id = guard.baseId;
}

void ResContendGuardView::onAdvance() {
    if (!_avc_selectItem) return;
    ResContendManager::getInstance().reqUpgradeGuard(_avc_selectItem->getData().baseId);
}

// Redraws one guard from the manager's current data. Nothing changes if the guard has no row here
// or the manager does not hold it. The row gets its data first, because _updateAVCSelectItem reads
// from the row and would otherwise show the old stars and costs.
void ResContendGuardView::_upgradeGuard(const int& guardId) {
    const auto row = _avc_guardItemDict.find(guardId);
    const auto* guard = ResContendManager::getInstance().getAcquireGuard(guardId);
    if (row == _avc_guardItemDict.end() || !guard) return;
    row->second->setData(*guard);
    // The pane follows only the selected guard, so an upgrade of another one refreshes its row and
    // leaves the pane alone.
    if (_avc_selectItem == row->second.get()) _updateAVCSelectItem(*row->second);
}

void ResContendGuardView::onDropGuide() {
    if (_cur_guard_id == 0) return;
    framework::WindowCtrl::getInstance().open(CmdName::FindEqmView,
                                              {.find_type = model::ItemHelper::find_type::defguard,
                                               .eqm_type = model::ItemHelper::itemType::Normal,
                                               .res_baseid = _cur_guard_id});
}

}  // namespace screens
