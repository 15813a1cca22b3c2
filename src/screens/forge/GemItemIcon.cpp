/*
 * Builds a list row once and refills it for whatever stack it is given, so one row can serve
 * different items over time. setData replaces the icon, count and both texts together and clears
 * the selection mark. The row keeps a shared hold on its item, which the list's owner can read
 * back when the row is tapped.
 */
#include "screens/forge/GemItemIcon.h"

#include "base/Format.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/core/AttrHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "screens/forge/GemTexts.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {
namespace {

// Anchored at the left middle, so texts of differing length start at the same x.
std::shared_ptr<engine::ui::Label> gemRowLabel(float size, engine::Color4 colour) {
    auto label = widgets::outlinedLabel(size, colour);
    label->setAnchorPoint({0, 0.5F});
    return label;
}

constexpr float kGemRowIconScale = 0.8F;

}  // namespace

std::shared_ptr<GemItemIcon> GemItemIcon::create() {
    auto row = std::make_shared<GemItemIcon>();
    row->build();
    return row;
}

void GemItemIcon::build() {
    setContentSize({kWidth, kHeight});
    setTouchEnabled(true);
    img_bg = engine::ui::ImageView::create();
    img_bg->loadTexture("well.png", engine::Insets{12, 12, 12, 12});
    // Slightly smaller than the row, 246 by 90 inside 250 by 96, which leaves a gap between
    // neighbouring rows.
    img_bg->setContentSize({kWidth - 4, kHeight - 6});
    img_bg->setPosition(kWidth / 2, kHeight / 2);
    addChildWidget(img_bg);
    img_select = engine::ui::ImageView::create();
    img_select->loadTexture("gem_row_select.png", engine::Insets{14, 14, 14, 14});
    img_select->setContentSize({kWidth - 4, kHeight - 6});
    img_select->setPosition(kWidth / 2, kHeight / 2);
    img_select->setVisible(false);
    addChildWidget(img_select);
    _icon = widgets::ItemIcon::create();
    _icon->setScale(kGemRowIconScale);
    _icon->setPosition(48, kHeight / 2);
    // The tap belongs to the row as a whole, where setTouchEvent registers it, so the icon's own
    // click is off.
    _icon->setClickEnable(false);
    addChildWidget(_icon);
    lab_lev = gemRowLabel(20, engine::Color4{255, 255, 255});
    lab_lev->setPosition(100, 64);
    addChildWidget(lab_lev);
    lab_attr = gemRowLabel(19, engine::Color4{142, 240, 106});
    lab_attr->setPosition(100, 32);
    addChildWidget(lab_attr);
}

void GemItemIcon::setData(std::shared_ptr<model::Item> bagItem) {
    _item = std::move(bagItem);
    // Both a null item and one without its mode record fall to id 0, so the lines below need no
    // further check of the record.
    const int baseId = _item && _item->mode ? _item->mode->base_id : 0;
    _icon->setBaseId(baseId);
    _icon->setItemNum(_item ? _item->quantity : 0);
    // A single gem shows no number; a stack of two or more does.
    _icon->isShowNumLabel(_item && _item->quantity > 1);
    const auto* gem = model::ItemManager::getInstance().getGemInfo(baseId);
    // Without a gem row the texts are emptied, or a reused row would keep the words of its
    // previous gem.
    lab_lev->setText(gem ? gemLevelText(*gem) : std::string());
    lab_attr->setText(gem ? gemAttrText(*gem) : std::string());
    // Filling a row unmarks it, so a caller that wants it selected must call setSelect after
    // setData.
    setSelect(false);
}

void GemItemIcon::setTouchEvent(TapCallback fn) {
    onTap(std::move(fn));
}

void GemItemIcon::setSelect(bool selected) {
    _selected = selected;
    img_select->setVisible(selected);
}

}  // namespace screens
