#pragma once
// A figure of the armature sources drawn as one SVG body, so that portraits and faces are cut from the same skin
// that the figure wears in battle: every part of the chosen bones that the skin dresses, at its bone's rest
// pose, tinted as the skin says, back to front. Coordinates are design units, y down, origin at the feet.

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct FigureSvg {
    std::string body;                          // SVG elements, ready to go inside an <svg> or <g>
    std::vector<std::filesystem::path> files;  // every source it was made from: the rig, the skin files, the parts
};

// `armatures` is content/armatures; `bones` names the bones to draw (all when empty). Throws pack::PackError
// naming `recipe`:`line` for a skin that no rig has, or a part that is missing.
FigureSvg drawFigure(const std::filesystem::path& armatures, const std::string& skin,
                     const std::vector<std::string>& bones, const std::filesystem::path& recipe, int line);

}  // namespace art
