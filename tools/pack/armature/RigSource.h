#pragma once
// The hand-written sources of one rig folder under content/armatures/: rig.json (bones), movements.json
// (keyframed movements with frame events), skins/*.json (figures: which part picture and colour each slot
// shows) and parts/*.svg (the part pictures, each drawn with its joint at the picture's origin). Reading checks
// everything a figure needs, so that a mistake stops the packer at its file and line.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/armature/LinedJson.h"

namespace pack::armature {

struct SourceBone {
    std::string name;
    int parent = -1;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int z = 0;
    std::vector<std::string> slots;
};

struct SourceKey {
    int frame = 0;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    double r = 1, g = 1, b = 1, a = 1;
    int picture = 0;  // slot index, or -1 hidden
    std::string ease = "inOut";
};

struct SourceMovement {
    std::string name;
    int duration = 1;
    bool loop = false;
    int blend = 0;
    double speed = 1;
    std::map<int, std::vector<SourceKey>> tracks;  // bone index -> keys
    struct Event {
        int frame;
        std::string name;
        int bone;
    };
    std::vector<Event> events;
};

struct SourcePicture {
    std::string part;  // the picture's file stem in parts/, or the frame's name in the rig's outside sheet
    double r = 1, g = 1, b = 1, a = 1;
    double anchorX = 0.5, anchorY = 0.5;  // for frames of an outside sheet: the point that sits on the bone
};

struct SourceSkin {
    std::string name;
    fs::path file;
    // The asset path of the figure file the skin makes, when it is not ui/effects/<name>/<name>.ExportJson.
    std::string output;
    // [bone][slot]
    std::vector<std::vector<std::optional<SourcePicture>>> pictures;
};

struct RigSource {
    std::string name;  // the folder's name
    fs::path folder;
    double fps = 30;
    bool additive = false;
    // An asset path of a sheet that an earlier stage packs (effects use the art's sprites); empty when the
    // rig draws its own parts from parts/*.svg.
    std::string sheet;
    std::vector<SourceBone> bones;
    std::vector<SourceMovement> movements;
    std::vector<SourceSkin> skins;
    std::vector<fs::path> inputs;  // every file read, for the driver's records
    [[nodiscard]] std::vector<std::string> partsUsed() const;
};

// Lists the files a rig folder is made of (rig.json, movements.json, skins/*.json, parts/*.svg).
std::vector<fs::path> rigInputs(const fs::path& folder);

RigSource readRigSource(const fs::path& folder);

// "#rrggbb" or "#rrggbbaa" to 0..1 channels; nullopt when malformed.
std::optional<std::array<double, 4>> parseColour(const std::string& text);

}  // namespace pack::armature
