/*
 * Shows one material with its chosen and owned units. A tap only raises a change event and leaves
 * _chosen alone; the count moves when changeContent is called, and showCount then redraws the text
 * and the minus.
 */
#include "screens/forge/EnchantItem.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "model/item/Item.h"
#include "widgets/BatchItemIcon.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

std::shared_ptr<EnchantItem> EnchantItem::create() {
    auto row = std::make_shared<EnchantItem>();
    row->build();
    return row;
}

void EnchantItem::build() {
    setContentSize({kSide, kSide});
    setScale(kScale);
    _icon = widgets::ItemIcon::create();
    _icon->setPosition(kSide / 2, kSide / 2 + 8);
    // The icon's own number is off because _count shows the units at the foot of the row.
    _icon->isShowNumLabel(false);
    _icon->setClickEnable(true);
    _icon->getClickImg()->onTap(this, &EnchantItem::tapIcon);
    addChildWidget(_icon);
    _minus = engine::ui::Button::create("btn_up_11.png", "btn_down_11.png");
    _minus->setPosition(kSide - 14, kSide - 10);
    _minus->onTap(this, &EnchantItem::tapMinus);
    addChildWidget(_minus);
    _count = widgets::outlinedLabel(20, {251, 241, 160});
    _count->setPosition(kSide / 2, 8);
    addChildWidget(_count);
}

void EnchantItem::setData(std::shared_ptr<model::Item> bagItem) {
    _item = std::move(bagItem);
    _chosen = 0;
    // An absent item, or one without a mode, gives base id 0, and the count then reads 0/0.
    _icon->setBaseId(_item && _item->mode ? _item->mode->base_id : 0);
    showCount();
}

void EnchantItem::showCount() {
    _count->setText(base::formatText("%d/%d", _chosen, _item ? _item->quantity : 0));
    _minus->setVisible(_chosen > 0);
}

void EnchantItem::changeContent(int type) {
    // The count stays between 0 and the owned quantity: with 3 owned, a fourth call with type 1
    // leaves it at 3/3. Other types just redraw.
    if (type == 1 && _item && _chosen < _item->quantity) ++_chosen;
    if (type == 2 && _chosen > 0) --_chosen;
    showCount();
}

void EnchantItem::tapIcon() {
    if (!_item || _chosen >= _item->quantity) return;
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmEnchantEnergy,
                                                   widgets::EnchantEnergyChange{.change_type = 1});
}

void EnchantItem::tapMinus() {
    // No check is needed on the count, as showCount hides the button while nothing is chosen.
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmEnchantEnergy,
                                                   widgets::EnchantEnergyChange{.change_type = 2});
}

}  // namespace screens
