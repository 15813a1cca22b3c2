#pragma once
// How the 960 by 640 design space is shown: the output's size in pixels and the two scale factors that stretch
// the design space to it, each direction on its own.

#include "engine/scene/Vec2.h"

namespace engine {

struct Screen {
    Size designSize = kDesignSize;
    Size frameSize = kDesignSize;  // the drawable area in output pixels
    float scaleX = 1;              // output pixels per design unit, across
    float scaleY = 1;              // output pixels per design unit, up
    float density = 1;             // output pixels per window point (2 on a dense display)

    [[nodiscard]] float minScale() const { return scaleX <= scaleY ? scaleX : scaleY; }
    [[nodiscard]] float maxScale() const { return scaleX > scaleY ? scaleX : scaleY; }
    // The pixels per design unit at which text and art should be rasterised to look sharp.
    [[nodiscard]] float rasterScale() const { return scaleX >= scaleY ? scaleX : scaleY; }
};

}  // namespace engine
