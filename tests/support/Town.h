#pragma once
// The town on the screen with no sign-in, as the first role snapshot puts it there: the main scene shown, the
// town built and the window controller entered, so that a screen test can open its windows over it.
//
//   test::Player player;
//   test::showTown();
//   player.step();

#include "app/WindowWiring.h"
#include "engine/scene/Director.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"

namespace test {

inline void showTown() {
    engine::Director::getInstance().replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
    app::createTown();
    framework::WindowCtrl::getInstance().enter();
}

}  // namespace test
