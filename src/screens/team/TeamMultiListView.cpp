/*
 * Turns a flat sequence of widgets into rows: addItem fills the last RCBar and starts another once
 * that one is full. updateSpacing derives the first middle and the step between middles from the
 * list's width, the item size and the number per row. Those must be set before the first addItem,
 * because a bar takes its size and spacing at creation and keeps them. _barList follows the bars
 * pushed into the list, and both are emptied together.
 */
#include "screens/team/TeamMultiListView.h"

#include <algorithm>

#include "engine/ui/ListView.h"

namespace screens {

std::shared_ptr<RCBar> RCBar::create(engine::Size size, int maxChild, float startX, float dist) {
    auto bar = std::make_shared<RCBar>();
    bar->setContentSize(size);
    bar->setAnchorPoint({0, 0});
    bar->_maxChild = maxChild;
    bar->_childStartX = startX;
    bar->_childDist = dist;
    return bar;
}

void RCBar::addItem(const std::shared_ptr<engine::ui::Widget>& item) {
    // A full bar ignores the item, so the grid checks isFull() before it chooses a bar.
    if (_isFull) return;
    item->removeFromParent(false);
    _itemList.push_back(item);
    addChildWidget(item);
    placeItems();
}

void RCBar::removeItemWithIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_itemList.size())) return;
    _itemList[static_cast<std::size_t>(index)]->removeFromParent(false);
    _itemList.erase(_itemList.begin() + index);
    // Placing again closes the gap and also recomputes _isFull, so the bar can accept items once
    // more.
    placeItems();
}

void RCBar::removeAllItems() {
    for (auto& item : _itemList)
        item->removeFromParent(false);
    _itemList.clear();
    // placeItems() is not run here, so the flag has to be cleared by hand.
    _isFull = false;
}

void RCBar::placeItems() {
    for (std::size_t k = 0; k < _itemList.size(); ++k)
        _itemList[k]->setPosition(_childStartX + static_cast<float>(k) * _childDist, 0);
    _isFull = static_cast<int>(_itemList.size()) >= _maxChild;
}

void TeamMultiListView::initRawListView(std::shared_ptr<engine::ui::ListView> listView) {
    _listView = std::move(listView);
    updateSpacing();
}

void TeamMultiListView::setItemSize(engine::Size size) {
    _itemSize = size;
    updateSpacing();
}

void TeamMultiListView::setRCChildNum(int count) {
    _numRCChild = count;
    updateSpacing();
}

void TeamMultiListView::setMargin(float margin) {
    if (_listView) _listView->setItemsMargin(margin);
}

void TeamMultiListView::updateSpacing() {
    // The setters may come in any order; nothing is computed until the list and the item width are
    // known.
    if (!_listView || _itemSize.width <= 0) return;
    _barSize = {_listView->contentSize().width, _itemSize.height};
    if (_numRCChild <= 0) return;
    const float n = static_cast<float>(_numRCChild);
    // n items leave n + 1 equal gaps. For a width of 452 and four items of 103 the gap is (452 -
    // 412) / 5 = 8, the step 111 and the first middle 59.5; the last item then ends at 444, again
    // 8 from the edge.
    const float gap = (_barSize.width - n * _itemSize.width) / (n + 1);
    _barChildDist = gap + _itemSize.width;
    _barChildStartX = gap + _itemSize.width / 2;
}

void TeamMultiListView::addItem(const std::shared_ptr<engine::ui::Widget>& item) {
    if (!_listView || _numRCChild <= 0) return;
    if (_barList.empty() || _barList.back()->isFull()) {
        auto bar = RCBar::create(_barSize, _numRCChild, _barChildStartX, _barChildDist);
        _listView->pushBackItem(bar);
        _barList.push_back(bar);
    }
    _barList.back()->addItem(item);
}

void TeamMultiListView::removeItem(const std::shared_ptr<engine::ui::Widget>& item) {
    // This copy holds the widgets alive while their bars are emptied and dropped.
    auto items = getAllItem();
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return;
    items.erase(found);
    // Everything is laid out anew so that only the last row can be short: removing one of five
    // items at four per row leaves a single full row.
    removeAllChildren();
    for (const auto& rest : items)
        addItem(rest);
}

void TeamMultiListView::removeAllChildren() {
    for (auto& bar : _barList)
        bar->removeAllItems();
    _barList.clear();
    if (_listView) _listView->removeAllItems();
}

std::vector<std::shared_ptr<engine::ui::Widget>> TeamMultiListView::getAllItem() const {
    std::vector<std::shared_ptr<engine::ui::Widget>> out;
    for (const auto& bar : _barList)
        out.insert(out.end(), bar->items().begin(), bar->items().end());
    return out;
}

void TeamMultiListView::refreshView() {
    if (_listView) _listView->refreshView();
}

}  // namespace screens
