#pragma once
// A chest's possible drops ({id = a chest cell}): the cell's preview items on a grid of five by two. Nothing in
// the game opens it and it has no window row; it is kept for a chest that would show its drops whole.

#include <memory>
#include <vector>

#include "framework/WindowBase.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

class LotteryDrop : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;

    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& icons() const { return _icons; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _icons;
};

}  // namespace screens
