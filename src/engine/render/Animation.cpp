/*
 * Gathers numbered frames from the cache, counting from 1: with 1, 2 and 4 present the animation
 * gets two frames, and without 1 it is empty.
 */
#include "engine/render/Animation.h"

#include <string>

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Animation Animation::fromPrefix(const SpriteFrameCache& cache, std::string_view prefix, double delay) {
    Animation animation;
    animation.delay = delay;
    for (int i = 1;; ++i) {
        auto frame = cache.find(std::string(prefix) + std::to_string(i) + ".png");
        if (!frame) break;
        animation.frames.push_back(std::move(frame));
    }
    return animation;
}

}  // namespace engine
