/*
 * Makes the labels, attribute lines and guard grids that the window's tabs share; a grid's list
 * becomes a child of its holder, while the grid object itself passes to the caller.
 */
#include "screens/rescontend/ResContendGuardParts.h"

#include "base/Format.h"
#include "engine/ui/ListView.h"
#include "widgets/OutlinedText.h"

namespace screens::guardview {

std::shared_ptr<engine::ui::Label> makeLabel(float size, engine::Color4 colour) {
    return widgets::outlinedLabel(size, colour);
}

std::vector<std::string> albumLines(const model::AttrMap& attrs, std::size_t most) {
    std::vector<std::string> lines;
    for (const auto& [flag, value] : attrs) {
        if (value <= 0) continue;
        // Counted after the skip above, so attributes at 0 or below use up no place: with `most` 2
        // and values 0, 5, 7, 9 the lines show 5 and 7, in the map's order.
        if (lines.size() == most) break;
        lines.push_back(base::formatText("%s+%d", std::string(model::AttrHelper::getAttrNameByFlag(flag)).c_str(),
                                         static_cast<int>(value)));
    }
    return lines;
}

std::unique_ptr<widgets::MultiListView> gridIn(const std::shared_ptr<engine::ui::Widget>& holder, engine::Size size,
                                               int perRow, engine::Size cell) {
    auto list = engine::ui::ListView::create();
    list->setName("guard_list");
    list->setContentSize(size);
    // Half of the leftover space goes on each side: a list 500 wide in a holder 540 wide starts at
    // x 20.
    list->setPosition((holder->contentSize().width - size.width) / 2, (holder->contentSize().height - size.height) / 2);
    list->setBounceEnabled(false);
    list->setClippingEnabled(true);
    holder->addChildWidget(list);
    auto grid = widgets::MultiListView::create();
    grid->initRawListView(list);
    grid->setRCChildNum(perRow);
    grid->setMargin(-5);
    grid->setItemSize(cell);
    // The cells stand on their centres: each sits whole in its row, the first row at the top of the list.
    grid->setItemInitPos(0, cell.height / 2);
    return grid;
}

}  // namespace screens::guardview
