#pragma once
// The line that a list with nothing in it shows in place of its rows, in the asides' look of the kit, centred over
// the list. It stands beside the list in the list's parent, so that it neither scrolls nor counts as a row.
//
//   _emptyLine = widgets::EmptyListLine::over(*rank_list_view, "No one is ranked yet");
//   _emptyLine.show(ranks.empty());

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace widgets {

class EmptyListLine {
public:
    EmptyListLine() = default;

    // Adds the line, hidden, to the list's parent at the centre of the list's box. A list with no parent gets no
    // line, and show() then does nothing.
    static EmptyListLine over(engine::ui::Widget& list, std::string text);

    // Centres the line over the list again, after the list moved or changed its size.
    void centreOver(const engine::ui::Widget& list);
    void show(bool empty);
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& label() const { return _label; }

private:
    std::shared_ptr<engine::ui::Label> _label;
};

}  // namespace widgets
