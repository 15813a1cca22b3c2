#pragma once
// One character model of the effect table (a row of type 3) with the model's animation data: its stepped
// entrance, its missile on a ranged attack, its body height and where its skill halo sits.

#include <optional>

#include "engine/scene/Vec2.h"
#include "framework/effect/EffectVO.h"

namespace framework {

struct ModelAnimationVO : EffectVO {
    std::optional<int> enterFromFrame;  // the first and last frame of the movement "enter"
    std::optional<int> enterToFrame;
    int defaultFlyEffect = 0;   // 0 = none
    int defaultBodyHeight = 0;  // 0 = the armature's own height
    std::optional<engine::Vec2> skillHaloOffset;

    static ModelAnimationVO create() { return {}; }
};

}  // namespace framework
