/*
 * Draws one selectable head by wrapping a HeadIcon and laying a selection image over it when
 * needed. setFaceId can be called again on the same cell to redraw it, and touches on the icon are
 * passed on to the stored handler.
 */
#include "screens/team/ChangeHeadItem.h"

#include "engine/ui/ImageView.h"
#include "model/role/CharacterManager.h"
#include "widgets/HeadIcon.h"

namespace screens {

ChangeHeadItem::ChangeHeadItem() {
    setContentSize({widgets::HeadIcon::icon_width, widgets::HeadIcon::icon_height});
    setAnchorPoint({0.5F, 0});
    head_icon = widgets::HeadIcon::create();
    head_icon->setPosition(widgets::HeadIcon::icon_width / 2, widgets::HeadIcon::icon_height / 2);
    addChildWidget(head_icon);
}

void ChangeHeadItem::setFaceId(int faceId) {
    face_id = faceId;
    // The name follows the id, so face 12 gives head_item_12.
    setName("head_item_" + std::to_string(faceId));
    head_icon->setFaceId(faceId, model::CharacterManager::getInstance().getBaseData().getSex());
}

void ChangeHeadItem::isSelect(bool flag) {
    if (flag && !select_img) {
        select_img = engine::ui::ImageView::create("guild_select.png");
        select_img->setPosition(widgets::HeadIcon::icon_width / 2, widgets::HeadIcon::icon_height / 2);
        addChildWidget(select_img);
    }
    // A cell that has never been marked has no image, so isSelect(false) on it does nothing.
    if (select_img) select_img->setVisible(flag);
}

bool ChangeHeadItem::isMarked() const {
    return select_img && select_img->isVisible();
}

void ChangeHeadItem::setHeadTouch(HeadTouch handler) {
    _handler = std::move(handler);
    // The lambda reads _handler when a touch arrives, so an empty handler simply drops the touch.
    head_icon->setClickEvent({*this, "head", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                  if (_handler) _handler(*this, type);
                              }});
}

}  // namespace screens
