/*
 * Four getters each hand a fixed layout path to templateOf, which finds or fills that path's slot
 * in one map, so equal paths would share one template.
 */
#include "screens/festival/FestivalTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

const engine::ui::Widget& FestivalTemplates::templateOf(const char* path) {
    // The first request for a path makes an empty slot; holding it by reference lets the load fill
    // the map itself.
    auto& slot = _templates[path];
    if (!slot) slot = engine::ui::loadLayout(path);
    return *slot;
}

const engine::ui::Widget& FestivalTemplates::getWidgetMenuItem() {
    return templateOf("reward/RewardMenuItem.ExportJson");
}
const engine::ui::Widget& FestivalTemplates::getWidgetLoginItem() {
    return templateOf("reward/RewardLoginItem.ExportJson");
}
const engine::ui::Widget& FestivalTemplates::getWidgetExchangeItem() {
    return templateOf("festival/FestivalExchangeItem.ExportJson");
}
const engine::ui::Widget& FestivalTemplates::getWidgetArenaItem() {
    return templateOf("reward/RewardArenaItem.ExportJson");
}

}  // namespace screens
