/*
 * Lets the player choose shards from the bag to pay for a reset of a piece's appraisals. Opening
 * clears the last choice and then adds the shard icons one by one through a timed action. Taps
 * change the counts in _materialTbl, keyed by item id, and each change redraws the cell and the
 * total against the need. OK sends the piece together with that table.
 */
#include "screens/forge/EqmIdentifyResetPanel.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/WindowCtrl.h"
#include "model/forge/ForgeKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemIcon.h"

namespace screens {
namespace {

constexpr float kResetIconScale = 0.9F;
// Marks the action that adds icons, so that it can be stopped without touching the panel's other
// actions.
constexpr int kResetAddTag = 4711;

}  // namespace

void EqmIdentifyResetPanel::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &EqmIdentifyResetPanel::onOk);
    _layout->get<engine::ui::Button>("btn_cancel")->onTap(this, &EqmIdentifyResetPanel::onCancel);
    _grid = framework::DisplayUtil::createAdaptScrollView(kWidth, kHeight, kRowHeight, 0, kPerRow);
    _layout->get<engine::ui::Widget>("p_grid")->addChildWidget(_grid);
}

void EqmIdentifyResetPanel::open() {
    itemData = paramsOr<model::EqmIdentifyResetParams>().item_data;
    _materialTbl.clear();
    _cells.clear();
    _grid->innerContainer()->removeAllChildren();
    _shards = model::ItemManager::getInstance().getItemArrByItemType(model::ItemHelper::itemType::equip_fragment);
    // The division is done in double so that a part-filled row counts: with five in a row, 11
    // shards need 3 rows, where whole-number division would give 2.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(_shards.size()) / kPerRow));
    // Never lower than the view, so a few shards still start at its top.
    _grid->setInnerContainerSize({kWidth, std::max(kHeight, static_cast<float>(rows) * kRowHeight)});
    _grid->jumpToTop();
    update();
    // An earlier fill may still be running; it is stopped before a new one starts.
    stopActionsByTag(kResetAddTag);
    if (!_shards.empty()) {
        namespace A = engine::action;
        // The call comes before the delay, so the first icon appears without a wait. One repeat is
        // made for each shard.
        auto adding = A::repeat(A::sequence({A::call([this] { addNextIcon(); }), A::delay(kAddEvery)}),
                                static_cast<int>(_shards.size()));
        adding->setTag(kResetAddTag);
        runAction(adding);
    }
    addOpenAnim();
}

void EqmIdentifyResetPanel::addNextIcon() {
    // The number of cells already made is also the index of the next shard, so no separate counter
    // is needed.
    const std::size_t index = _cells.size();
    if (index >= _shards.size()) return;
    Cell cell;
    cell.item = _shards[index];
    cell.icon = widgets::ItemIcon::create();
    cell.icon->setBaseId(cell.item->mode ? cell.item->mode->base_id : 0);
    cell.icon->isShowNumLabel(false);
    cell.icon->isShowEqmLv(false);
    cell.icon->setScale(kResetIconScale);
    const float height = _grid->innerContainerSize().height;
    const auto column = static_cast<float>(index % kPerRow);
    const auto row = static_cast<float>(index / kPerRow);
    // Heights count from the bottom, so rows are taken off the full height. With five in a row,
    // index 6 is column 1, row 1: its centre is 1.5 cells from the left and 1.5 rows below the
    // top, raised by 10.
    cell.icon->setPosition(kWidth / kPerRow * (column + 0.5F), height - kRowHeight * (row + 0.5F) + 10);
    cell.icon->setClickEnable(true);
    // The handlers keep the index and not a reference to the cell, because _cells moves its
    // elements as it grows.
    cell.icon->getClickImg()->onTap({*this, "resetTap", [this, index] { tapCell(index); }});
    cell.count = engine::ui::Label::create({}, {});
    cell.count->setFontSize(18);
    cell.count->setTextColor(engine::Color4{251, 241, 160});
    cell.count->setPosition(0, -56);
    cell.icon->addChild(cell.count, 3);
    cell.minus = engine::ui::Button::create("btn_up_11.png", "btn_down_11.png");
    cell.minus->setPosition(widgets::ItemIcon::half_width - 6, widgets::ItemIcon::half_height - 6);
    cell.minus->onTap({*this, "resetMinus", [this, index] { tapMinus(index); }});
    cell.icon->addChildWidget(cell.minus);
    _grid->innerContainer()->addChildWidget(cell.icon);
    _cells.push_back(cell);
    showCell(_cells.back());
}

