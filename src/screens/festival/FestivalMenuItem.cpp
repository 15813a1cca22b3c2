/*
 * Makes a menu entry that shows its view when tapped and sets its red dot from the data proxy at
 * each update().
 */
#include "screens/festival/FestivalMenuItem.h"

#include "model/festival/FestivalDataProxy.h"
#include "screens/festival/FestivalRenderMgr.h"
#include "screens/festival/FestivalTemplates.h"

namespace screens {

std::shared_ptr<FestivalMenuItem> FestivalMenuItem::create(int entryId) {
    auto item = std::make_shared<FestivalMenuItem>();
    item->init(entryId);
    return item;
}

void FestivalMenuItem::init(int entryId) {
    buildEntry(FestivalTemplates::getInstance().getWidgetMenuItem(), "festival", entryId);
    img_bg->addTouchEventListener(this, &FestivalMenuItem::onTouch);
}

void FestivalMenuItem::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    // Not forced, so a tap on the entry already shown rebuilds nothing. The pick is stored for
    // checkShowView(), which returns to it later.
    FestivalRenderMgr::getInstance().showView(key, false);
    model::FestivalDataProxy::getInstance().curShowViewKey = key;
}

void FestivalMenuItem::update(int entryId) {
    // checkShowView() identifies menu items by this key, so update() has to run before the item is
    // put into the list.
    key = entryId;
    auto& festivals = model::FestivalDataProxy::getInstance();
    if (!is_init) {
        is_init = true;
        if (const auto* entry = festivals.getMenuItemVoById(entryId)) {
            lab_title->setText(entry->title);
            img_icon->loadTexture(entry->res_icon + ".png");
        }
    }
    if (festivals.isCanGet(entryId))
        showNewsTip();
    else
        hideNewsTip();
}

}  // namespace screens
