#pragma once
// The touch priorities that the window controller and a few widgets give to touch groups. A more negative
// priority is served first, and a group that takes a touch keeps it from those served after it. A window's extra
// touch groups take one below its own (left -200, middle -300, ...).

namespace framework {

struct TouchPriority {
    static constexpr int base = 0;       // the window directly below the top one
    static constexpr int left = -199;    // top window of container type left or only_middle
    static constexpr int middle = -299;  // top window of type middle; the HUD's middle strip
    static constexpr int right = -499;   // top window of type right; the HUD's right strip
    static constexpr int guide = -500;   // the guide's own groups: the main guide window, its tip layer
    static constexpr int top = -999;     // top window of type top
    static constexpr int lock = -9999;   // the busy overlay: served before everything while shown
    // The guide's mask, which swallows every touch outside its open rectangle: after every window's group and
    // the guide's own, and before the town, the HUD's left strip and the stone board, which keep the default 0.
    static constexpr int guideMask = -1;
};

// Where a window sits on the screen, which decides its layer and its priority on top.
enum class ContainerType { left, middle, right, top, only_middle };

}  // namespace framework
