/*
 * Loads the gift cell's layout whenever none is held and hands out the one shared template by
 * reference.
 */
#include "screens/vip/VipTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

const std::shared_ptr<engine::ui::Widget>& VipTemplates::getGiftItemWidget() {
    if (!_giftItemTemplate) _giftItemTemplate = engine::ui::loadLayout("vip/VipGiftItem.ExportJson");
    return _giftItemTemplate;
}

}  // namespace screens
