/*
 * Keeps a row of widgets packed from the left. A widget's index in _itemList decides its place, so
 * the list and the positions must change together, and _isFull tells MultiListView when to start
 * another row. setInitParam() has to come before the first widget, because it does not move those
 * already placed.
 */
#include "widgets/list/RCBar.h"

#include <algorithm>

namespace widgets {

RCBar::RCBar() {
    setAnchorPoint({0, 0});
}

void RCBar::setInitParam(int maxChild, float childStartX, float childStartY, float childDist) {
    _maxChild = maxChild;
    _childStartX = childStartX;
    _childStartY = childStartY;
    _childDist = childDist;
}

void RCBar::place(engine::ui::Widget& item, std::size_t index) const {
    // With a start of 53 and a distance of 98, index 2 lands at 53 + 2 * 98 = 249.
    item.setPosition({_childStartX + float(index) * _childDist, _childStartY});
}

void RCBar::addItem(const std::shared_ptr<engine::ui::Widget>& item) {
    if (_isFull || !item) return;
    place(*item, _itemList.size());
    _itemList.push_back(item);
    addChildWidget(item);
    if (static_cast<int>(_itemList.size()) >= _maxChild) _isFull = true;
}

bool RCBar::removeItem(const std::shared_ptr<engine::ui::Widget>& item) {
    auto it = std::find(_itemList.begin(), _itemList.end(), item);
    if (it == _itemList.end()) return false;
    _itemList.erase(it);
    item->removeFromParent();
    // Places follow the index, so the widgets behind the gap move one place left.
    for (std::size_t k = 0; k < _itemList.size(); ++k)
        place(*_itemList[k], k);
    _isFull = false;
    return true;
}

bool RCBar::removeItemWithIndex(int index) {
    if (index < 1 || index > static_cast<int>(_itemList.size())) return false;
    return removeItem(_itemList[static_cast<std::size_t>(index - 1)]);
}

void RCBar::clearItem() {
    for (const auto& item : _itemList)
        item->removeFromParent();
    _itemList.clear();
    _isFull = false;
}

}  // namespace widgets
