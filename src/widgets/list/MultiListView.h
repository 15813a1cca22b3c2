#pragma once
// Turns a vertical list view into a grid: widgets go into rows of N (RCBar), each row as wide as the list and as
// high as one widget, with N + 1 equal gaps across it (widgets anchored at their centre). The window owns the
// list view and the widgets.
//
//   widgets::MultiListView grid;
//   grid.initRawListView(layout.get<ui::ListView>("guard_list"));
//   grid.setMargin(-5);
//   grid.setRCChildNum(4);
//   grid.setItemSize({90, 110});
//   grid.removeAllChildren();
//   for (auto& cell : cells) grid.addItem(cell);

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Vec2.h"
#include "engine/ui/ListView.h"
#include "widgets/list/RCBar.h"

namespace widgets {

class MultiListView {
public:
    enum LoadType { SYNC_LOAD = 0, ASYNC_LOAD = 1 };

    static std::unique_ptr<MultiListView> create() { return std::make_unique<MultiListView>(); }

    void initRawListView(std::shared_ptr<engine::ui::ListView> listView);
    void setItemSize(engine::Size size);
    void setRCChildNum(int count);
    // The gap between rows; negative overlaps them.
    void setMargin(float margin);
    // Added to every widget's place in the rows made from now on.
    void setItemInitPos(float x, float y);
    // Recorded only: widgets are always added at once.
    void setLoadParam(LoadType type, double interval = 1, int count = 2);

    void addItem(const std::shared_ptr<engine::ui::Widget>& item);
    void addItems(const std::vector<std::shared_ptr<engine::ui::Widget>>& items);
    // Takes the widget off the row that holds it; that row keeps a free place, later rows do not move up.
    void removeItem(const std::shared_ptr<engine::ui::Widget>& item);
    void removeAllChildren();
    // Every widget, rows top to bottom.
    [[nodiscard]] std::vector<std::shared_ptr<engine::ui::Widget>> getAllItem() const;
    void refreshView();
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& getListView() const { return _listView; }
    void dispose() {}

    [[nodiscard]] const std::vector<std::shared_ptr<RCBar>>& rows() const { return _barList; }
    [[nodiscard]] float childStartX() const { return _barChildStartX; }
    [[nodiscard]] float childDistance() const { return _barChildDist; }
    [[nodiscard]] LoadType loadType() const { return _loadType; }

private:
    void computeBarSize();
    void computeSpacing();

    std::shared_ptr<engine::ui::ListView> _listView;
    std::optional<engine::Size> _itemSize;
    int _numRCChild = 0;
    std::optional<engine::Size> _barSize;
    float _barChildStartX = 0;
    float _barChildDist = 0;
    float _itemInitX = 0;
    float _itemInitY = 0;
    std::vector<std::shared_ptr<RCBar>> _barList;
    LoadType _loadType = SYNC_LOAD;
    double _loadInterval = 1;
    int _loadNumEvery = 0;
    // The widgets that addItems is adding, so that removeItem can drop one of them.
    std::optional<std::vector<std::shared_ptr<engine::ui::Widget>>> _waitItemList;
};

}  // namespace widgets
