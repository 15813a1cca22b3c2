/*
 * Clones the gift cell template, fills in name, count and icon for one gift entry, then sets the
 * "x" and the number side by side from their measured widths.
 */
#include "screens/vip/VipGiftItem.h"

#include "engine/ui/Label.h"
#include "model/item/ItemManager.h"
#include "model/vip/VipDataProxy.h"
#include "screens/vip/VipTemplates.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr float kCountRowX = 127;

}  // namespace

std::shared_ptr<engine::ui::Widget> VipGiftItem::create(const model::VipGiftItemVo& giftItem) {
    // The template is loaded once and kept by the VIP model; each cell is a clone.
    auto cell = VipTemplates::getInstance().getGiftItemWidget()->clone();
    const model::ItemModel* item = model::ItemManager::getInstance().getItemModelByBaseId(giftItem.baseId);
    // An id that ItemManager has no model for leaves the title empty, and the cell is still built.
    cell->get<engine::ui::Label>("lab_title")->setText(item ? item->name : std::string());
    auto count = cell->get<engine::ui::Label>("lab_num");
    count->setText(std::to_string(giftItem.num));
    auto times = cell->get<engine::ui::Label>("Label_108");
    auto icon = widgets::ItemIcon::create();
    icon->setBaseId(giftItem.baseId);
    icon->setItemNum(1);
    const auto place = cell->get<engine::ui::Widget>("p_1");
    // Half the size is added so that the icon lands in the middle of p_1.
    icon->setPosition(place->position().x + place->contentSize().width / 2,
                      place->position().y + place->contentSize().height / 2);
    cell->addChild(icon);
    // "x" and the count as one row that ends at x 127.
    times->setVisible(true);
    count->setVisible(true);
    // Widths are taken after setText, since the number's width depends on its digits. With widths
    // 12 and 30, left is 127 - 42 = 85 and the count starts at 97.
    const float width = times->contentSize().width + count->contentSize().width;
    const float left = kCountRowX - width;
    times->setAnchorPoint({0, 0.5F});
    times->setPosition(left, times->position().y);
    count->setAnchorPoint({0, 0.5F});
    count->setPosition(left + times->contentSize().width, count->position().y);
    return cell;
}

}  // namespace screens
