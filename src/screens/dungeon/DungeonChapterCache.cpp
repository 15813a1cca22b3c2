/*
 * Looks a chapter up among the kept pages first and, on a miss, builds the page from its layout
 * file and keeps it.
 */
#include "screens/dungeon/DungeonChapterCache.h"

#include "base/Format.h"
#include "engine/Assets.h"
#include "engine/ui/LayoutCache.h"

namespace screens {

namespace {
constexpr char kChapterLayout[] = "ui/dungeon/chapter/chapter_%d.json";
}  // namespace

std::shared_ptr<engine::ui::Widget> DungeonChapterCache::getChapterWidget(int chapter) {
    if (const auto found = _chapterWidgetDict.find(chapter); found != _chapterWidgetDict.end()) return found->second;
    const auto path = base::formatText(kChapterLayout, chapter);
    // The miss is not remembered, so each later call for this chapter checks the assets again.
    if (!engine::Assets::getInstance().exists(engine::ui::LayoutCache::assetPath(path))) return nullptr;
    auto page = engine::ui::loadLayout(path);
    _chapterWidgetDict.emplace(chapter, page);
    return page;
}

void DungeonChapterCache::cleanChapterWidget() {
    _chapterWidgetDict.clear();
}

}  // namespace screens
