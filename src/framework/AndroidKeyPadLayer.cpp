/*
 * Keeps the layer made last alive in a run-wide singleton, and turns a released back key into the
 * SDK manager's exit while keys are enabled.
 */
#include "framework/AndroidKeyPadLayer.h"

#include "base/Run.h"
#include "bridge/SdkManager.h"
#include "framework/Log.h"

namespace framework {

namespace {

class KeptKeyPad : public base::Singleton<KeptKeyPad> {
    friend base::Singleton<KeptKeyPad>;
    KeptKeyPad() = default;

public:
    std::shared_ptr<AndroidKeyPadLayer> layer;
};

}  // namespace

std::shared_ptr<AndroidKeyPadLayer> AndroidKeyPadLayer::create() {
    auto layer = std::make_shared<AndroidKeyPadLayer>();
    KeptKeyPad::getInstance().layer = layer;
    layer->init();
    return layer;
}

void AndroidKeyPadLayer::onKeyReleased(DeviceKey key) {
    if (!_keysEnabled) return;
    if (key == DeviceKey::back) {
        cclog("press back btn");
        bridge::SdkManager::getInstance().exitSDK();
    } else {
        cclog("press home btn");
    }
}

void AndroidKeyPadLayer::setCurParent(engine::Node& parent) {
    // Held across the detach, so that the layer cannot die between leaving its old parent and
    // joining the new one.
    const auto self = shared();
    if (this->parent() != nullptr) removeFromParent(false);
    parent.addChild(self);
}

}  // namespace framework
