/*
 * Holds what the small windows share: a looping guard figure and the set-up of a rules window from
 * its layout and text.
 */
#include "screens/rescontend/ResContendPopupParts.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/effect/AnimateManager.h"

namespace screens::contendpopup {

std::shared_ptr<engine::Armature> standingModel(int modelId) {
    auto body = framework::AnimateManager::getInstance().getArmatureFromEffectId(modelId);
    if (body) body->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    return body;
}

}  // namespace screens::contendpopup

namespace screens {

// The layout must be loaded before its widgets are looked up. The constructor keeps bare pointers,
// so both strings must live until this runs.
void ResContendRulesText::init() {
    _initWidget(_rulesLayout);
    _getWidget<engine::ui::Button>("button_close")->onTap({*this, "close", [this] { closeBySelf(); }});
    _getWidget<engine::ui::Label>("label_detail")->setText(_rulesText);
}

}  // namespace screens
