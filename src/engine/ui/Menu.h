#pragma once
// A menu: a node of tappable items (toggles, for tab strips) that takes touches at a priority of its own and
// lines its items up in a column or a row. The window that holds it passes it its touch switch and priority.
//
//   auto menu = ui::Menu::create();
//   menu->addItem(tab);                       // one per tab
//   menu->alignItemsVerticallyWithPadding(15);
//   menu->setTouchPriority(-200);

#include <memory>
#include <vector>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItemToggle.h"

namespace engine::ui {

class Menu : public Node {
public:
    Menu();
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }

    void addItem(const std::shared_ptr<MenuItemToggle>& item, int z = 0, int tag = -1);
    [[nodiscard]] const std::vector<std::shared_ptr<MenuItemToggle>>& items() const { return _items; }
    // Stacks the items top to bottom (or left to right), centred on the menu's origin, `padding` apart.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

    void setTouchPriority(int priority) { _listener->setPriority(priority); }
    [[nodiscard]] int touchPriority() const { return _listener->priority(); }
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const { return _listener->isEnabled(); }

    // The item a touch at a world point would go to: visible, enabled and under the point.
    [[nodiscard]] std::shared_ptr<MenuItemToggle> itemAt(Vec2 world) const;

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);

    std::vector<std::shared_ptr<MenuItemToggle>> _items;
    std::shared_ptr<TouchListener> _listener;
    std::weak_ptr<MenuItemToggle> _held;
};

}  // namespace engine::ui
