#pragma once
// A carousel. Widgets that the owner has already placed (larger in front, smaller at the back) become its slots;
// a horizontal drag turns every widget one slot on with a short animation, the widget with the largest scale
// draws on top, and a tap picks the topmost widget under the finger. The carousel does not listen to touches
// itself: the owner forwards the points, in the widgets' parent's space. The owner adds the carousel to its
// widget tree so that its timed actions run; the widgets are not its children.
//
//   _menu = widgets::AnnularMenu::create(stations, {960, 400});
//   root->addChild(_menu);
//   _menu->handleTouchMoved(x, y, [&](bool forward) { ... });
//   _menu->clean();  // when the window closes

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Layout.h"

namespace widgets {

class AnnularMenu : public engine::ui::Layout {
public:
    struct Slot {
        float scale = 1;
        float positionX = 0;
        float positionY = 0;
        int localZ = 0;  // recorded, not used
    };
    using WidgetPtr = std::shared_ptr<engine::ui::Widget>;

    static std::shared_ptr<AnnularMenu> create(std::vector<WidgetPtr> items, engine::Size size);

    // Turns every widget one slot on (forward) or back over 0.2 s; false, doing nothing, while a turn runs (0.4 s).
    bool turn(bool forward);
    // Turns at once until the widget stands on that slot (from 1); the lock is neither tested nor set.
    void jumpTo(const WidgetPtr& item, int slot);
    // Z-orders 1 to n by the widgets' current horizontal scale, smallest first (ties in list order).
    void sortOnDepth();
    // Moves the widget's slot number one on (or back), wrapping, and returns that slot.
    const Slot& getItemNextStatus(const WidgetPtr& item);
    const Slot& getItemPrevStatus(const WidgetPtr& item);
    // Tints widget number n (from 1) white or grey.
    void setAbleById(int n);
    void setDisableById(int n);
    // Of the widgets 1 to 12: those up to n white, the rest grey.
    void updateClickAble(int n);
    [[nodiscard]] WidgetPtr getItem(int n) const;
    [[nodiscard]] int slotOf(const WidgetPtr& item) const;
    [[nodiscard]] const Slot& slot(int n) const { return _slots.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] bool isLocked() const { return _lock; }

    void handleTouchBegan(float x, float y);
    // May turn once the finger is more than 20 units left or right of where it went down.
    void handleTouchMoved(float x, float y, const std::function<void(bool forward)>& onTurn);
    // Picks the topmost widget under the point and hands its tag over; nothing while a turn runs.
    void handleTouchEnded(float x, float y, const std::function<void(int tag)>& onPick);
    // Clears the lock at once (a turn cut short by a close never ends its wait).
    void clean();

private:
    const Slot& step(const WidgetPtr& item, bool forward);

    std::vector<WidgetPtr> _items;
    std::vector<Slot> _slots;
    std::map<const engine::ui::Widget*, int> _slotOf;
    bool _lock = false;
    bool _touchDown = false;
    engine::Vec2 _touchStart;
    engine::Vec2 _touchCurrent;
};

}  // namespace widgets
