#pragma once
// The holiday window's menu and view panel: it builds the menu from the entries that run, shows one entry's view
// in the panel, and keeps menu items, views and reward rows in one keyed cache, so that each is built once and
// reused between openings. An entry that has ended has its view and rows dropped half a second after a rebuild
// finds it so; menu items stay for the run.

#include <map>
#include <memory>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/ui/ListView.h"
#include "model/festival/FestivalVo.h"
#include "screens/festival/FestivalCell.h"

namespace screens {

class FestivalMenuItem;

class FestivalRenderMgr : public base::Singleton<FestivalRenderMgr>, public base::Owner {
public:
    // The window's view panel and its menu list.
    void setViewContainer(std::shared_ptr<engine::ui::Widget> panel, std::shared_ptr<engine::ui::ListView> menu);
    void clearMenu();
    // Appends the entry's menu item: the cached one (made when missing), brought up to date.
    void pushMenu(int entryId);
    // The entry has ended: half a second later its view and rows leave the cache.
    void delMenu(int entryId);
    // Shows the entry that the player picked while it is in the menu, else the first; with an empty menu, closes
    // the window.
    void checkShowView(bool force);
    void showView(int entryId, bool force);
    // Refreshes the cached row that the reply names; a row not cached is left alone.
    void updateItem(const model::FestivalItemRef& ref);

    // The cache.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> cached(const std::string& key) const;
    void cache(const std::string& key, std::shared_ptr<engine::ui::Widget> widget) { dic[key] = std::move(widget); }
    void uncache(const std::string& key) { dic.erase(key); }
    [[nodiscard]] static std::string menuKey(int entryId);
    [[nodiscard]] static std::string viewKey(int entryId);
    [[nodiscard]] static std::string rowKey(int festivalId, int kindId, int recordId);
    [[nodiscard]] std::shared_ptr<FestivalCell> row(int festivalId, int kindId, int recordId) const;
    [[nodiscard]] std::shared_ptr<FestivalMenuItem> menuItem(int entryId) const;
    [[nodiscard]] std::shared_ptr<FestivalTabView> view(int entryId) const;
    [[nodiscard]] int lastShown() const { return lastShowView; }

    // Releases the cache and forgets the view shown last, as a render manager made anew. The window's panel and
    // menu stay handed over: the window is built once and hands them over only then.
    void destoryInstance();

private:
    friend base::Singleton<FestivalRenderMgr>;
    FestivalRenderMgr();

    static std::shared_ptr<FestivalTabView> makeView(const model::FestivalMenuVo& entry);
    void dropEntry(int entryId);

    std::map<std::string, std::shared_ptr<engine::ui::Widget>> dic;
    std::weak_ptr<engine::ui::Widget> viewContainer;
    std::weak_ptr<engine::ui::ListView> listMenu;
    int lastShowView = 0;
};

}  // namespace screens
