/*
 * Turns an area's records into cells on a scroll view, step by step over time. createFixPosArr()
 * must run first, because without places no cell is drawn. renderListGoods() clears the view and
 * queues an action sequence that takes cells from the cache or makes them; updateAllGoods() later
 * refills the cached cells from the current records and leaves their places alone. Both get their
 * records from entriesOf(), and _area, set by the last drawing, tells updateAllGoods() which ones
 * to read.
 */
#include "screens/shop/ShopRenderMgr.h"

#include <cmath>
#include <variant>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "screens/shop/ShopNormalGoods.h"

namespace screens {

namespace {

constexpr char kNormalCellLayout[] = "ui/shop/NormalGrid.ExportJson";
constexpr char kMysteryCellLayout[] = "ui/shop/MysteryItem.ExportJson";
constexpr float kMysteryCellScale = 0.95F;
constexpr double kNewCellPause = 0.2;
constexpr float kGridHeight = 440;
constexpr float kMysteryGridHeight = 377;

using ShopEntry = std::variant<model::NormalItemVo*, model::ShopQuotaItemVo*>;

int keyOf(const ShopEntry& entry) {
    return std::visit([](const auto* record) { return record->id; }, entry);
}

// The area's entries in grid order: the general shop's live offers first, then the goods by id.
std::vector<ShopEntry> entriesOf(const std::string& area) {
    auto& shop = model::ShopDataProxy::getInstance();
    std::vector<ShopEntry> entries;
    const auto addGoods = [&entries](const std::vector<model::NormalItemVo*>& goods) {
        for (auto* record : goods)
            entries.emplace_back(record);
    };
    if (area == model::BuyArea::Normal) {
        for (auto* offer : shop.getOpenQuotaItemVos())
            entries.emplace_back(offer);
        for (auto* offer : shop.getFestivalQuotaVos())
            entries.emplace_back(offer);
        addGoods(shop.getNormalItemVos());
    } else if (area == model::BuyArea::Tower) {
        addGoods(shop.getTowerItemVos());
    } else if (area == model::BuyArea::Glory) {
        addGoods(shop.getGloryItemVos());
    } else if (area == model::BuyArea::Arena) {
        addGoods(shop.getArenaItemVos());
    } else if (area == model::BuyArea::Mystery) {
        addGoods(shop.getMysteryVos());
    }
    // An unknown area, or the empty one before the first drawing, gives no entries, so nothing is
    // drawn or updated.
    return entries;
}

std::string cacheKey(int id) {
    return base::formatText("grid_%d", id);
}

}  // namespace

void ShopRenderMgr::createFixPosArr() {
    _normalPos.clear();
    _mysteryPos.clear();
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < model::ShopCfg::LISTGOODS_ROW; ++row) {
            // Columns are the outer loop, so the index runs down a column before moving right.
            // Rows 0, 1 and 2 lie at y 292, 146 and 0 here; index 4 is column 1, row 1, which is
            // {316, 146} here and {315, 124} in the Black Market.
            _normalPos.push_back({kCellWidth * static_cast<float>(column), 146.0F * static_cast<float>(2 - row)});
            _mysteryPos.push_back({5.0F + 310.0F * static_cast<float>(column), 124.0F * static_cast<float>(2 - row)});
        }
    }
}

const engine::ui::Widget& ShopRenderMgr::getWidgetNormalItem() {
    if (!_normalTemplate) _normalTemplate = engine::ui::loadLayout(kNormalCellLayout);
    return *_normalTemplate;
}

const engine::ui::Widget& ShopRenderMgr::getWidgetMysteryItem() {
    if (!_mysteryTemplate) _mysteryTemplate = engine::ui::loadLayout(kMysteryCellLayout);
    return *_mysteryTemplate;
}

std::size_t ShopRenderMgr::renderListGoods(const std::shared_ptr<engine::ui::ScrollView>& scrollView,
                                           const std::string& area) {
    _area = area;
    // Every cell comes off the view, whichever area drew it; the cache keeps them.
    for (const auto& [key, cell] : _cells)
        if (cell->parent() != nullptr) cell->removeFromParent(false);
    _shown.clear();
    const bool mystery = area == model::BuyArea::Mystery;
    const auto& positions = mystery ? _mysteryPos : _normalPos;
    const auto entries = entriesOf(area);
    std::vector<engine::ActionPtr> steps;
    // The steps run on this very view, so they hold it weakly; a strong pointer would let the view
    // and its own actions keep each other alive.
    std::weak_ptr<engine::ui::ScrollView> view = scrollView;
    for (std::size_t i = 0; i < entries.size() && i < positions.size(); ++i) {
        const ShopEntry entry = entries[i];
        const std::string key = cacheKey(keyOf(entry));
        // Only a key that is not cached yet brings a pause: three new goods appear after about
        // 0.2, 0.4 and 0.6 s, while a cached one adds no wait.
        if (_cells.find(key) == _cells.end()) steps.push_back(engine::action::delay(kNewCellPause));
        const engine::Vec2 at = positions[i];
        // The step runs later, so it carries copies of the key, place and area. The entry is only
        // a pointer: its record must live until the step has run or been stopped.
        steps.push_back(engine::action::call([this, view, key, entry, at, mystery, area] {
            const auto scroll = view.lock();
            if (!scroll) return;
            auto& cell = _cells[key];
            if (!cell) {
                cell = ShopNormalGoods::create(area, mystery ? getWidgetMysteryItem() : getWidgetNormalItem());
                if (mystery) cell->setScale(kMysteryCellScale);
            }
            cell->setAnchorPoint({0, 0});
            cell->setPosition(at);
            std::visit([&cell, &area](const auto* record) { cell->update(*record, area); }, entry);
            if (cell->parent() != nullptr) cell->removeFromParent(false);
            scroll->addChildWidget(cell);
            // _shown grows as the steps run, so it may still be incomplete when renderListGoods()
            // returns.
            _shown.push_back(cell);
        }));
    }
    // Dividing as double and rounding up keeps a part-filled column: 7 goods in three rows need 3
    // columns, a width of 948.
    const auto columns =
        static_cast<float>(std::ceil(static_cast<double>(entries.size()) / model::ShopCfg::LISTGOODS_ROW));
    scrollView->setInnerContainerSize({columns * kCellWidth, mystery ? kMysteryGridHeight : kGridHeight});
    // Waiting steps of the previous drawing must go before the new ones start, or they would add
    // cells of the old list to this one.
    scrollView->stopAllActions();
    if (!steps.empty()) scrollView->runAction(engine::action::sequence(std::move(steps)));
    return entries.size();
}

void ShopRenderMgr::updateAllGoods() {
    for (const auto& entry : entriesOf(_area)) {
        const auto found = _cells.find(cacheKey(keyOf(entry)));
        // A record without a cell is passed over; making cells is left to renderListGoods().
        if (found == _cells.end()) continue;
        std::visit([&found, this](const auto* record) { found->second->update(*record, _area); }, entry);
    }
}

void ShopRenderMgr::clean() {
    _shown.clear();
}

std::shared_ptr<ShopNormalGoods> ShopRenderMgr::cellOf(int id) const {
    const auto found = _cells.find(cacheKey(id));
    return found == _cells.end() ? nullptr : found->second;
}

}  // namespace screens
