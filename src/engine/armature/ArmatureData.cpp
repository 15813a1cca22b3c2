/*
 * Finds a rig's bones and movements by name, in list order: the first match wins, and none gives
 * -1 or null.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

int Rig::boneIndex(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

const Movement* Rig::movement(const std::string& movementName) const {
    for (const auto& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

}  // namespace engine
