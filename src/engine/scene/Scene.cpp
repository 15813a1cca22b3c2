/*
 * Sizes a new scene's content box to the whole design space.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene() {
    setContentSize(kDesignSize);
}

}  // namespace engine
