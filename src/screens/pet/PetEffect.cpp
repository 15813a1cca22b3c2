/*
 * Runs the one-shot and looping armature effects of the feeding windows, and fills their cost
 * icon. An effect holds at most one armature: play drops the old one first, and a one-shot is
 * dropped again by its own movement event. The icon's touch listener and showCostItem work
 * together through the picture's tag.
 */
#include "screens/pet/PetEffect.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/effect/AnimateManager.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr float kCostIconScale = 0.9F;

// The item id is read from the tag at each touch, so a change of item needs no new listener. A
// cancelled touch hides the tooltip as well, or it would stay up.
void onCostIconTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(sender.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

}  // namespace

void PetEffect::play(engine::Node& parent, int z, float atX, float atY) {
    remove();
    _arm = framework::AnimateManager::getInstance().getArmature(_file, _name);
    // Without an armature the slot stays empty and isShown is false.
    if (!_arm) return;
    _arm->setPosition(atX, atY);
    parent.addChild(_arm, z);
    if (!_loop) _arm->getAnimation().setMovementHandler({this, &PetEffect::onMovement});
    _arm->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend,
                              _loop ? engine::Loop::Forever : engine::Loop::Once);
}

void PetEffect::onMovement(const engine::MovementEvent& event) {
    if (event.type == engine::MovementEventType::Complete) remove();
}

void PetEffect::remove() {
    if (!_arm) return;
    // Moving the pointer out empties the slot at once, while the local one keeps the armature
    // alive to the end of this method, even when its own movement event led here.
    auto arm = std::move(_arm);
    arm->getAnimation().setMovementHandler({});
    arm->getAnimation().stop();
    arm->removeFromParent();
}

void PetEffect::clear() {
    // The armature must go before the file that it was made from is unloaded.
    remove();
    framework::AnimateManager::getInstance().clear(_file);
}

std::shared_ptr<widgets::ItemIcon> addCostIcon(engine::ui::Widget& panel) {
    auto icon = widgets::ItemIcon::create();
    icon->setName("cost_icon");
    icon->setScale(kCostIconScale);
    icon->setPosition(panel.contentSize().width / 2, panel.contentSize().height / 2);
    icon->icon_img->setTouchEnabled(true);
    icon->icon_img->addTouchEventListener({*icon, "tip", &onCostIconTouch});
    panel.addChildWidget(icon);
    return icon;
}

void showCostItem(widgets::ItemIcon& icon, engine::ui::Widget& left, int baseId) {
    icon.setBaseId(baseId);
    // The tooltip listener reads this tag, so it must change together with the icon's item.
    icon.icon_img->setTag(baseId);
    const int held = model::ItemManager::getInstance().getQuantityByBaseId(baseId);
    icon.setItemNum(held);
    if (auto* label = dynamic_cast<engine::ui::Label*>(&left)) label->setText(base::formatText("(Remaining %d)", held));
}

}  // namespace screens
