#pragma once
// The layer that holds a window's layout and takes touches for it at a priority: one listener for the whole
// group, which finds the widget under the finger itself (the topmost enabled, touchable widget below no hidden
// one; a hidden one still counts) and keeps the touch from everything served after it when it found one. A
// scroll view above the touched widget may take the drag over: the widget hears cancelled and it goes on.
//
//   auto group = ui::TouchGroup::create();
//   group->addWidget(layout);
//   group->setTouchPriority(-299);   // more negative is served first

#include <memory>
#include <unordered_map>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TouchGroup : public Node {
public:
    TouchGroup();
    static std::shared_ptr<TouchGroup> create() { return std::make_shared<TouchGroup>(); }

    void addWidget(const WidgetPtr& widget, int z = 0) { addChild(widget, z); }
    // The first widget of that name among the group's widgets (see Widget::find and Widget::get).
    [[nodiscard]] WidgetPtr find(std::string_view name) const;

    void setTouchPriority(int priority);
    [[nodiscard]] int touchPriority() const;
    // The group's own switch: off, it takes no touches at all.
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const;

    // The widget that a touch at this world point would go to, or nothing.
    [[nodiscard]] WidgetPtr widgetAt(Vec2 world) const;

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);
    bool wheel(Vec2 at, Vec2 delta);

    std::shared_ptr<TouchListener> _listener;
    std::unordered_map<int, std::weak_ptr<Widget>> _active;  // touch id → the widget that holds it
};

}  // namespace engine::ui
