/*
 * Fills a list view with rows and each row with widgets. The setters may come in differing order,
 * since each one that affects the layout recomputes what can be known so far. addItem() appends to
 * the last row or starts a new one, which takes the spacing in force at that moment; rows already
 * made keep theirs, so the settings belong before the first widget.
 */
#include "widgets/list/MultiListView.h"

#include <algorithm>

namespace widgets {

void MultiListView::initRawListView(std::shared_ptr<engine::ui::ListView> listView) {
    _listView = std::move(listView);
    computeBarSize();
}

void MultiListView::setItemSize(engine::Size size) {
    _itemSize = size;
    computeBarSize();
}

void MultiListView::setRCChildNum(int count) {
    _numRCChild = count;
    computeSpacing();
}

void MultiListView::setMargin(float margin) {
    // Without a list view the margin is dropped, not remembered, so initRawListView() must come
    // first.
    if (_listView) _listView->setItemsMargin(margin);
}

void MultiListView::setItemInitPos(float x, float y) {
    _itemInitX = x;
    _itemInitY = y;
}

void MultiListView::setLoadParam(LoadType type, double interval, int count) {
    _loadType = type;
    _loadInterval = interval;
    _loadNumEvery = count;
}

void MultiListView::computeBarSize() {
    if (!_listView || !_itemSize) return;
    _barSize = engine::Size{_listView->contentSize().width, _itemSize->height};
    computeSpacing();
}

void MultiListView::computeSpacing() {
    if (!_barSize || !_itemSize || _numRCChild <= 0) return;
    const float n = float(_numRCChild);
    // For a list 400 wide and four widgets of 90, the gap is (400 - 360) / 5 = 8. The centres then
    // lie 98 apart, starting at 8 + 45 = 53.
    const float gap = (_barSize->width - n * _itemSize->width) / (n + 1);
    _barChildDist = gap + _itemSize->width;
    _barChildStartX = gap + _itemSize->width / 2;
}

void MultiListView::addItem(const std::shared_ptr<engine::ui::Widget>& item) {
    if (!_listView || !item) return;
    // Only the last row is looked at, so a place freed in an earlier row stays empty.
    if (_barList.empty() || _barList.back()->isFull()) {
        auto bar = RCBar::create();
        bar->setContentSize(_barSize.value_or(engine::Size{}));
        bar->setInitParam(_numRCChild, _barChildStartX + _itemInitX, _itemInitY, _barChildDist);
        _listView->pushBackItem(bar);
        _barList.push_back(bar);
    }
    _barList.back()->addItem(item);
}

void MultiListView::addItems(const std::vector<std::shared_ptr<engine::ui::Widget>>& items) {
    _waitItemList = items;
    // Walk a copy: removeItem during the walk only drops widgets from the waiting list.
    for (const auto& item : items) {
        if (!_waitItemList) break;
        auto& waiting = *_waitItemList;
        auto it = std::find(waiting.begin(), waiting.end(), item);
        if (it == waiting.end()) continue;
        // Leaves the waiting list before it is added, so that list holds only the widgets still to
        // come. removeAllChildren() called during the walk resets the list, which ends the loop.
        waiting.erase(it);
        addItem(item);
    }
    _waitItemList.reset();
}

void MultiListView::removeItem(const std::shared_ptr<engine::ui::Widget>& item) {
    for (const auto& bar : _barList)
        if (bar->removeItem(item)) break;
    if (_waitItemList) std::erase(*_waitItemList, item);
}

void MultiListView::removeAllChildren() {
    // Widgets leave their rows before the rows leave the list view, so they have no parent left
    // and can be added again.
    for (const auto& bar : _barList)
        bar->clearItem();
    _barList.clear();
    if (_listView) _listView->removeAllItems();
    _waitItemList.reset();
}

std::vector<std::shared_ptr<engine::ui::Widget>> MultiListView::getAllItem() const {
    std::vector<std::shared_ptr<engine::ui::Widget>> all;
    for (const auto& bar : _barList)
        all.insert(all.end(), bar->getItemList().begin(), bar->getItemList().end());
    return all;
}

void MultiListView::refreshView() {
    if (_listView) _listView->refreshView();
}

}  // namespace widgets
