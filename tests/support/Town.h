#pragma once
// The town on the screen with no sign-in, as the first role snapshot puts it there: the main scene shown, the
// town built and the window controller entered, so that a screen test opens its windows over the scene that a
// player sees behind them, not on black. With a role snapshot on the wire (test::ZoneSignIn), the HUD is built
// over the town too, as the snapshot builds it.
//
//   test::Player player;
//   test::showTown();
//   player.step();

#include "app/WindowWiring.h"
#include "engine/scene/Director.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"

namespace test {

struct TownOptions {
    bool hud = false;  // the HUD's strips over the town: needs the role snapshot
};

inline void showTown(TownOptions options = {}) {
    engine::Director::getInstance().replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
    if (options.hud) app::createHud();
    app::createTown();
    framework::WindowCtrl::getInstance().enter();
}

}  // namespace test
