// The guard window's Intel tab, opened with dungeon 0: every resource dungeon, and the dots of new plunders.

#include "screens/rescontend/ResContendGuardView.h"

#include "base/Format.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendGuardParts.h"

namespace screens {

namespace {

using model::ResContendManager;

}  // namespace

// Rebuilds the list from the manager's dungeons. The rows come from _st_itemList by index, so a
// second answer refills the same rows and creates only those lacking.
void ResContendGuardView::_updateAllDungeon() {
    if (_dunId != 0) return;
    _stList->removeAllItems();
    auto& contend = ResContendManager::getInstance();
    const auto& all = contend.getAllDungeonInfoList();
    _stEmpty->setVisible(all.empty());
    const auto& pairs = contend.getBeRobIds();
    std::size_t at = 0;
    const auto rowAt = [this](std::size_t index) {
        while (_st_itemList.size() <= index) {
            auto row = ResSituationItem::create();
            row->setName(base::formatText("situation_%d", static_cast<int>(_st_itemList.size())));
            _st_itemList.push_back(row);
        }
        return _st_itemList[index];
    };
    for (const auto& dungeon : all) {
        auto row = rowAt(at++);
        row->setData(&dungeon);
        if (pairs)
            for (const auto& [version, id] : *pairs)
                if (id == dungeon.baseId) row->setBeRobData(version);
        _stList->pushBackItem(row);
    }
    // From three dungeons on, one row without data closes the list: three dungeons use rows 0 to 2
    // and row 3 is the spacer. A longer answer later turns that row into a dungeon's row through
    // setData.
    if (at >= 3) {
        auto spacer = rowAt(at++);
        spacer->setData(nullptr);
        _stList->pushBackItem(spacer);
    }
}

void ResContendGuardView::_updateRecordGreen() {
    if (_dunId != 0) return;
    const auto& pairs = ResContendManager::getInstance().getBeRobIds();
    if (!pairs) return;
    for (const auto& row : _st_itemList) {
        // The spacer has no data, and rows left over from a longer list have no parent; reading
        // baseId without this check would dereference null on the spacer.
        if (!row->getData() || !row->parent()) continue;
        for (const auto& [version, id] : *pairs) {
            if (id != row->getData()->baseId) continue;
            row->setBeRobData(version);
            break;
        }
    }
}

}  // namespace screens
