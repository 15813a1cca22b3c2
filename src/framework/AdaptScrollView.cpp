/*
 * Sets up a vertical scroll view and sizes its inner container from a record count.
 */
#include "framework/AdaptScrollView.h"

#include <algorithm>

namespace framework {

std::shared_ptr<AdaptScrollView> AdaptScrollView::create(float width, float height, float rowHeight, int perRow) {
    auto view = std::make_shared<AdaptScrollView>();
    view->setContentSize({width, height});
    view->setDirection(engine::ui::ScrollDirection::Vertical);
    view->setClipsChildren(true);
    view->setTouchEnabled(true);
    view->_rowHeight = rowHeight;
    // At least 1, because setScrollHeight divides by it.
    view->_perRow = std::max(perRow, 1);
    return view;
}

void AdaptScrollView::setScrollHeight(int count) {
    // Rounds up so a part-filled last row gets its full height: 7 records at 3 per row give 9 / 3
    // = 3 rows. A negative count gives none.
    const int rows = (std::max(count, 0) + _perRow - 1) / _perRow;
    setInnerContainerSize({contentSize().width, static_cast<float>(rows) * _rowHeight});
}

}  // namespace framework
