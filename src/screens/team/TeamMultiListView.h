#pragma once
// A grid over a vertical list: items of one size, a fixed number to a row, spread evenly across the list's width
// with equal gaps at both ends, rows filling left to right and top to bottom. Each row is an RCBar, one item of
// the list; emptying the grid detaches the items, so that their owner can place them again.
//
//   TeamMultiListView grid;
//   grid.initRawListView(list);
//   grid.setItemSize(TeamHeroIconPreview::SIZE);
//   grid.setRCChildNum(4);
//   grid.addItem(tile);

#include <memory>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine::ui {
class ListView;
}

namespace screens {

// One row of the grid, anchored at its bottom-left corner; items stand at their horizontal middles.
class RCBar : public engine::ui::Layout {
public:
    static std::shared_ptr<RCBar> create(engine::Size size, int maxChild, float startX, float dist);
    void addItem(const std::shared_ptr<engine::ui::Widget>& item);
    void removeItemWithIndex(int index);
    void removeAllItems();
    [[nodiscard]] bool isFull() const { return _isFull; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& items() const { return _itemList; }

private:
    void placeItems();

    int _maxChild = 0;
    float _childStartX = 0;
    float _childDist = 0;
    std::vector<std::shared_ptr<engine::ui::Widget>> _itemList;
    bool _isFull = false;
};

class TeamMultiListView {
public:
    static std::unique_ptr<TeamMultiListView> create() { return std::make_unique<TeamMultiListView>(); }

    void initRawListView(std::shared_ptr<engine::ui::ListView> listView);
    void setItemSize(engine::Size size);
    void setRCChildNum(int count);
    void setMargin(float margin);
    void addItem(const std::shared_ptr<engine::ui::Widget>& item);
    // Removes one item, rows closing up behind it.
    void removeItem(const std::shared_ptr<engine::ui::Widget>& item);
    void removeAllChildren();
    [[nodiscard]] std::vector<std::shared_ptr<engine::ui::Widget>> getAllItem() const;
    void refreshView();
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& getListView() const { return _listView; }

    [[nodiscard]] float barChildStartX() const { return _barChildStartX; }
    [[nodiscard]] float barChildDist() const { return _barChildDist; }
    [[nodiscard]] const std::vector<std::shared_ptr<RCBar>>& bars() const { return _barList; }

private:
    void updateSpacing();

    std::shared_ptr<engine::ui::ListView> _listView;
    int _numRCChild = 0;
    engine::Size _itemSize{};
    engine::Size _barSize{};
    float _barChildStartX = 0;
    float _barChildDist = 0;
    std::vector<std::shared_ptr<RCBar>> _barList;
};

}  // namespace screens
