/*
 * Plays one cached armature over whichever node asks for it, then takes it off while keeping it
 * for the next play. The cached pointer ties play, the movement handler and dispose together: each
 * tests it first, since it stays empty until a load succeeds and again after disposal.
 */
#include "screens/forge/ForgeSuccessAnim.h"

#include <optional>

#include "engine/armature/Armature.h"
#include "framework/effect/AnimateManager.h"

namespace screens {

void ForgeSuccessAnim::play(engine::Node& over, std::optional<engine::Vec2> at) {
    if (!_armature) _armature = framework::AnimateManager::getInstance().getArmature(_path, _name);
    if (!_armature) return;
    // A play still on screen keeps its parent, so it is detached before it joins the new node.
    if (_armature->parent()) _armature->removeFromParent();
    const auto size = over.contentSize();
    _armature->setPosition(at.value_or(engine::Vec2{size.width / 2, size.height / 2}));
    over.addChild(_armature, 10);
    _armature->getAnimation().setMovementHandler({*this, "forgeSuccessDone", [this](const engine::MovementEvent& e) {
                                                      // The handler also hears the movement begin; without
                                                      // this return the armature would be taken off as it
                                                      // starts.
                                                      if (e.type == engine::MovementEventType::Start) return;
                                                      if (!_armature) return;
                                                      _armature->getAnimation().stop();
                                                      _armature->removeFromParent();
                                                  }});
    _armature->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void ForgeSuccessAnim::dispose() {
    if (!_armature) return;
    _armature->getAnimation().stop();
    _armature->removeFromParent();
    // The reference goes before the file it was made from is unloaded.
    _armature.reset();
    framework::AnimateManager::getInstance().clear(_path);
}

bool ForgeSuccessAnim::isShown() const {
    return _armature && _armature->parent() != nullptr;
}

}  // namespace screens
