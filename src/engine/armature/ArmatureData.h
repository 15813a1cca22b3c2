#pragma once
// The loaded form of rigs and figures. A rig is a tree of bones with their movements; a figure (ArmatureData)
// is a rig dressed in a skin, which says which picture and colour each bone shows. Figures of one rig share
// the rig's data; a live armature holds its figure, so unloading a file never pulls data from under it.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/Ease.h"

namespace engine {

// A bone's placement in its parent bone: move, then turn (degrees, clockwise), then scale.
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// Colour multiply, 0..1 each.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Tint&, const Tint&) = default;
};

// One key of a bone's track. The transform is an offset from the bone's rest: positions and turn add, scales
// multiply. The picture is an index into the bone's picture slots, or kHidden.
struct Keyframe {
    static constexpr int kHidden = -1;
    int frame = 0;
    BoneTransform offset;
    Tint tint;
    int picture = 0;
    Ease ease = Ease::InOut;  // how the values move from this key to the next
};

struct Track {
    int bone = 0;
    std::vector<Keyframe> keys;  // by rising frame; the first is at frame 0
};

struct FrameEvent {
    int frame = 0;
    std::string name;
    int bone = 0;
};

struct Movement {
    std::string name;
    int duration = 1;   // frames from the first to the last key; the last frame shown is this one
    bool loop = false;  // what the file says when the caller leaves it to the file
    int blend = 0;      // frames over which the pose moves from the previous movement into this one
    float speed = 1;    // multiplies the rig's frame rate
    std::vector<Track> tracks;
    std::vector<FrameEvent> events;  // by rising frame
};

struct Bone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for the root
    BoneTransform rest;
    int z = 0;                       // draw order among all parts of the rig; equal z draws in bone order
    std::vector<std::string> slots;  // picture slot names; keys choose among them
};

struct Rig {
    std::string name;
    float fps = 30;
    bool additive = false;  // effects add their light to what lies below
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    [[nodiscard]] int boneIndex(const std::string& name) const;
    [[nodiscard]] const Movement* movement(const std::string& name) const;
};

// What one picture slot of one bone shows in a skin: a sprite frame, the point of the picture that sits on the
// bone (0..1 from the left and from the bottom) and a colour.
struct SkinPicture {
    std::string frame;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    Tint tint;
};

struct ArmatureData {
    std::string name;
    std::shared_ptr<const Rig> rig;
    // [bone][slot]; an empty optional is a slot that this skin leaves bare.
    std::vector<std::vector<std::optional<SkinPicture>>> pictures;
};

}  // namespace engine