// A shard with no entry in the table counts as 0 chosen, and the minus button shows only above 0.
void EqmIdentifyResetPanel::showCell(const Cell& cell) {
    const auto found = _materialTbl.find(cell.item->id);
    const int chosen = found == _materialTbl.end() ? 0 : found->second;
    cell.count->setText(base::formatText("%d/%d", chosen, cell.item->quantity));
    cell.minus->setVisible(chosen > 0);
}

void EqmIdentifyResetPanel::tapCell(std::size_t index) {
    // Taps stop counting once the total meets the need: with 5 needed, 3 of one shard and 2 of
    // another block any more until a minus. When the need is 0 the choice is full from the start.
    if (index >= _cells.size() || isFullMaterial()) return;
    const auto& cell = _cells[index];
    int& chosen = _materialTbl[cell.item->id];
    if (chosen >= cell.item->quantity) return;
    ++chosen;
    showCell(cell);
    update();
}

// Has no test for a full choice, as taking a shard back is how the player changes it.
void EqmIdentifyResetPanel::tapMinus(std::size_t index) {
    if (index >= _cells.size()) return;
    const auto& cell = _cells[index];
    int& chosen = _materialTbl[cell.item->id];
    if (chosen > 0) --chosen;
    showCell(cell);
    update();
}

// Outfits are looked up by hero and position, other gear by base id. The result is 0 without a
// piece or a matching row.
int EqmIdentifyResetPanel::pieceNum() const {
    if (!itemData || !itemData->mode) return 0;
    auto& items = model::ItemManager::getInstance();
    const auto row = itemData->mode->item_type == model::ItemManager::kFashionPos
                         ? items.getFashionIdentifyResetInfo(itemData->hero_id, itemData->mode->item_type)
                         : items.getEqmIdentifyResetInfo(itemData->mode->base_id);
    return row ? row->piece_num : 0;
}

void EqmIdentifyResetPanel::update() {
    const int need = pieceNum();
    lab_tips->setText(base::formatText("Select %d Shards and tap OK to reset number of appraisals.", need));
    lab_num->setText(base::formatText("Selected:  %d / %d", getCurMaterialNum(), need));
}

// Entries can stay in the table at 0 after a minus; they add nothing.
int EqmIdentifyResetPanel::getCurMaterialNum() const {
    int total = 0;
    for (const auto& [id, count] : _materialTbl)
        if (count > 0) total += count;
    return total;
}

bool EqmIdentifyResetPanel::isFullMaterial() const {
    return getCurMaterialNum() >= pieceNum();
}

// Sending leaves the panel open and the chosen counts as they are.
void EqmIdentifyResetPanel::onOk() {
    if (!itemData || !itemData->mode) return;
    model::ItemManager::getInstance().sendEquipIdentifyReset({.hero_id = itemData->hero_id,
                                                              .eqm_pos = itemData->mode->item_type,
                                                              .item_id = itemData->id,
                                                              .cost_arr = _materialTbl});
}

void EqmIdentifyResetPanel::onCancel() {
    framework::WindowCtrl::getInstance().close(CmdName::EqmIdentifyResetPanel);
}

// The running action calls addNextIcon on this panel, so it is stopped before the cells are
// dropped.
void EqmIdentifyResetPanel::dispose() {
    stopActionsByTag(kResetAddTag);
    _cells.clear();
}

}  // namespace screens
