/*
 * Shows what an item advances to and what that takes, and sends the request. setData does all the
 * drawing: it looks up the advance row by base id, keeps it in upgradeInfo_ for the later tap on
 * the cost icon, and either fills the panel or switches to the error state. onOk changes nothing
 * on screen; the result arrives as a notifier message and goes through setData again, so the
 * advanced item is drawn like a newly chosen one.
 */
#include "screens/forge/EqmUpgradeView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;

// The icon becomes a child of the named layout widget, which thus sets its position; the returned
// pointer lets setData change what it shows.
std::shared_ptr<widgets::ItemIcon> upgradeIconAt(engine::ui::Widget& layout, std::string_view place) {
    auto icon = widgets::ItemIcon::create();
    layout.get<engine::ui::Widget>(place)->addChildWidget(icon);
    return icon;
}

// True means that the player has too little of something, which is shown in red.
engine::Color4 upgradeShortColour(bool shortOf) {
    return engine::Color4(shortOf ? IH::colors::red : IH::colors::yellow);
}

}  // namespace

EqmUpgradeView::EqmUpgradeView() = default;

std::shared_ptr<ForgeTabPanel> EqmUpgradeView::create() {
    auto tab = std::make_shared<EqmUpgradeView>();
    tab->build();
    return tab;
}

void EqmUpgradeView::build() {
    _layout = engine::ui::loadLayout(kLayout);
    addChildWidget(_layout);
    panel_handle = _layout->get<engine::ui::Widget>("panel_handle");
    panel_err = _layout->get<engine::ui::Widget>("panel_err");
    panel_tips = _layout->get<engine::ui::Widget>("panel_tips");
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    lab_cost = _layout->get<engine::ui::Label>("lab_cost");
    btn_ok = _layout->get<engine::ui::Button>("btn_ok");
    resIcon = upgradeIconAt(*_layout, "p_1");
    AfterEquip = upgradeIconAt(*_layout, "p_2");
    resIcon->setClickEnable(true);
    AfterEquip->setClickEnable(true);
    resIcon->getClickImg()->onTap(this, &EqmUpgradeView::onCost);
    // The target icon needs the press and the release as separate events, since its info panel
    // shows only while held; the cost icon needs just a tap.
    AfterEquip->getClickImg()->addTouchEventListener(this, &EqmUpgradeView::onTargetTouch);
    btn_ok->onTap(this, &EqmUpgradeView::onOk);
    // Registered at build, not on opening, so a result is taken in even while another tab is in
    // front.
    framework::Notifier::getInstance().regist(
        CmdName::EqmUpgradeSuc, framework::Notifier::Stays<model::EqmUpgradeResult>{this, &EqmUpgradeView::onUpgrade});
}

void EqmUpgradeView::setData(std::shared_ptr<const model::Item> item, int loc) {
    _item = std::move(item);
    location = loc;
    auto& items = model::ItemManager::getInstance();
    // A missing item or mode becomes base id 0, so the lookup below decides alone whether the
    // error state is shown.
    const int baseId = _item && _item->mode ? _item->mode->base_id : 0;
    upgradeInfo_ = items.getEqmUpgradeInfo(baseId);
    if (!upgradeInfo_) {
        panel_handle->setVisible(false);
        panel_err->setVisible(true);
        // The hint belongs to the piece shown: one without a row has none.
        panel_tips->setVisible(false);
        btn_ok->setBright(false);
        btn_ok->setTouchEnabled(false);
        return;
    }
    const auto& row = *upgradeInfo_;
    // Undoes the error state, as the same tab serves one piece after another and the last one may
    // have had no row.
    panel_handle->setVisible(true);
    panel_err->setVisible(false);
    AfterEquip->setBaseId(row.target_base_id);
    // The tag carries the target's base id to onTargetTouch, which gets only the widget; it must
    // change together with the icon.
    AfterEquip->getClickImg()->setTag(row.target_base_id);
    resIcon->setBaseId(row.cost_base_id);
    const int owned = items.getQuantityByBaseId(row.cost_base_id);
    lab_num->setText(base::formatText("%d/%d", owned, row.cost_num));
    // Owning exactly the number needed is enough: 12 of 20 reads "12/20" in red, 20 of 20 is
    // yellow. The gold below follows the same rule.
    lab_num->setTextColor(upgradeShortColour(owned < row.cost_num));
    lab_cost->setText(std::to_string(row.coin));
    lab_cost->setTextColor(
        upgradeShortColour(model::CharacterManager::getInstance().getAssetData().getGold() < row.coin));
    const model::ItemModel* cost = items.getItemModelByBaseId(row.cost_base_id);
    lab_name->setText(cost ? cost->name : std::string());
    // The name is that of the shard, but its colour follows the quality of the worn piece, with
    // white where that quality has no colour.
    lab_name->setTextColor(engine::Color4(
        IH::getColorByQuality(_item && _item->mode ? _item->mode->quality : 0).value_or(IH::colors::white)));
    // Whether the button works is the item manager's answer, not a sum of the colours above. The
    // hint covers the team level alone: with 45 needed it shows at 44 and is gone at 45.
    const bool possible = items.isCanEqmUpgradeByBaseId(baseId).first;
    panel_tips->setVisible(model::CharacterDataProxy::getInstance().getTeamLev() < row.team_lev);
    lab_tips->setText(std::to_string(row.team_lev));
    btn_ok->setBright(possible);
    btn_ok->setTouchEnabled(possible);
}

// Opens the window for finding the shards. Without an advance row there is no shard id to look
// for, so the tap does nothing.
void EqmUpgradeView::onCost() {
    if (!upgradeInfo_) return;
    framework::WindowCtrl::getInstance().open(CmdName::FindEqmView, {.find_type = IH::find_type::upgrade_res,
                                                                     .eqm_type = IH::itemType::equip_fragment,
                                                                     .res_baseid = upgradeInfo_->cost_base_id});
}

// Cancelled hides the panel as Ended does; otherwise a touch taken away from the icon would leave
// it open. Other touch events change nothing.
void EqmUpgradeView::onTargetTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

// The position sent is the item type from the piece's mode, not the stored location.
void EqmUpgradeView::onOk() {
    if (!_item || !_item->mode) return;
    model::ItemManager::getInstance().sendEquipUpgradeReq(
        {.hero_id = _item->hero_id, .item_id = _item->id, .eqm_pos = _item->mode->item_type});
}

// Takes both the item and the location from the result, so the next advance row is looked up for
// the new piece, or the error state appears if it has none.
void EqmUpgradeView::onUpgrade(const model::EqmUpgradeResult& result) {
    setData(result.item, result.location);
}

}  // namespace screens
