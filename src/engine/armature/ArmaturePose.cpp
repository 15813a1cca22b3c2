/*
 * Walks the bones once in rig order, combining each local transform and colour with those of its
 * parent, and collects a part for each bone that shows a picture. The parts are then sorted by
 * depth. The single pass relies on parents standing before their children, which `parseRig`
 * enforces.
 */
#include "engine/armature/ArmaturePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

Tint times(const Tint& x, const Tint& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

}  // namespace

Affine boneToParent(const BoneTransform& t) {
    const float c = std::cos(t.rotation * kRadians);
    const float s = std::sin(t.rotation * kRadians);
    // Clockwise in a y-up space is the negative mathematical angle.
    return {c * t.scaleX, -s * t.scaleX, s * t.scaleY, c * t.scaleY, t.x, t.y};
}

std::vector<PartDraw> drawList(const ArmatureData& figure, const std::vector<BonePose>& pose) {
    const auto& bones = figure.rig->bones;
    std::vector<PartDraw> parts;
    // A pose made for another rig draws nothing rather than indexing out of range.
    if (pose.size() != bones.size()) return parts;
    std::vector<Affine> world(bones.size());
    std::vector<Tint> tint(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Affine local = boneToParent(pose[i].local);
        const int parent = bones[i].parent;
        world[i] = parent < 0 ? local : world[static_cast<std::size_t>(parent)] * local;
        tint[i] = parent < 0 ? pose[i].tint : times(tint[static_cast<std::size_t>(parent)], pose[i].tint);
        const int slot = pose[i].picture;
        // Skipped only after `world` and `tint` are set, so the children of a hidden bone still
        // follow it.
        if (slot < 0 || slot >= static_cast<int>(figure.pictures[i].size())) continue;
        const auto& picture = figure.pictures[i][static_cast<std::size_t>(slot)];
        if (!picture) continue;
        parts.push_back(PartDraw{static_cast<int>(i), &*picture, world[i], times(tint[i], picture->tint)});
    }
    // Stable, so equal depths keep bone order: z values 1, 0, 1 draw bones 1, 0, 2.
    std::stable_sort(parts.begin(), parts.end(), [&](const PartDraw& x, const PartDraw& y) {
        return bones[static_cast<std::size_t>(x.bone)].z < bones[static_cast<std::size_t>(y.bone)].z;
    });
    return parts;
}

}  // namespace engine
