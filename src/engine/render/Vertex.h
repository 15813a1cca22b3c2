#pragma once
// One corner of a triangle as the renderer takes it: a position in output pixels, a colour that multiplies the
// texture, and texture coordinates from 0 to 1.

#include "engine/scene/Color.h"

namespace engine {

struct Vertex {
    float x = 0, y = 0;
    Color4 color;
    float u = 0, v = 0;
};

}  // namespace engine
