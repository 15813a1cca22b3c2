#pragma once
// Turns the local pose of a figure's bones into what is drawn: each shown picture with its transform in the
// armature's own space and its colour, in draw order. Keyed colours pass down the bone tree (fading the root
// fades the figure); the skin's colour of a picture applies to that picture alone.

#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/scene/Affine.h"

namespace engine {

// A bone's placement as a map from its space to its parent's: move, then turn clockwise, then scale.
Affine boneToParent(const BoneTransform& t);

struct PartDraw {
    int bone = 0;
    const SkinPicture* picture = nullptr;  // points into the figure's data, which the caller keeps alive
    Affine world;                          // bone space to armature space
    Tint tint;                             // keyed colour of the bone and its parents, times the skin's colour
};

// The parts to draw for pose, back to front: by the bones' z, then by bone order.
std::vector<PartDraw> drawList(const ArmatureData& figure, const std::vector<BonePose>& pose);

}  // namespace engine
