/*
 * Lets the player choose how many of one stack to sell or open, and sends that number with the
 * stack's id. A derived init calls build first, which finds the shared widgets and connects the
 * count buttons; open then hands the item to setitem_data, which resets the count, lets the
 * derived fill set its own texts and shows the count. The buttons change _sellNum and call
 * showCount again, and the confirming handlers read it.
 */
#include "screens/bag/ItemCountViews.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/WindowCtrl.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemIcon.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;
constexpr float kPriceRowsFromX = -80;
constexpr float kPriceRowGap = 10;

// An item without a mode gets the diamond picture, as does each money type other than glodCoin.
const char* currencyPicture(const model::Item& item) {
    return item.mode && item.mode->money_type == IH::moneyType::glodCoin ? "gold.png" : "diamond.png";
}

void nameInQuality(engine::ui::Label& label, const model::Item& item) {
    if (!item.mode) return;
    label.setText(item.mode->name);
    label.setTextColor(engine::Color4(IH::getColorByQuality(item.mode->quality).value_or(IH::colors::white)));
}

}  // namespace

// Has to run before setitem_data, which uses the icon and the labels found here without checking
// them.
void ItemCountView::build(const char* layout) {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout(layout);
    createUiLayer().addWidget(_layout);
    sell_num_label = _layout->get<engine::ui::Label>("sell_num_label");
    total_price_label = _layout->get<engine::ui::Label>("total_price_label");
    _icon = widgets::ItemIcon::create();
    _layout->get<engine::ui::Widget>("p_icon")->addChildWidget(_icon);
    _layout->get<engine::ui::Button>("sub_btn")->onTap(this, &ItemCountView::onSub);
    _layout->get<engine::ui::Button>("add_btn")->onTap(this, &ItemCountView::onAdd);
    // Max acts as soon as a touch on it begins.
    _layout->get<engine::ui::Button>("max_btn")->addTouchEventListener(this, &ItemCountView::onMax);
    _layout->get<engine::ui::Button>("cancel_btn")->onTap(this, &ItemCountView::onCancel);
}

void ItemCountView::open() {
    if (const auto* item = paramsAs<std::shared_ptr<model::Item>>(); item && *item) setitem_data(*item);
    addOpenAnim();
}

// The count goes back to 1, so a number chosen for an earlier stack is not carried over. An item
// without a mode stops before fill, which is why the fill methods read mode unchecked.
void ItemCountView::setitem_data(const std::shared_ptr<model::Item>& item) {
    item_data = item;
    _sellNum = 1;
    if (!item || !item->mode) return;
    _icon->setBaseId(item->mode->base_id);
    fill();
    showCount();
}

void ItemCountView::showCount() {
    if (!item_data) return;
    sell_num_label->setText(base::formatText("%d/%d", _sellNum, item_data->quantity));
    // The price is held in 64 bits so that the product does not overflow an int. With 3 chosen of
    // 10 at a price of 250 the labels read "3/10" and "750".
    const std::int64_t price = item_data->mode ? item_data->mode->sell_price : 0;
    total_price_label->setText(std::to_string(price * _sellNum));
}

void ItemCountView::onSub() {
    if (_sellNum <= 1) return;
    --_sellNum;
    showCount();
}

// The quantity is read from the shared item at each tap, so the upper limit follows a change of
// the stack while the window is open.
void ItemCountView::onAdd() {
    if (!item_data || _sellNum >= item_data->quantity) return;
    ++_sellNum;
    showCount();
}

void ItemCountView::onMax(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    // The listener is also told of the later phases of a touch; without this test one press would
    // set the count several times.
    if (type != engine::ui::TouchEventType::Began || !item_data) return;
    _sellNum = std::max(1, item_data->quantity);
    showCount();
}

// key() comes from the derived class, so this one handler closes whichever of the two windows is
// open.
void ItemCountView::onCancel() {
    framework::WindowCtrl::getInstance().close(key());
}

// --- the batch window ------------------------------------------------------------------------------------------

