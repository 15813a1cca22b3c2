#pragma once
// The root of a tree that the director shows. A scene that is kept (held by its owner) survives being replaced:
// while it is off screen its nodes stop running, so their actions, scheduled calls and touches pause, and they
// resume when it is shown again.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

}  // namespace engine
