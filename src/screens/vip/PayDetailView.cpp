/*
 * Lays the shown goods out as a two-column grid and times the check for pending purchases. The
 * list must be handed over through setPayScrollView before refresh has any effect. refresh
 * detaches the kept cells, sizes the content, then places and refills a cell for each goods with a
 * record. open works apart from the grid, on the clock alone.
 */
#include "screens/vip/PayDetailView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/ServerTimerManager.h"
#include "model/vip/PayManager.h"
#include "screens/vip/PayItem.h"

namespace screens {

namespace {

constexpr const char* kCellLayout = "ui/vip/pay_goods_one/pay_goods_one.ExportJson";
constexpr float kRowHeight = 122;
constexpr float kLeastHeight = 365;
constexpr float kColumnStep = 420;
constexpr int kColumns = 2;
constexpr std::int64_t kResendSeconds = 120;

}  // namespace

std::unique_ptr<PayDetailView> PayDetailView::create() {
    auto view = std::make_unique<PayDetailView>();
    view->_template = engine::ui::loadLayout(kCellLayout);
    return view;
}

void PayDetailView::refresh() {
    if (!_scrollView) return;
    for (const auto& [id, cell] : _cells)
        if (cell->parent() != nullptr) cell->removeFromParent();
    auto& pay = model::PayManager::getInstance();
    const auto& shown = pay.getShowGoodList();
    // Rounds up: 5 goods give (5 + 1) / 2 = 3 rows and a height of 366, while 4 give 2 rows, whose
    // 244 is raised to 365.
    const auto rows = static_cast<float>((shown.size() + kColumns - 1) / kColumns);
    _scrollView->setInnerContainerSize({_scrollView->contentSize().width, std::max(rows * kRowHeight, kLeastHeight)});
    // The content is never lower than the list itself (372 on the pay page): the rows hang from its real top.
    const float height = _scrollView->innerContainerSize().height;
    int k = 0;
    for (const std::string& id : shown) {
        const model::PayInfoVo* record = pay.getPayInfoByGoodsId(id);
        // k is not advanced here, so a goods without a record leaves no hole in the grid.
        if (record == nullptr) continue;
        auto& cell = _cells[id];
        if (!cell) cell = PayItem::create(*_template);
        const int column = k % kColumns;
        const int row = k / kColumns + 1;
        cell->setPosition(kColumnStep * static_cast<float>(column), height - kRowHeight * static_cast<float>(row));
        _scrollView->innerContainer()->addChild(cell);
        cell->setData(*record);
        ++k;
    }
    _scrollView->jumpToTop();
}

void PayDetailView::open() {
    const auto& clock = framework::ServerTimerManager::getInstance();
    const std::int64_t now = clock.transSrvTime2Client(clock.getCurTime());
    // 0 means that no opening has been counted yet; the first one just starts the interval.
    if (_lastOpen == 0) {
        _lastOpen = now;
        return;
    }
    // Returning without touching _lastOpen keeps frequent openings from pushing the next resend
    // away; exactly 120 s is still too soon.
    if (now - _lastOpen <= kResendSeconds) return;
    _lastOpen = now;
    model::PayManager::getInstance().dealUnckPayCode();
}

}  // namespace screens
