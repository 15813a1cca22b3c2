/*
 * Drives the holiday window from one cache of widgets. The window hands over its panel and menu
 * list first; the menu is then filled with pushMenu(), and checkShowView() picks an entry for
 * showView(), which takes the view from the cache or has makeView() build it. Progress replies
 * come by another path: the UPDATE_ITEM notice reaches updateItem(), which refreshes the one
 * cached row it names. The cache owns its widgets, while the panel and the list are held weakly.
 */
#include "screens/festival/FestivalRenderMgr.h"

#include "base/Format.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalKeys.h"
#include "model/festival/FestivalTypeItemCfg.h"
#include "screens/festival/FestivalMenuItem.h"
#include "screens/festival/FestivalView.h"
#include "screens/festival/FestivalViews.h"

namespace screens {

namespace {

namespace Kind = model::FestivalTypeItemCfg;
constexpr int kFestivalDropMs = 500;

}  // namespace

FestivalRenderMgr::FestivalRenderMgr() {
    // Registered in the constructor, so item updates are heard only once the singleton has been
    // made.
    framework::Notifier::getInstance().regist(FestivalEvent::UPDATE_ITEM, {this, &FestivalRenderMgr::updateItem});
}

void FestivalRenderMgr::setViewContainer(std::shared_ptr<engine::ui::Widget> panel,
                                         std::shared_ptr<engine::ui::ListView> menu) {
    viewContainer = panel;
    listMenu = menu;
}

std::string FestivalRenderMgr::menuKey(int entryId) {
    return base::formatText("Festivalmenu_%d", entryId);
}

std::string FestivalRenderMgr::viewKey(int entryId) {
    return base::formatText("Festivalview_%d", entryId);
}

// The key must be built from the same three ids wherever a row is stored, found or dropped:
// festival 2, kind 5 and record 14 give "viewitem_2_5_14".
std::string FestivalRenderMgr::rowKey(int festivalId, int kindId, int recordId) {
    return base::formatText("viewitem_%d_%d_%d", festivalId, kindId, recordId);
}

std::shared_ptr<engine::ui::Widget> FestivalRenderMgr::cached(const std::string& key) const {
    const auto it = dic.find(key);
    return it == dic.end() ? nullptr : it->second;
}

std::shared_ptr<FestivalCell> FestivalRenderMgr::row(int festivalId, int kindId, int recordId) const {
    return std::dynamic_pointer_cast<FestivalCell>(cached(rowKey(festivalId, kindId, recordId)));
}

std::shared_ptr<FestivalMenuItem> FestivalRenderMgr::menuItem(int entryId) const {
    return std::dynamic_pointer_cast<FestivalMenuItem>(cached(menuKey(entryId)));
}

std::shared_ptr<FestivalTabView> FestivalRenderMgr::view(int entryId) const {
    return std::dynamic_pointer_cast<FestivalTabView>(cached(viewKey(entryId)));
}

// Empties the list only; the items stay in the cache, and pushMenu() puts the same ones back.
void FestivalRenderMgr::clearMenu() {
    if (auto menu = listMenu.lock()) menu->removeAllItems();
}

void FestivalRenderMgr::pushMenu(int entryId) {
    auto item = menuItem(entryId);
    if (!item) {
        item = FestivalMenuItem::create(entryId);
        cache(menuKey(entryId), item);
    }
    item->update(entryId);
    if (auto menu = listMenu.lock()) menu->pushBackItem(item);
}

void FestivalRenderMgr::delMenu(int entryId) {
    // The id goes into the timer's name so that entries ending together have timers of different
    // names.
    framework::TimerManager::getInstance().addTimer(
        kFestivalDropMs, {*this, base::formatText("drop_%d", entryId), [this, entryId] { dropEntry(entryId); }});
}

void FestivalRenderMgr::dropEntry(int entryId) {
    auto& festivals = model::FestivalDataProxy::getInstance();
    // The row keys need the entry's festival and kind ids, so the rows are dropped through the
    // entry; the view's key needs only the id and is erased either way.
    if (const auto* entry = festivals.getMenuItemVoById(entryId))
        for (const auto& [id, record] : festivals.getRewardListById(entry->act_id))
            uncache(rowKey(entry->festival_id, entry->act_id, id));
    uncache(viewKey(entryId));
}

// With entries 3, 5 and 7 in the menu, a pick of 5 shows 5, while a pick of 9 or no pick shows 3.
// Falling back doesn't overwrite the pick.
void FestivalRenderMgr::checkShowView(bool force) {
    auto menu = listMenu.lock();
    if (!menu) return;
    const auto& picked = model::FestivalDataProxy::getInstance().curShowViewKey;
    // 0 stands for "no entry seen yet", so it can't serve as an entry's id here.
    int first = 0;
    for (const auto& widget : menu->items()) {
        const auto item = std::dynamic_pointer_cast<FestivalMenuItem>(widget);
        if (!item) continue;
        if (first == 0) first = item->key;
        if (picked && item->key == *picked) {
            showView(item->key, force);
            return;
        }
    }
    if (first != 0) {
        showView(first, force);
        return;
    }
    // Nothing runs: the window goes, also inside its own opening.
    framework::WindowCtrl::getInstance().close(CmdName::FestivalView);
}

void FestivalRenderMgr::showView(int entryId, bool force) {
    // force lets the entry already shown go through again, which enters its view anew and puts it
    // back in the panel.
    if (lastShowView == entryId && !force) return;
    // The old item is dimmed before the new one is lit; in a forced repeat both are the same item,
    // and the other order would leave it dark.
    if (auto before = menuItem(lastShowView)) before->setBright(false);
    lastShowView = entryId;
    if (auto now = menuItem(entryId)) now->setBright(true);
    auto panel = viewContainer.lock();
    if (!panel) return;
    // The view taken out survives, as the cache still holds it. If the entry is unknown, the panel
    // stays empty.
    panel->removeAllChildren();
    auto* entry = model::FestivalDataProxy::getInstance().getMenuItemVoById(entryId);
    if (!entry) return;
    auto shown = view(entryId);
    if (!shown) {
        shown = makeView(*entry);
        cache(viewKey(entryId), shown);
    }
    // Runs for cached views as well, at every showing, and before the view joins the panel.
    shown->enter();
    panel->addChildWidget(shown);
    if (auto window = FestivalView::getInstance()) window->updateView(*entry);
}

std::shared_ptr<FestivalTabView> FestivalRenderMgr::makeView(const model::FestivalMenuVo& entry) {
    std::shared_ptr<FestivalListView> made;
    switch (entry.act_id) {
        case Kind::Recharge:
            made = FestivalRechargeView::create(entry.id);
            break;
        case Kind::Enchant:
            made = FestivalEnchantView::create(entry.id);
            break;
        case Kind::FirstCharge:
            made = FestivalFirstChargeView::create(entry.id);
            break;
        case Kind::Exchange:
            made = FestivalExchangeView::create(entry.id);
            break;
        case Kind::Recost:
            made = FestivalRecostView::create(entry.id);
            break;
        case Kind::CirculRecharge:
            made = FestivalCircRechargeView::create(entry.id);
            break;
        default:
            // The gem level-up, the energy bonus and the other information-only kinds.
            made = FestivalEmptyView::create(entry.id);
            break;
    }
    // Every kind gets its entry's data here, once, when the view is made; later showings rely on
    // enter().
    made->setData(entry);
    return made;
}

void FestivalRenderMgr::updateItem(const model::FestivalItemRef& ref) {
    // A reply without a record id names no row, so there is nothing to refresh.
    if (!ref.id) return;
    if (auto found = row(ref.festival_id, ref.act_id, *ref.id)) found->update();
}

void FestivalRenderMgr::destoryInstance() {
    dic.clear();
    // Without this, showView() could take the next showing of the same entry for a repeat and
    // return before it built the view.
    lastShowView = 0;
}

}  // namespace screens
