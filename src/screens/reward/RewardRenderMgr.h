#pragma once
// The reward centre's tab switcher: it builds the tab menu from the model, shows one tab view in the window's
// panel, and keeps menu cells, tab views and their cells in one keyed cache, so that each is built once and reused
// between openings. A kind whose tab leaves the menu has its view and cells dropped half a second later; menu cells
// stay for the run. It also holds the row templates that the cells copy, each loaded once.

#include <map>
#include <memory>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/ui/ListView.h"
#include "model/reward/RewardVo.h"
#include "screens/reward/RewardCell.h"

namespace screens {

class RewardMenuItem;

class RewardRenderMgr : public base::Singleton<RewardRenderMgr>, public base::Owner {
public:
    // The window's panel for the tab views and its menu list.
    void setViewContainer(std::shared_ptr<engine::ui::Widget> panel, std::shared_ptr<engine::ui::ListView> menu);

    // Offers the kind's tab: its cached menu cell (made when missing), brought up to date, appended to the menu.
    void pushMenu(int kind);
    // Withdraws the kind's tab: half a second later its view and cells leave the cache.
    void delMenu(int kind);
    void clearMenu();
    // Shows the tab that the player chose last while it is offered, else the first; with no tab, closes the window.
    void checkShowView(bool force);
    void showView(int kind, bool force);
    // Refreshes the cached cell that the reply names; a reference without a key, or a cell not cached, is ignored.
    void updateItem(const model::RewardItemRef& ref);

    // The cache.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> cached(const std::string& key) const;
    void cache(const std::string& key, std::shared_ptr<engine::ui::Widget> widget) { dic[key] = std::move(widget); }
    void uncache(const std::string& key) { dic.erase(key); }
    [[nodiscard]] static std::string menuKey(int kind);
    [[nodiscard]] static std::string viewKey(int kind);
    [[nodiscard]] static std::string cellKey(int kind, int key);
    [[nodiscard]] std::shared_ptr<RewardCell> cell(int kind, int key) const;
    [[nodiscard]] std::shared_ptr<RewardMenuItem> menuCell(int kind) const;
    [[nodiscard]] std::shared_ptr<RewardTabView> view(int kind) const;

    // The row templates, loaded on first request and kept for the run.
    const engine::ui::Widget& getWidgetMenuItem();
    const engine::ui::Widget& getWidgetLoginItem();
    const engine::ui::Widget& getWidgetArenaItem();
    const engine::ui::Widget& getWidgetLevupItem();
    const engine::ui::Widget& getWidgetLotteryItem();
    const engine::ui::Widget& getWidgetQuickupItem();

    [[nodiscard]] int lastShown() const { return lastShowView; }

private:
    friend base::Singleton<RewardRenderMgr>;
    RewardRenderMgr();

    const engine::ui::Widget& templateOf(const char* path);
    std::shared_ptr<RewardTabView> makeView(int kind);
    void dropKind(int kind);

    std::map<std::string, std::shared_ptr<engine::ui::Widget>> dic;
    std::map<std::string, std::shared_ptr<engine::ui::Widget>> _templates;
    std::weak_ptr<engine::ui::Widget> viewContainer;
    std::weak_ptr<engine::ui::ListView> listMenu;
    int lastShowView = 0;
};

}  // namespace screens
