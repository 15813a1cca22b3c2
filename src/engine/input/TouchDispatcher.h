#pragma once
// Hands touches to the listeners of the shown scene in their order (see TouchListener). The director feeds it
// the mouse (the left button is the finger, the wheel scrolls what lies under the pointer) and the touch screen;
// tests feed it directly.
//
//   // a scroll view, on a drag that has gone far enough:
//   director.touches().takeOver(touch.id, *_listener);   // the button under the finger hears cancelled

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

class Node;

class TouchDispatcher {
public:
    // Each returns the listeners that hold the touch afterwards, in the order served.
    std::vector<TouchListenerPtr> began(int id, Vec2 world);
    void moved(int id, Vec2 world);
    void ended(int id, Vec2 world);
    void cancelled(int id);
    // Cancels every touch in progress, as when the scene changes.
    void cancelAll();
    // Offers the wheel to listeners under the point, in order, until one uses it.
    bool wheel(Vec2 world, Vec2 delta);

    // Leaves `keeper` the only holder of the touch: every other holder hears cancelled.
    void takeOver(int id, const TouchListener& keeper);
    // The listeners that hold a touch in progress, in the order served.
    [[nodiscard]] std::vector<TouchListenerPtr> holders(int id) const;
    [[nodiscard]] bool isDown(int id) const { return _touches.count(id) > 0; }
    // The listeners that would be served now, in order (running, visible and enabled).
    [[nodiscard]] std::vector<TouchListenerPtr> servedInOrder() const;

private:
    struct Active {
        Touch touch;
        std::vector<std::weak_ptr<TouchListener>> holders;
    };
    std::unordered_map<int, Active> _touches;
};

}  // namespace engine
