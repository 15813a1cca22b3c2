#pragma once
// What a node does with touches. onBegan decides whether the listener takes the touch (it usually hit-tests
// its node); a listener that took it then hears moved, and ended or cancelled. A listener that swallows keeps
// the touch from every listener served after it.
//
// Listeners are served by priority, more negative first (the default is 0), and at equal priority the one whose
// node is drawn on top first. Only listeners whose node runs in the shown scene and is visible, with all its
// ancestors, are served. Priorities may change at any time.
//
//   auto touch = engine::TouchListener::create();
//   touch->onBegan = {this, &Button::began};     // bool Button::began(const engine::Touch&)
//   touch->onEnded = {this, &Button::ended};
//   touch->setSwallows(true);
//   addTouchListener(touch);

#include <memory>

#include "base/Callback.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class TouchListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }

    base::Callback<bool(const Touch&)> onBegan;  // true takes the touch
    base::Callback<void(const Touch&)> onMoved;
    base::Callback<void(const Touch&)> onEnded;
    base::Callback<void(const Touch&)> onCancelled;
    // The mouse wheel over the screen; true when it was used (a scroll view under the pointer).
    base::Callback<bool(Vec2 at, Vec2 delta)> onWheel;

    void setPriority(int priority) { _priority = priority; }
    [[nodiscard]] int priority() const { return _priority; }
    void setSwallows(bool on) { _swallows = on; }
    [[nodiscard]] bool swallows() const { return _swallows; }
    void setEnabled(bool on) { _enabled = on; }
    [[nodiscard]] bool isEnabled() const { return _enabled; }

    // A listener that hears its node's descendants is offered every touch that a listener under its node takes,
    // even one that swallows, and hears its moves and end; a scroll view uses this to take over a drag from a
    // button in it (TouchDispatcher::takeOver).
    void setHearsDescendants(bool on) { _hearsDescendants = on; }
    [[nodiscard]] bool hearsDescendants() const { return _hearsDescendants; }

    // The node that holds this listener.
    [[nodiscard]] Node* node() const { return _node; }

private:
    friend class Node;
    friend class TouchDispatcher;
    Node* _node = nullptr;
    int _priority = 0;
    bool _swallows = false;
    bool _enabled = true;
    bool _hearsDescendants = false;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;

}  // namespace engine
