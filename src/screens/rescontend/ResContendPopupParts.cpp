#include "screens/rescontend/ResContendPopupParts.h"

#include "engine/armature/Armature.h"
#include "framework/effect/AnimateManager.h"

namespace screens::contendpopup {

std::shared_ptr<engine::Armature> standingModel(int modelId) {
    auto body = framework::AnimateManager::getInstance().getArmatureFromEffectId(modelId);
    if (body) body->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    return body;
}

}  // namespace screens::contendpopup
