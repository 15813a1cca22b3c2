/*
 * Plays one armature and then closes itself. init builds the dimmed ground and the cover, open
 * starts the play, and onPlayed ends it, whether it is reached from the movement handler or
 * straight from open when there is no armature.
 */
#include "screens/forge/EqmCommAnimPanel.h"

#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/forge/ForgeKeys.h"

namespace screens {

void EqmCommAnimPanel::init() {
    is_dispose = true;
    auto& layer = createUiLayer();
    addChild(engine::ColorLayer::create({0, 0, 0, kDim}, {960, 640}), -1);
    // A transparent cover that takes every touch while the armature plays.
    auto cover = engine::ui::Layout::create();
    cover->setContentSize({960, 640});
    cover->setTouchEnabled(true);
    layer.addWidget(cover);
    layer.setTouchPriority(kTouchPriority);
}

void EqmCommAnimPanel::open() {
    // Cleared at each opening, since onPlayed does nothing while it is set.
    _done = false;
    _armature = framework::AnimateManager::getInstance().getArmature(kFile, "piliangqianghua");
    if (!_armature) {
        onPlayed();
        return;
    }
    _armature->setPosition(480, 270);
    uiLayer->addChild(_armature, 5);
    // Any event but the start counts as the end, so more than one may arrive for a single play.
    _armature->getAnimation().setMovementHandler({*this, "batchPlayed", [this](const engine::MovementEvent& e) {
                                                      if (e.type != engine::MovementEventType::Start) onPlayed();
                                                  }});
    _armature->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void EqmCommAnimPanel::onPlayed() {
    if (_done) return;
    // Set before the stop below, so that an event raised by stopping cannot close the window and
    // show the toast twice.
    _done = true;
    if (_armature) {
        _armature->getAnimation().stop();
        framework::AnimateManager::getInstance().clear(kFile);
    }
    framework::WindowCtrl::getInstance().close(CmdName::EqmCommAnimPanel);
    framework::ToastSink::getInstance().show("Enhanced All");
}

void EqmCommAnimPanel::dispose() {
    if (_armature) _armature->removeFromParent();
    _armature.reset();
}

}  // namespace screens
