#pragma once
// How a picture combines with what lies under it.

namespace engine {

enum class BlendMode {
    Normal,    // alpha blending
    Additive,  // adds light: glows, sparks, effects
};

}  // namespace engine
