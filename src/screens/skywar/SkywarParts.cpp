/*
 * Small helpers that tie a layout's button to the closing of a window and turn sky war data into
 * an icon or a name.
 */
#include "screens/skywar/SkywarParts.h"

#include "engine/ui/Button.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemModel.h"
#include "widgets/ItemIcon.h"

namespace screens::skywarparts {

void closeOn(engine::ui::Widget& layout, const char* button, framework::WindowKey<> key) {
    layout.get<engine::ui::Button>(button)->onTap(
        {layout, "close", [key] { framework::WindowCtrl::getInstance().close(key); }});
}

std::shared_ptr<widgets::ItemIcon> rewardIcon(const model::SkywarReward& reward) {
    auto icon = widgets::ItemIcon::create();
    // The item pointer is read unchecked, so the reward must carry an item.
    icon->setBaseId(reward.first->base_id);
    icon->setItemNum(reward.second);
    return icon;
}

std::string sectionName(int section) {
    const auto* record = model::SkywarManager::getInstance().getSectionRewardData(section);
    return record ? record->name : std::string();
}

}  // namespace screens::skywarparts
