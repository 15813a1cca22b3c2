#pragma once
// Reads the packed armature files: a rig file (bones and movements, shared by every figure of the rig) and a
// figure file (one or more figures of a rig, each a skin over it). Both are checked on reading, so that a damaged
// file is refused whole and never indexes out of range later.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FigureFile {
    std::string rigPath;    // the rig file, as an asset path
    std::string sheetPath;  // the sprite sheet of the part pictures
    struct Figure {
        std::string name;
        std::vector<std::vector<std::optional<SkinPicture>>> pictures;  // [bone][slot]
    };
    std::vector<Figure> figures;
};

class ArmatureFile {
public:
    // Both throw ArmatureFileError with the reason when the text is not a valid file of its kind.
    static std::shared_ptr<const Rig> parseRig(std::string_view text);
    static FigureFile parseFigures(std::string_view text);
    // Joins a figure to its rig, checking that its pictures fit the rig's bones and slots.
    static std::shared_ptr<const ArmatureData> dress(const FigureFile::Figure& figure, std::shared_ptr<const Rig> rig);
};

}  // namespace engine
