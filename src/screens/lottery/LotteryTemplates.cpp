/*
 * Hands out one cached chest box layout, read from its layout file only while the stored pointer
 * is empty.
 */
#include "screens/lottery/LotteryTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

const std::shared_ptr<engine::ui::Widget>& LotteryTemplates::getLotteryBoxWidget() {
    if (!lotteryBoxWidget) lotteryBoxWidget = engine::ui::loadLayout("lottery/LotteryBox.ExportJson");
    return lotteryBoxWidget;
}

}  // namespace screens
