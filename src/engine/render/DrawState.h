#pragma once
// What a node draws with: the transform from its own space to output pixels, and its displayed colour.

#include "engine/scene/Affine.h"
#include "engine/scene/Color.h"

namespace engine {

struct DrawState {
    Affine transform;  // node space (design units, y up) to output pixels (y down)
    Color4 color;      // tint and opacity after cascading
};

}  // namespace engine
