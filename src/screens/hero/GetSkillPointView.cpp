/*
 * Keeps two numbers, the stones held and the count chosen, and redraws them as one label after
 * each change. Opening the window and each item-use success notice both read the bag afresh and
 * put the choice back to one, or to zero with none held. The buttons only move the choice or send
 * it: nothing here lowers the balance, so after a confirm the label waits for the notice. That
 * notice is registered in open and removed in close, which must stay a pair.
 */
#include "screens/hero/GetSkillPointView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemIcon.h"

namespace screens {

void GetSkillPointView::init() {
    framework::ComResMgr::getInstance().loadRes("ui/common/other.plist", "ui/common/other.pvr.ccz");
    _layout = engine::ui::loadLayout("ui/hero/get_skill_point/get_skill_point.ExportJson");
    createUiLayer().addWidget(_layout);
    _icon = widgets::ItemIcon::create();
    _icon->setBaseId(kStoneId);
    auto cell = _layout->get<engine::ui::Widget>("stone_cell");
    _icon->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 2);
    cell->addChildWidget(_icon);
    _layout->get<engine::ui::Button>("sub_btn")->onTap({*this, "sub", [this] {
                                                            if (_chosen > 0) --_chosen;
                                                            updateNumLabel();
                                                        }});
    // The choice stops at the number held: at 3/3 a further tap only redraws 3/3.
    _layout->get<engine::ui::Button>("add_btn")->onTap({*this, "add", [this] {
                                                            if (_chosen < _owned) ++_chosen;
                                                            updateNumLabel();
                                                        }});
    _layout->get<engine::ui::Button>("cfm_btn")->onTap(
        {*this, "confirm", [this] {
             if (_owned == 0) {
                 framework::ToastSink::getInstance().show("Insufficient Skill Stones");
                 return;
             }
             // Mode 2 goes with a base id, where the hero list sends mode 1 with the id of one
             // stack.
             model::ItemManager::getInstance().sendItemUseReq(2, kStoneId, _chosen, 0);
         }});
    _layout->get<engine::ui::Button>("cancel_btn")->onTap({*this, "cancel", [this] {
                                                               framework::WindowCtrl::getInstance().close(name());
                                                           }});
}

void GetSkillPointView::reset() {
    _owned = model::ItemManager::getInstance().getQuantityByBaseId(kStoneId);
    _chosen = _owned > 0 ? 1 : 0;
    updateNumLabel();
}

void GetSkillPointView::open() {
    reset();
    framework::Notifier::getInstance().regist(CmdName::UseItemSuccess, {this, &GetSkillPointView::onUsed});
    addOpenAnim();
}

void GetSkillPointView::close() {
    framework::Notifier::getInstance().remove(CmdName::UseItemSuccess, {this, &GetSkillPointView::onUsed});
}

// The base id is ignored, so a success notice for another item also resets the choice, say from
// 4/9 to 1/9.
void GetSkillPointView::onUsed(const int& /*baseId*/) {
    reset();
}

void GetSkillPointView::updateNumLabel() {
    _layout->get<engine::ui::Label>("num_label")->setText(base::formatText("%d/%d", _chosen, _owned));
}

}  // namespace screens
