#pragma once
// The three things the viewer draws, each onto a fresh canvas written to a PNG. Each returns false, after a line
// on stderr, when there is nothing to draw (an unknown file, armature or movement); problems with parts of the
// drawing (a missing picture) are reported through the diagnostics and still drawn as markers.

#include <optional>
#include <string>

namespace viewer {

// A layout file as a window shows it, at its own size.
bool drawLayout(const std::string& path, const std::string& output);

// Every frame of a sprite sheet in a grid, each with its name under it.
bool drawSheet(const std::string& plist, const std::string& output);

struct ArmatureShot {
    std::string file;       // the armature file, "ui/effects/knight/knight.ExportJson"
    std::string armature;   // the figure in it, "knight"
    std::string movement;   // "attack01"
    int frames = 8;         // a strip of this many frames spread over the movement
    std::optional<int> at;  // or just this one frame
};
bool drawArmature(const ArmatureShot& shot, const std::string& output);

}  // namespace viewer
