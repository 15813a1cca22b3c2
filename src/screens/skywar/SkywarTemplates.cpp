/*
 * Keeps one loaded ranking row and hands the same widget to each caller, so rows must be cloned
 * from it.
 */
#include "screens/skywar/SkywarTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

std::shared_ptr<engine::ui::Widget> SkywarTemplates::getWidgetRankItem() {
    if (!_rankItem) _rankItem = engine::ui::loadLayout("ui/skywar/skywar_rank_item/skywar_rank_item.ExportJson");
    return _rankItem;
}

}  // namespace screens
