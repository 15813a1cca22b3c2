/*
 * Lends out one shared ranking-row layout; callers clone it, since changing it would alter later
 * rows.
 */
#include "screens/arena/ArenaTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

std::shared_ptr<engine::ui::Widget> ArenaTemplates::getWidgetRankItem() {
    if (!_rankItem) _rankItem = engine::ui::loadLayout("ui/arena/arena_rank_item/arena_rank_item.ExportJson");
    return _rankItem;
}

}  // namespace screens