void BatchUseItemView::init() {
    build(kLayout);
    _layout->get<engine::ui::Button>("cfm_btn")->onTap(this, &BatchUseItemView::onConfirm);
    // What stands above the price row moves down with the panel's top when a pack leaves the row out.
    _panel = _layout->get<engine::ui::Widget>("panel_bg");
    // Size and places are noted as the layout gives them, before fill changes them. The strict
    // comparison keeps the price row itself, and what stands level with or below it, out of
    // _upper.
    _panelSize = _panel->contentSize();
    _panelAt = _panel->position();
    _priceRow = _layout->get<engine::ui::Widget>("panel_money");
    for (const auto& child : _panel->children())
        if (child->position().y > _priceRow->position().y) _upper.emplace_back(child, child->position());
}

std::string_view BatchUseItemView::key() const {
    return CmdName::BatchUseItemView.name;
}

void BatchUseItemView::fill() {
    nameInQuality(*_layout->get<engine::ui::Label>("item_name_label"), *item_data);
    _layout->get<engine::ui::ImageView>("money_type_img")->loadTexture(currencyPicture(*item_data));
    const bool pack = item_data->mode->func_type == IH::func_type::gift_card;
    _priceRow->setVisible(!pack);
    // A pack has no price: the window is shorter by its row.
    const float cut = pack ? _priceRow->contentSize().height + kPriceRowGap * 2 : 0;
    // Each value is worked out from what init noted, not from the present one, so filling twice
    // does not shrink the panel twice. With a row 40 high, cut is 40 + 2 * 10 = 60: the panel gets
    // 60 shorter and is raised by 30, and the upper nodes go down by 60. For other items cut is 0,
    // which restores the layout.
    _panel->setContentSize({_panelSize.width, _panelSize.height - cut});
    _panel->setPosition({_panelAt.x, _panelAt.y + cut / 2});  // still in the middle of the screen
    for (const auto& [node, at] : _upper)
        node->setPosition({at.x, at.y - cut});
    // A pack has no price: its row stays empty.
    _layout->get<engine::ui::Label>("lab_title")->setText(pack ? "Open Several" : "Sell Several");
}

void BatchUseItemView::onConfirm() {
    if (!item_data || !item_data->mode) return;
    auto& items = model::ItemManager::getInstance();
    // Packs are opened through a use request and other items are turned into money by a sale. Both
    // name the stack by its id, not by its base id.
    if (item_data->mode->func_type == IH::func_type::gift_card)
        items.sendItemUseReq(1, item_data->id, _sellNum, 0);
    else
        items.sendSellItemReq(item_data->id, _sellNum);
}

// --- the sale window -------------------------------------------------------------------------------------------

void ItemSellView::init() {
    build(kLayout);
    _layout->get<engine::ui::Button>("sell_btn")->onTap(this, &ItemSellView::onSell);
}

std::string_view ItemSellView::key() const {
    return CmdName::BACKPACK_SELL_VIEW.name;
}

void ItemSellView::fill() {
    nameInQuality(*_layout->get<engine::ui::Label>("name_label"), *item_data);
    _layout->get<engine::ui::Label>("quantity_label")->setText(std::to_string(item_data->quantity));
    _layout->get<engine::ui::Label>("unit_price_label")->setText(std::to_string(item_data->mode->sell_price));
    _layout->get<engine::ui::ImageView>("unit_price_img")->loadTexture(currencyPicture(*item_data));
    _layout->get<engine::ui::ImageView>("total_price_img")->loadTexture(currencyPicture(*item_data));
    // Called here although setitem_data calls it again after fill: the total must be in its label
    // before the rows below are laid out by the widths of their parts.
    showCount();
    // The rows' widths change with the amounts: caption, picture and amount from x -80 of the row's middle.
    for (const auto& [row, caption, picture, amount] :
         {std::tuple{"row_unit", "lab_unit", "unit_price_img", "unit_price_label"},
          std::tuple{"row_total", "lab_total", "total_price_img", "total_price_label"}}) {
        auto rowNode = _layout->get<engine::ui::Widget>(row);
        framework::Helper::adjustPosX(
            {_layout->get<engine::ui::Widget>(caption), _layout->get<engine::ui::Widget>(picture),
             _layout->get<engine::ui::Widget>(amount)},
            rowNode->contentSize().width / 2 + kPriceRowsFromX - 60, kPriceRowGap);
    }
}

// Needs no check of the amount, since the buttons keep it from falling below 1 and stop it at the
// quantity held.
void ItemSellView::onSell() {
    if (item_data) model::ItemManager::getInstance().sendSellItemReq(item_data->id, _sellNum);
}

}  // namespace screens
