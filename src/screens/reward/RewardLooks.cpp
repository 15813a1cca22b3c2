/*
 * Makes the captions and claim glows used by the reward screens. Each glow takes one use of a
 * shared armature file, so every successful addClaimGlow needs one removeClaimGlow to give it
 * back.
 */
#include "screens/reward/RewardLooks.h"

#include "framework/effect/AnimateManager.h"

namespace screens {

namespace {

constexpr float kRewardCaptionSize = 22;
constexpr char kRewardGlowFile[] = "ui/effects_ui/UI_jianglilingqu/UI_jianglilingqu.ExportJson";
constexpr char kRewardGlowName[] = "UI_jianglilingqu";
constexpr float kRewardGlowScale = 1.2F;

}  // namespace

std::shared_ptr<engine::ui::Label> rewardCaption(const std::string& text) {
    engine::ui::TextLook look;
    look.font = "body";
    look.size = kRewardCaptionSize;
    look.outline = engine::Color4{0x1b, 0x12, 0x20, 0xff};
    look.outlineWidth = 2;
    auto label = engine::ui::Label::create(text, look);
    label->setAnchorPoint({0, 0.5F});
    return label;
}

std::shared_ptr<engine::Armature> addClaimGlow(engine::ui::Button& button, engine::Vec2 offset) {
    auto glow = framework::AnimateManager::getInstance().getArmature(kRewardGlowFile, kRewardGlowName);
    if (!glow) return nullptr;
    glow->setScale(kRewardGlowScale);
    const auto size = button.contentSize();
    // Measured from the button's lower left corner: a 100 by 40 button with offset (-8, 5) puts
    // the glow at (42, 25).
    glow->setPosition(size.width / 2 + offset.x, size.height / 2 + offset.y);
    // The negative order draws it behind the button's face.
    button.addChild(glow, -1);
    glow->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    return glow;
}

// Takes the caller's pointer by reference and clears it, so a second call finds null and the file
// is not released twice.
void removeClaimGlow(std::shared_ptr<engine::Armature>& glow) {
    if (!glow) return;
    glow->getAnimation().stop();
    glow->removeFromParent();
    glow.reset();
    framework::AnimateManager::getInstance().releaseArmature(kRewardGlowFile);
}

}  // namespace screens
