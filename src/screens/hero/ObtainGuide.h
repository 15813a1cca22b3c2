#pragma once
// What the two obtain guides (FindEqmView, FindSoulGemView) build alike: the sheets their rows draw from, the item
// icon in the layout's "icon_cell", the return button, and the refill of their pooled source rows.

#include <memory>
#include <vector>

#include "engine/ui/ListView.h"

namespace framework {
class WindowBase;
}
namespace widgets {
class ItemIcon;
}

namespace screens::ObtainGuide {

// Loads the sheets, binds "return_btn" to close the window and returns the icon it centred in "icon_cell".
std::shared_ptr<widgets::ItemIcon> setUp(framework::WindowBase& window, engine::ui::Widget& layout);

// Shows one row an entry: every row shown before goes back to the pool, and the refill takes rows from the pool's
// end before making new ones. Returns how many it made.
template <class Row, class Info>
int refillRows(engine::ui::ListView& list, std::vector<std::shared_ptr<Row>>& rows,
               std::vector<std::shared_ptr<Row>>& pool, const std::vector<Info>& entries) {
    for (const auto& row : rows)
        pool.push_back(row);
    rows.clear();
    list.removeAllItems();
    int made = 0;
    for (const auto& entry : entries) {
        std::shared_ptr<Row> row;
        if (pool.empty()) {
            row = Row::create();
            ++made;
        } else {
            row = pool.back();
            pool.pop_back();
        }
        row->setData(entry);
        list.pushBackItem(row);
        rows.push_back(row);
    }
    return made;
}

}  // namespace screens::ObtainGuide
