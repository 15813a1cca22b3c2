/*
 * Hands every caller the same shared widget, so changing it instead of a clone alters all later
 * clones; a load that gave null is tried again next time.
 */
#include "screens/chat/ChatTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

std::shared_ptr<engine::ui::Widget> ChatTemplates::getChatItemWidget() {
    if (!chatItemWidget) chatItemWidget = engine::ui::loadLayout("ui/chat/ChatItem.ExportJson");
    return chatItemWidget;
}

std::shared_ptr<engine::ui::Widget> ChatTemplates::getFacePageWidget() {
    if (!facePageWidget) facePageWidget = engine::ui::loadLayout("ui/chat/FacePage.ExportJson");
    return facePageWidget;
}

}  // namespace screens
