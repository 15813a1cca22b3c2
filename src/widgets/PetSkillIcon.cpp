/*
 * Shows a team skill and runs its two animations, each held in its own pointer that is empty while
 * there is none. The upgrade armature is fetched by showAnim and let go by onUpgradeMovement once
 * it has played through. The learn glow loops until hideLearnAnim.
 */
#include "widgets/PetSkillIcon.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/ComResMgr.h"
#include "framework/effect/AnimateManager.h"

namespace widgets {

PetSkillIcon::PetSkillIcon() : FramedIcon(true) {}

std::shared_ptr<PetSkillIcon> PetSkillIcon::create() {
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    return std::make_shared<PetSkillIcon>();
}

void PetSkillIcon::setId(int skillId) {
    icon_img->loadTexture(base::formatText("team_skill_icon_%d.png", skillId));
    icon_img->setTag(skillId);
}

void PetSkillIcon::setLev(int level) {
    showSkillLevel(level);
    labLev->setTag(kLevelTag);
}

void PetSkillIcon::showAnim() {
    if (!_upgradeAnim) {
        _upgradeAnim = framework::AnimateManager::getInstance().getArmature(kUpgradeFile, "jinengshengji");
        if (!_upgradeAnim) return;
    }
    // Set at each start, because the completion handler swaps in ignoreMovement.
    _upgradeAnim->getAnimation().setMovementHandler({this, &PetSkillIcon::onUpgradeMovement});
    // Played again while it runs, it starts over.
    if (_upgradeAnim->parent()) _upgradeAnim->removeFromParent(false);
    addChild(_upgradeAnim);
    _upgradeAnim->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void PetSkillIcon::onUpgradeMovement(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete || !_upgradeAnim) return;
    // Moved into a local, which keeps the armature alive to the end of this method while the empty
    // member makes the next showAnim fetch a new one.
    auto anim = std::move(_upgradeAnim);
    anim->getAnimation().stop();
    anim->getAnimation().setMovementHandler({this, &PetSkillIcon::ignoreMovement});
    anim->removeFromParent();
    // The file is cleared last, after the armature has left the icon.
    framework::AnimateManager::getInstance().clear(kUpgradeFile);
}

void PetSkillIcon::showLearnAnim() {
    // Taking off the old glow first means repeated calls do not stack glows.
    hideLearnAnim();
    _learnAnim = framework::AnimateManager::getInstance().getArmature(kLearnFile, "jinglingjineng");
    if (!_learnAnim) return;
    addChild(_learnAnim);
    _learnAnim->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

void PetSkillIcon::hideLearnAnim() {
    if (!_learnAnim) return;
    _learnAnim->removeFromParent();
    _learnAnim = nullptr;
}

}  // namespace widgets
