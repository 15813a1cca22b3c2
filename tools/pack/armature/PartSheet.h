#pragma once
// Renders the part pictures of a rig into one sprite sheet and says where each picture's joint lies. A part is
// an SVG whose origin is its joint; its viewBox is the picture's box, in design units.

#include <map>
#include <string>

#include "pack/armature/RigSource.h"

namespace pack::armature {

struct PartFrame {
    std::string frame;  // the sprite frame's name in the sheet
    double anchorX = 0.5;
    double anchorY = 0.5;  // 0..1 from the left and from the bottom of the picture's box
};

// Writes the sheet (plist JSON and the PNG beside it) and returns each part's frame by part name.
std::map<std::string, PartFrame> writePartSheet(const RigSource& rig, const fs::path& plist);

}  // namespace pack::armature
