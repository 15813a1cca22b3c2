#pragma once
// The first screen, until the login screen takes its place: the meadow backdrop, the game's name on a panel, a
// hero standing in front, and a few drifting sparkles. Each part falls back quietly while its art is not packed.

#include <memory>

#include "engine/scene/Scene.h"

namespace app {

class TitleScene : public engine::Scene {
public:
    static std::shared_ptr<TitleScene> create();

private:
    void build();
};

}  // namespace app
