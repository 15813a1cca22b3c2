/*
 * Fills one reused tooltip with a monster's record and floats it through TipLayer under the item
 * tooltip's tag. show() fills before it shows, and hide() puts back the position that show() may
 * have changed. The widget tree is made in build(), which both the constructor and
 * destoryInstance() call.
 */
#include "widgets/tips/MonsterInfoPanel.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Log.h"
#include "model/battle/MonsterManager.h"
#include "widgets/tips/TipLayer.h"

namespace widgets {
namespace {
constexpr int kMonsterInfoPanelIconZ = 3;
}

MonsterInfoPanel::MonsterInfoPanel() {
    build();
}

void MonsterInfoPanel::build() {
    _popup = framework::DisplayUtil::newFitLayout();
    _widget = engine::ui::loadLayout(kLayout);
    _popup->addChildWidget(_widget);
    _panelContent = _widget->get<engine::ui::Widget>("panel_content");
    _icon = MonsterIcon::create();
    _icon->setLocalZOrder(kMonsterInfoPanelIconZ);
    _panelContent->addChildWidget(_icon);
}

void MonsterInfoPanel::show(int monsterId, std::optional<engine::Vec2> at) {
    auto& panel = getInstance();
    if (!panel.setMonsterId(monsterId)) {
        // The shared tag means that this also takes off an item tooltip, not just an earlier
        // monster's.
        TipLayer::hide(TipLayer::kItemTipTag);
        return;
    }
    if (at) panel.setPosition(*at);
    TipLayer::show(panel._popup, TipLayer::kItemTipTag);
}

void MonsterInfoPanel::hide() {
    TipLayer::hide(TipLayer::kItemTipTag);
    getInstance().setPosition(kRestingPosition);
}

// The singleton object stays and gets a new tree at once. References taken earlier from
// panelContent() or icon() must not be used afterwards, as the panel no longer keeps those widgets
// alive.
void MonsterInfoPanel::destoryInstance() {
    // Keeps getInstance() from building a panel just to replace it.
    if (!hasInstance()) return;
    auto& panel = getInstance();
    // Must come before build(), which overwrites _popup: the old popup would otherwise stay on its
    // layer with no pointer to it here.
    if (panel._popup->parent() != nullptr) panel._popup->removeFromParent(false);
    panel.build();
}

void MonsterInfoPanel::setPosition(engine::Vec2 at) {
    _panelContent->setPosition(at);
}

bool MonsterInfoPanel::setMonsterId(int monsterId) {
    const model::MonsterInfo* monster = model::MonsterManager::getInstance().getBaseInfo(monsterId);
    if (monster == nullptr) {
        framework::cclog("monster tooltip: no monster record for the id %d", monsterId);
        return false;
    }
    _icon->setMonsterId(monsterId);
    _icon->setScale(kIconScale);
    _icon->setPosition(_panelContent->get<engine::ui::Widget>("p_icon")->position());
    _panelContent->get<engine::ui::Label>("lab_desc")->setText(monster->desc);
    _panelContent->get<engine::ui::Label>("lab_name")->setText(monster->name);
    _panelContent->get<engine::ui::Label>("lab_level")->setText(std::to_string(monster->lev));
    return true;
}

}  // namespace widgets
