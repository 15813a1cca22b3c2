#pragma once
// The packer's armature stage: each folder under content/armatures/ that holds a rig.json becomes a rig file
// (armatures/<rig>.rig), a sheet of its part pictures (armatures/<rig>.plist) and one figure file for each skin
// (ui/effects/<skin>/<skin>.ExportJson, whose figure is named <skin>). A rig that borrows a sheet packed by an
// earlier stage (the effects use the art's sprites) writes no sheet of its own.

#include "pack/Stage.h"

namespace pack::armature {

class ArmatureStage : public Stage {
public:
    [[nodiscard]] std::string name() const override { return "armature"; }
    std::vector<Job> plan(const Context& context) override;
};

}  // namespace pack::armature
