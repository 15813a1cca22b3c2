#pragma once
// Draws a shop area as a grid of goods cells, three rows high, filled column by column from the top. Cells are
// kept for the run under their goods id ("grid_%d"), so an area drawn again shows its cells at once; a new cell
// appears 0.2 s after the one before it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Run.h"
#include "engine/scene/Vec2.h"

namespace engine::ui {
class ScrollView;
class Widget;
}  // namespace engine::ui

namespace screens {

class ShopNormalGoods;

class ShopRenderMgr : public base::Singleton<ShopRenderMgr> {
public:
    static constexpr int kColumns = 30;
    static constexpr float kCellWidth = 316;

    void createFixPosArr();
    // Gives the number of goods that the area offers; their cells come one after another.
    std::size_t renderListGoods(const std::shared_ptr<engine::ui::ScrollView>& scrollView, const std::string& area);
    // Shows again every cached cell of the current area's records.
    void updateAllGoods();
    // When the window closes: takes nothing from the cache.
    void clean();

    // The cell of a goods id, when it was ever made.
    [[nodiscard]] std::shared_ptr<ShopNormalGoods> cellOf(int id) const;
    // The cells of the last drawing, in grid order.
    [[nodiscard]] const std::vector<std::shared_ptr<ShopNormalGoods>>& shownCells() const { return _shown; }
    [[nodiscard]] const std::string& area() const { return _area; }

private:
    friend base::Singleton<ShopRenderMgr>;
    ShopRenderMgr() = default;
    // The two cell layouts, loaded once and copied for every cell.
    const engine::ui::Widget& getWidgetNormalItem();
    const engine::ui::Widget& getWidgetMysteryItem();

    std::string _area;
    std::vector<engine::Vec2> _normalPos, _mysteryPos;
    std::map<std::string, std::shared_ptr<ShopNormalGoods>> _cells;
    std::vector<std::shared_ptr<ShopNormalGoods>> _shown;
    std::shared_ptr<engine::ui::Widget> _normalTemplate, _mysteryTemplate;
};

}  // namespace screens
