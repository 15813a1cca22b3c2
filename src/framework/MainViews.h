#pragma once
// The town and the HUD as the window controller sees them. The home scene registers both once the role has
// arrived; the controller hides the town under full windows, locks and unlocks its touch, and calls enter() of
// both when the main scene comes back to the front.

namespace engine {
class Node;
}

namespace framework {

// The town of the home scene: a node that can be shown and hidden, whose touch can be locked.
class MainSceneView {
public:
    virtual ~MainSceneView() = default;
    [[nodiscard]] virtual engine::Node& townNode() = 0;
    virtual void setTouchEn(bool flag) = 0;
    // The main scene is in front again (after the login, after each battle).
    virtual void enter() = 0;
    // Scrolls the town to a horizontal percentage over that time (the guide's "move" part).
    virtual void moveByClient(float /*percent*/, float /*seconds*/) {}
};

// The HUD: its three strips are separate touch groups handed to the controller; the HUD itself restarts in
// enter() what a detaching of the strips stopped.
class MainUIView {
public:
    virtual ~MainUIView() = default;
    virtual void enter() = 0;
};

}  // namespace framework
