/*
 * Builds one row of the purchase log from its layout, writes both amounts as plain numbers and
 * closes up the gold part of the line.
 */
#include "screens/role/BuyCoinRecodeItem.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/HelperLayout.h"

namespace screens::BuyCoinRecodeItem {

std::shared_ptr<engine::ui::Widget> create(const model::BuyCoinItemVo& line) {
    auto row = engine::ui::loadLayout("ui/main_scene/BuyCoinRecode.ExportJson");
    row->get<engine::ui::Label>("lab_diamon")->setText(std::to_string(line.diamon));
    auto coin = row->get<engine::ui::Label>("lab_coin");
    coin->setText(std::to_string(line.coin));
    // "for", the coin and the gold in one row, wherever the diamonds end.
    auto fixed = row->get<engine::ui::Label>("lab_fxget");
    // The caption's own x is the starting point, so it stays put while the icon and the amount
    // line up behind it.
    framework::Helper::adjustPosX({fixed, row->get<engine::ui::ImageView>("img_coin"), coin}, fixed->position().x, 5);
    return row;
}

}  // namespace screens::BuyCoinRecodeItem
