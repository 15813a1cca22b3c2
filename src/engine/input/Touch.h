#pragma once
// One finger (or the mouse) from press to release, in world coordinates (design units, y up).

#include "engine/scene/Vec2.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;  // where it is now
    Vec2 previous;  // where it was at the last event
    Vec2 start;     // where it went down
};

}  // namespace engine
