#include "widgets/EquipIcon.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"

namespace widgets {

namespace {

constexpr engine::Color4 kTypeColour{203, 184, 140, 255};

}  // namespace

std::shared_ptr<EquipIcon> EquipIcon::create(int slotType) {
    auto slot = std::make_shared<EquipIcon>();
    slot->_slotType = slotType;
    slot->setContentSize({ItemIcon::icon_width, ItemIcon::icon_height});
    slot->setAnchorPoint({0.5F, 0.5F});
    slot->setTouchEnabled(true);
    slot->setName("slot_" + std::to_string(slotType));
    slot->_icon = ItemIcon::create();
    slot->_icon->setPosition(ItemIcon::half_width, ItemIcon::half_height);
    slot->addChildWidget(slot->_icon);
    slot->_typeLabel =
        engine::ui::Label::create("", {.size = 16, .color = kTypeColour, .hAlign = engine::ui::HAlign::Center});
    slot->_typeLabel->setAnchorPoint({0.5F, 0.5F});
    slot->_typeLabel->setPosition(ItemIcon::half_width, ItemIcon::half_height);
    slot->addChildWidget(slot->_typeLabel);
    slot->_add = engine::ui::ImageView::create("hero_eqm_add.png");
    slot->_add->setPosition(ItemIcon::icon_width - 12, 14);
    slot->_add->setVisible(false);
    slot->addChildWidget(slot->_add);
    slot->_up = engine::ui::ImageView::create("hero_eqm_up.png");
    slot->_up->setPosition(ItemIcon::icon_width - 12, ItemIcon::icon_height - 14);
    slot->_up->setVisible(false);
    slot->addChildWidget(slot->_up);
    slot->_lock = engine::ui::ImageView::create("hero_slot_lock.png");
    slot->_lock->setPosition(ItemIcon::half_width, ItemIcon::half_height);
    slot->_lock->setVisible(false);
    slot->addChildWidget(slot->_lock);
    slot->redraw();
    return slot;
}

void EquipIcon::setItem(std::shared_ptr<model::Item> item) {
    _item = std::move(item);
    redraw();
}

void EquipIcon::setIsBattle(bool battle) {
    _battle = battle;
    redraw();
}

void EquipIcon::setLocked(bool locked) {
    _locked = locked;
    redraw();
}

void EquipIcon::showAddBtn(bool show) {
    _addShown = show;
    _add->setVisible(show);
}

void EquipIcon::showUpArrow(bool show) {
    _upShown = show;
    _up->setVisible(show);
}

void EquipIcon::setClick(TouchCallback callback) {
    addTouchEventListener(std::move(callback));
}

void EquipIcon::redraw() {
    const bool has = _item && _item->mode;
    _icon->setBaseId(has ? _item->mode->base_id : 0);
    _icon->setPowerNum(has ? _item->powered_lev : 0);
    _lock->setVisible(_locked);
    _typeLabel->setVisible(!has && !_locked);
    _typeLabel->setText(_battle ? std::string(model::ItemHelper::getTypeName(_slotType)) : "Inactive");
}

}  // namespace widgets
