#pragma once
// Chapter pages of the campaign map kept for the run: the layout "ui/dungeon/chapter/chapter_<n>.json" of a
// chapter is built once and the same widget tree is handed out until the cache is cleaned. The map window keeps
// pages of its own and does not use this cache.
//
//   auto page = screens::DungeonChapterCache::getInstance().getChapterWidget(2);   // nothing when no layout

#include <map>
#include <memory>

#include "base/Run.h"
#include "engine/ui/Widget.h"

namespace screens {

class DungeonChapterCache : public base::Singleton<DungeonChapterCache> {
public:
    // The chapter's page, built on the first call; nothing, and nothing kept, when the chapter has no layout.
    std::shared_ptr<engine::ui::Widget> getChapterWidget(int chapter);
    // Lets every kept page go (a page on screen stays where it is); the next call builds a fresh one.
    void cleanChapterWidget();
    [[nodiscard]] std::size_t size() const { return _chapterWidgetDict.size(); }

private:
    friend base::Singleton<DungeonChapterCache>;
    DungeonChapterCache() = default;
    std::map<int, std::shared_ptr<engine::ui::Widget>> _chapterWidgetDict;
};

}  // namespace screens
