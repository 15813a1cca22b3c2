/*
 * Adds up the attribute bonuses of a hero's outfits and writes them into a fixed set of label
 * rows. show() runs update(), which gathers the sums by attribute flag and passes them to
 * fillRows(), and it hands the popup to TipLayer only when update() returns true. The labels are
 * looked up once, in the constructor, and reused by later fills.
 */
#include "widgets/tips/FashionAdditionPanel.h"

#include <cmath>
#include <string>

#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Log.h"
#include "model/hero/HeroManager.h"
#include "widgets/tips/TipLayer.h"

namespace widgets {

FashionAdditionPanel::FashionAdditionPanel() {
    _popup = framework::DisplayUtil::newFitLayout();
    _widget = engine::ui::loadLayout(kLayout);
    _popup->addChildWidget(_widget);
    // Rows count from 1 as the layout's names do, the arrays from 0: lab_attr12 lands at index 11.
    for (int row = 1; row <= kRows; ++row) {
        _names[std::size_t(row - 1)] = _widget->get<engine::ui::Label>("lab_attr" + std::to_string(row));
        _values[std::size_t(row - 1)] = _widget->get<engine::ui::Label>("lab_attr_v" + std::to_string(row));
    }
}

void FashionAdditionPanel::show(int heroId) {
    auto& panel = getInstance();
    if (!panel.update(heroId)) return;
    TipLayer::show(panel._popup, kTag);
}

void FashionAdditionPanel::hide() {
    TipLayer::hide(kTag);
}

bool FashionAdditionPanel::update(int heroId) {
    // Hides the rows first, so that a refused hero leaves no earlier hero's numbers behind.
    fillRows({});
    const model::HeroInfo* hero = model::HeroManager::getInstance().getHeroInfoById(heroId);
    if (hero == nullptr || !hero->isOwned()) {
        framework::cclog("outfit bonus: the player owns no hero %d", heroId);
        return false;
    }
    model::AttrMap sums;
    for (const auto& [slot, outfits] : hero->getFashionSlotEquipsList()) {
        for (const auto& outfit : outfits) {
            if (!outfit.mode) continue;
            for (const auto& bonus :
                 model::HeroManager::getInstance().getFashionAddtion(outfit.mode->base_id, outfit.stars, heroId))
                sums[bonus.key] += bonus.value;
        }
    }
    fillRows(sums);
    return true;
}

void FashionAdditionPanel::fillRows(const model::AttrMap& sums) {
    for (int row = 1; row <= kRows; ++row) {
        nameLabel(row).setVisible(false);
        valueLabel(row).setVisible(false);
    }
    int row = 0;
    for (const auto& [flag, sum] : sums) {
        // A thirteenth attribute stops here, before nameLabel(13), whose at() would throw.
        if (++row > kRows) break;
        nameLabel(row).setText(std::string(model::AttrHelper::getAttrNameByFlag(flag)));
        // Rounded only after adding: two bonuses of 0.4 show as 1, not 0.
        valueLabel(row).setText(std::to_string(static_cast<long long>(std::llround(sum))));
        nameLabel(row).setVisible(true);
        valueLabel(row).setVisible(true);
    }
}

}  // namespace widgets
