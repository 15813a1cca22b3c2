#pragma once
// One row of a MultiListView: a layout that places up to its capacity of widgets side by side, a fixed distance
// apart, measured from its bottom-left corner. Only MultiListView makes rows.

#include <memory>
#include <vector>

#include "engine/ui/Layout.h"

namespace widgets {

class RCBar : public engine::ui::Layout {
public:
    RCBar();
    static std::shared_ptr<RCBar> create() { return std::make_shared<RCBar>(); }

    void setInitParam(int maxChild, float childStartX, float childStartY, float childDist);
    // Places the widget in the next free place; a full row ignores it.
    void addItem(const std::shared_ptr<engine::ui::Widget>& item);
    // Takes the widget off and closes the gap it leaves; false when the row does not hold it.
    bool removeItem(const std::shared_ptr<engine::ui::Widget>& item);
    // The same by the widget's number from 1; false out of range.
    bool removeItemWithIndex(int index);
    void clearItem();
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& getItemList() const { return _itemList; }
    [[nodiscard]] bool isFull() const { return _isFull; }

private:
    void place(engine::ui::Widget& item, std::size_t index) const;

    int _maxChild = 0;
    float _childStartX = 0;
    float _childStartY = 0;
    float _childDist = 0;
    std::vector<std::shared_ptr<engine::ui::Widget>> _itemList;
    bool _isFull = false;
};

}  // namespace widgets
