#pragma once
// What the guard window's files share: its labels, its album lines, its grids of guards, and the filling of the
// Evolve and Album grids two rows at a time.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "model/core/AttrHelper.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendGuardRows.h"
#include "widgets/list/MultiListView.h"

namespace screens::guardview {

// The rows a list adds at a time, every kBatchFrames frames.
inline constexpr std::size_t kBatch = 2;
inline constexpr int kBatchFrames = 2;
inline constexpr engine::Color4 kAlbumGreen{142, 240, 106};

std::shared_ptr<engine::ui::Label> makeLabel(float size, engine::Color4 colour = {251, 241, 160});

// The album lines of a guard: "%s+%d" for its attributes above 0, at most `most`.
std::vector<std::string> albumLines(const model::AttrMap& attrs, std::size_t most);

// A grid of guards of that size, centred in its holder, perRow cells of that size a row.
std::unique_ptr<widgets::MultiListView> gridIn(const std::shared_ptr<engine::ui::Widget>& holder, engine::Size size,
                                               int perRow, engine::Size cell);

// Adds the next rows of the owned guards to a tab's grid, two at a time: a row of that kind is made once per guard
// and kept for the next filling, named after it; the first guard's row is chosen. True once every owned guard has
// its row.
template <class Row>
bool addGuardRows(std::size_t& next, std::map<int, std::shared_ptr<GuardListItem>>& rows, widgets::MultiListView& grid,
                  const std::string& namePrefix, const std::function<void(GuardListItem&)>& choose) {
    auto& contend = model::ResContendManager::getInstance();
    const auto& ids = contend.getAcquireGuardIdList();
    for (std::size_t n = 0; n < kBatch && next < ids.size(); ++n, ++next) {
        const int id = ids[next];
        const auto* guard = contend.getAcquireGuard(id);
        if (!guard) continue;
        auto& row = rows[id];
        if (!row) {
            row = Row::create();
            row->plate()->setName(namePrefix + std::to_string(id));
            row->addTouchEvent(choose);
        }
        row->setData(*guard);
        grid.addItem(row);
        if (next == 0) choose(*row);
    }
    return next >= ids.size();
}

}  // namespace screens::guardview
