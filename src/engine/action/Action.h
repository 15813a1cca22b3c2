#pragma once
// Something that changes a node over time: a move, a fade, a sequence of such. Make actions with the functions
// of engine/action/Actions.h and run them with Node::runAction. An action runs on one node at a time; it ends
// exactly on its target, whatever the frame times were.

#include <cstdint>
#include <memory>

namespace engine {

class Node;

class Action : public std::enable_shared_from_this<Action> {
public:
    virtual ~Action() = default;

    // Seconds from start to end; 0 for an instant action, negative for one that never ends.
    [[nodiscard]] double duration() const { return _duration; }
    [[nodiscard]] bool isDone() const { return _done; }
    // Seconds of scaled time that it has run since it started.
    [[nodiscard]] double elapsed() const { return _elapsed; }
    [[nodiscard]] Node* target() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    [[nodiscard]] int tag() const { return _tag; }

    // Advances by seconds of scaled time. A finite action reaches update(1) on the step that ends it.
    virtual void step(double seconds);

    // --- for composite actions ---
    // Binds the action to its node and resets its clock; called when it starts (again, when repeated).
    virtual void start(Node& target);
    // Sets the progress, 0 to 1 (eases may overshoot a little).
    virtual void update(double progress) = 0;
    // Called once it ends or is stopped.
    virtual void stop() { _target = nullptr; }

protected:
    friend class Node;
    friend class Director;
    explicit Action(double duration) : _duration(duration) {}
    void markDone() { _done = true; }

    double _duration;
    double _elapsed = 0;
    bool _done = false;
    bool _firstStep = true;
    Node* _target = nullptr;
    int _tag = -1;
    std::uint64_t _addedInFrame = 0;  // an action starts in the frame after the one it was run in
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace engine
