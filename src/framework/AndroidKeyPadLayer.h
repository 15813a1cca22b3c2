#pragma once
// A layer that turns the device's back key into the channel SDK's exit and logs the menu key. Nothing in the
// client creates it; a desktop has neither key, so its owner hands the keys to onKeyReleased.

#include <memory>

#include "engine/scene/Node.h"

namespace framework {

enum class DeviceKey { back, menu };

class AndroidKeyPadLayer : public engine::Node {
public:
    // Builds the layer, kept alive for the run, with its keys enabled.
    static std::shared_ptr<AndroidKeyPadLayer> create();
    void init() { _keysEnabled = true; }
    [[nodiscard]] bool keysEnabled() const { return _keysEnabled; }
    void onKeyReleased(DeviceKey key);
    // Moves the layer from its parent, if any, to parent.
    void setCurParent(engine::Node& parent);

private:
    bool _keysEnabled = false;
};

}  // namespace framework
