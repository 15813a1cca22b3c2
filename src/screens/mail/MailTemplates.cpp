/*
 * Loads one shared widget on demand; a load that yields null is tried again at the next request.
 */
#include "screens/mail/MailTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

std::shared_ptr<engine::ui::Widget> MailTemplates::getWidgetLettleItem() {
    if (!lettleItemWidget) lettleItemWidget = engine::ui::loadLayout("ui/mail/LettleItem.ExportJson");
    return lettleItemWidget;
}

}  // namespace screens
