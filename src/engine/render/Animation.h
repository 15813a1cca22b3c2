#pragma once
// A frame animation: sprite frames shown in turn, each for `delay` seconds. Run it on a sprite with
// engine::action::animate.

#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache;

struct Animation {
    std::vector<SpriteFramePtr> frames;
    double delay = 0.15;
    // After the last frame, go back to the frame shown before the animation began.
    bool restoreOriginal = false;

    [[nodiscard]] double duration() const { return delay * double(frames.size()); }
    // The frames "<prefix>1.png", "<prefix>2.png", ... up to the first that the cache lacks.
    static Animation fromPrefix(const SpriteFrameCache& cache, std::string_view prefix, double delay = 0.15);
};

}  // namespace engine
