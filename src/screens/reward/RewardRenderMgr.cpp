/*
 * Keeps the reward centre's tabs, views and cells in one cache under text keys and switches the
 * shown view. setViewContainer supplies the panel and the menu list, pushMenu fills the list, and
 * checkShowView picks the tab to show. showView builds a view at its first showing and takes it
 * from the cache afterwards. A withdrawn tab loses its view after a short delay, along with the
 * cells listed for its kind, and an UPDATE_ITEM notice refreshes a single cached cell.
 */
#include "screens/reward/RewardRenderMgr.h"

#include <vector>

#include "base/Format.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardTypeCfg.h"
#include "screens/reward/RewardLottery.h"
#include "screens/reward/RewardMenuItem.h"
#include "screens/reward/RewardScene.h"
#include "screens/reward/RewardSignView.h"
#include "screens/reward/RewardViews.h"

namespace screens {

namespace {

namespace Kind = model::RewardTypeCfg;
// Half a second between a tab's withdrawal and the dropping of what it had cached.
constexpr int kRewardDropMs = 500;

// The record keys of a kind whose cells a withdrawn tab leaves in the cache.
std::vector<int> rewardCellKeys(int kind) {
    auto& rewards = model::RewardDataProxy::getInstance();
    std::vector<int> keys;
    // Generic, so that lists with different record types can share it; only the key is used.
    const auto collect = [&keys](const auto& list) {
        for (const auto& [key, vo] : list)
            keys.push_back(key);
    };
    switch (kind) {
        case Kind::Login:
            collect(rewards.getLoginRewardVoList());
            break;
        case Kind::Levup:
            collect(rewards.getLevupRewardVoList());
            break;
        case Kind::Quickup:
            collect(rewards.getQuickupRewardVoList());
            break;
        case Kind::Arena:
            collect(rewards.getArenaRewardVoList());
            break;
        case Kind::Invesment:
            collect(rewards.getFundItemVoList());
            break;
        case Kind::Lottery:
            // The cards stay for the run.
            break;
        // Regist, Code, Sign and Advert end here: they name no cells, so dropKind drops just their
        // view.
        default:
            break;
    }
    return keys;
}

}  // namespace

RewardRenderMgr::RewardRenderMgr() {
    framework::Notifier::getInstance().regist(RewardEvent::UPDATE_ITEM, {this, &RewardRenderMgr::updateItem});
}

void RewardRenderMgr::setViewContainer(std::shared_ptr<engine::ui::Widget> panel,
                                       std::shared_ptr<engine::ui::ListView> menu) {
    // Both are held weakly, so they do not keep a closed window's widgets alive; each use locks
    // first and skips its work on null.
    viewContainer = panel;
    listMenu = menu;
}

std::string RewardRenderMgr::menuKey(int kind) {
    return base::formatText("rewardmenu_%d", kind);
}

std::string RewardRenderMgr::viewKey(int kind) {
    return base::formatText("rewardview_%d", kind);
}

std::string RewardRenderMgr::cellKey(int kind, int key) {
    // The separator keeps pairs apart: kind 1 with key 23 gives viewitem_1_23, kind 12 with key 3
    // gives viewitem_12_3.
    return base::formatText("viewitem_%d_%d", kind, key);
}

std::shared_ptr<engine::ui::Widget> RewardRenderMgr::cached(const std::string& key) const {
    const auto it = dic.find(key);
    return it == dic.end() ? nullptr : it->second;
}

// Null both for a key that is not cached and for a cached widget of another type.
std::shared_ptr<RewardCell> RewardRenderMgr::cell(int kind, int key) const {
    return std::dynamic_pointer_cast<RewardCell>(cached(cellKey(kind, key)));
}

std::shared_ptr<RewardMenuItem> RewardRenderMgr::menuCell(int kind) const {
    return std::dynamic_pointer_cast<RewardMenuItem>(cached(menuKey(kind)));
}

std::shared_ptr<RewardTabView> RewardRenderMgr::view(int kind) const {
    return std::dynamic_pointer_cast<RewardTabView>(cached(viewKey(kind)));
}

// Reuses the cached tab, so clearMenu followed by new pushes refills the list without building the
// tabs again.
void RewardRenderMgr::pushMenu(int kind) {
    auto item = menuCell(kind);
    if (!item) {
        item = RewardMenuItem::create(kind);
        cache(menuKey(kind), item);
    }
    item->update(kind);
    if (auto menu = listMenu.lock()) menu->pushBackItem(item);
}

void RewardRenderMgr::delMenu(int kind) {
    // This removal goes by event name and happens at once, while the view stays cached until the
    // timer fires.
    if (kind == Kind::Lottery) framework::Notifier::getInstance().removeByName(RewardEvent::UPDATE_LOTTERY_RESULT);
    // The kind in the timer's name keeps two tabs withdrawn together apart.
    framework::TimerManager::getInstance().addTimer(
        kRewardDropMs, {*this, base::formatText("drop_%d", kind), [this, kind] { dropKind(kind); }});
}

// The tab itself stays cached under its menuKey, so a kind that returns gets its old tab back from
// pushMenu.
void RewardRenderMgr::dropKind(int kind) {
    for (const int key : rewardCellKeys(kind))
        uncache(cellKey(kind, key));
    uncache(viewKey(kind));
}

void RewardRenderMgr::clearMenu() {
    if (auto menu = listMenu.lock()) menu->removeAllItems();
}

// Prefers the player's choice and falls back to the first tab. With tabs 3, 5 and 7 in the list, a
// choice of 5 shows 5, while a choice of 9 or none shows 3. A first of 0 stands for no tab found,
// so 0 cannot serve as a tab's kind.
void RewardRenderMgr::checkShowView(bool force) {
    auto menu = listMenu.lock();
    if (!menu) return;
    const auto& chosen = model::RewardDataProxy::getInstance().curShowViewKey;
    int first = 0;
    for (const auto& widget : menu->items()) {
        const auto item = std::dynamic_pointer_cast<RewardMenuItem>(widget);
        if (!item) continue;
        if (first == 0) first = item->key;
        if (chosen && item->key == *chosen) {
            showView(item->key, force);
            return;
        }
    }
    if (first != 0) {
        showView(first, force);
        return;
    }
    // With no tab on offer the centre closes itself, also inside its own opening.
    framework::WindowCtrl::getInstance().close(CmdName::Reward_Scene);
}

void RewardRenderMgr::showView(int kind, bool force) {
    // lastShowView is recorded even when the panel is gone, so showing the same kind in a new
    // container needs force.
    if (lastShowView == kind && !force) return;
    if (auto before = menuCell(lastShowView)) before->setBright(false);
    lastShowView = kind;
    if (auto now = menuCell(kind)) now->setBright(true);
    auto panel = viewContainer.lock();
    if (!panel) return;
    // Takes the old view off the panel; while the cache holds it, it can return without being
    // rebuilt.
    panel->removeAllChildren();
    auto shown = view(kind);
    if (!shown) {
        shown = makeView(kind);
        // A kind without a view leaves the panel empty, with lastShowView already set to it.
        if (!shown) return;
        cache(viewKey(kind), shown);
    }
    // Both run before the view joins the panel, so it is added already filled.
    shown->enter();
    shown->update();
    panel->addChildWidget(shown);
    if (auto window = RewardScene::getInstance())
        if (const auto* menu = model::RewardDataProxy::getInstance().getMenuItemVoById(kind)) window->updateView(*menu);
}

std::shared_ptr<RewardTabView> RewardRenderMgr::makeView(int kind) {
    switch (kind) {
        case Kind::Regist:
            return RewardRegistView::create();
        case Kind::Login:
            return RewardLoginView::create();
        case Kind::Levup:
            return RewardLevupView::create();
        case Kind::Lottery:
            return RewardLotteryView::create();
        case Kind::Quickup:
            return RewardQuickupView::create();
        case Kind::Arena:
            return RewardArenaView::create();
        case Kind::Code:
            return RewardCodeView::create();
        case Kind::Sign:
            return RewardSignView::create();
        case Kind::Invesment:
            return RewardInvestView::create();
        case Kind::Advert:
            return RewardAdvertView::create();
        default:
            return nullptr;
    }
}

// ref.key is the kind and ref.id the record's key within it. Without an id or a cached cell
// nothing happens.
void RewardRenderMgr::updateItem(const model::RewardItemRef& ref) {
    if (!ref.id) return;
    if (auto found = cell(ref.key, *ref.id)) found->update();
}

// A layout is loaded at the first request for its path and kept in _templates. Callers get a
// reference to that shared layout, so a change made through it would reach every later user.
const engine::ui::Widget& RewardRenderMgr::templateOf(const char* path) {
    auto& slot = _templates[path];
    if (!slot) slot = engine::ui::loadLayout(path);
    return *slot;
}

const engine::ui::Widget& RewardRenderMgr::getWidgetMenuItem() {
    return templateOf("reward/RewardMenuItem.ExportJson");
}
const engine::ui::Widget& RewardRenderMgr::getWidgetLoginItem() {
    return templateOf("reward/RewardLoginItem.ExportJson");
}
const engine::ui::Widget& RewardRenderMgr::getWidgetArenaItem() {
    return templateOf("reward/RewardArenaItem.ExportJson");
}
const engine::ui::Widget& RewardRenderMgr::getWidgetLevupItem() {
    return templateOf("reward/RewardLevupItem.ExportJson");
}
const engine::ui::Widget& RewardRenderMgr::getWidgetLotteryItem() {
    return templateOf("reward/RewardLotteryItem.ExportJson");
}
const engine::ui::Widget& RewardRenderMgr::getWidgetQuickupItem() {
    return templateOf("reward/RewardQuickupItem.ExportJson");
}

}  // namespace screens
