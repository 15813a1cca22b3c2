/*
 * Fills a grid with cells kept in a map by hero id, and keeps one raw pointer to the marked cell.
 * Every change of mark goes through mark(), whether it comes from a refresh, a tap, a refusal or
 * closing. The map owns the cells, so that pointer stays valid while cells leave and re-enter the
 * grid.
 */
#include "screens/team/ChangeHeadView.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "screens/team/ChangeHeadItem.h"
#include "screens/team/TeamMultiListView.h"
#include "widgets/HeadIcon.h"

namespace screens {

ChangeHeadView::ChangeHeadView() = default;
// Defaulted here rather than in the header because destroying the unique_ptr needs the full
// TeamMultiListView type.
ChangeHeadView::~ChangeHeadView() = default;

void ChangeHeadView::init() {
    framework::ComResMgr::getInstance().loadRes("ui/team/team.plist", "ui/team/team.pvr.ccz");
    _layout = engine::ui::loadLayout("ui/team/change_head/change_head.ExportJson");
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("close_btn")
        ->onTap(static_cast<framework::WindowBase*>(this), &framework::WindowBase::addCloseAnim);
    list_view = _layout->get<engine::ui::ListView>("head_icon_list_view");
    _allHeroMultiListView = TeamMultiListView::create();
    _allHeroMultiListView->initRawListView(list_view);
    _allHeroMultiListView->setRCChildNum(kPerRow);
    _allHeroMultiListView->setMargin(kRowGap);
    _allHeroMultiListView->setItemSize({widgets::HeadIcon::icon_width, widgets::HeadIcon::icon_height});
    // The picker follows a refusal of its own requests; success needs nothing, as the mark is already there.
    framework::Notifier::getInstance().regist(CmdName::UpdateHeadIconFail, {this, &ChangeHeadView::onRefused});
}

void ChangeHeadView::open() {
    addOpenAnim();
    refresh();
}

void ChangeHeadView::refresh() {
    // Empties the grid only; head_item_list still holds the cells, so they are reused below.
    _allHeroMultiListView->removeAllChildren();
    const int face = model::CharacterManager::getInstance().getBaseData().getFaceId();
    for (auto* hero : model::HeroManager::getInstance().getHeroArrByPos().first) {
        // operator[] adds a null entry for a hero seen for the first time, and the reference lets
        // the next line store the new cell in the map.
        auto& cell = head_item_list[hero->base_id];
        if (!cell) cell = ChangeHeadItem::create();
        cell->setFaceId(hero->base_id);
        cell->setHeadTouch({this, &ChangeHeadView::onHeadTouch});
        _allHeroMultiListView->addItem(cell);
        if (face == hero->base_id) mark(cell.get());
    }
    _allHeroMultiListView->refreshView();
}

void ChangeHeadView::close() {
    // Drops the mark, including one moved by a tap whose reply has not come; the next open marks
    // again from the role's own face.
    mark(nullptr);
}

void ChangeHeadView::mark(ChangeHeadItem* cell) {
    // The old cell is cleared before the new one is set, so marking the cell already marked still
    // ends with its mark shown.
    if (_cur_select_item) _cur_select_item->isSelect(false);
    _cur_select_item = cell;
    if (cell) cell->isSelect(true);
}

void ChangeHeadView::onHeadTouch(ChangeHeadItem& cell, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    // The mark moves before the server answers, which is why onRefused has to be able to move it
    // back.
    mark(&cell);
    model::CharacterNetTask::getInstance().sendChangeHeadReq(cell.faceId());
}

// A refused change leaves the role's face as it was: the mark goes back to it.
void ChangeHeadView::onRefused(const int& faceId) {
    // The listener is registered in init and close does not remove it, so a refusal can arrive
    // while the window is not on display. It is ignored then, since refresh sets the mark at the
    // next opening.
    if (!parent()) return;
    mark(cellOf(faceId));
}

// Uses find, not operator[], so an unknown id adds no empty entry. It returns null instead, and
// mark(nullptr) then just clears the mark.
ChangeHeadItem* ChangeHeadView::cellOf(int heroId) const {
    const auto found = head_item_list.find(heroId);
    return found == head_item_list.end() ? nullptr : found->second.get();
}

}  // namespace screens
