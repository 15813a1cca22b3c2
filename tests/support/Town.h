#pragma once
// The town on the screen with no sign-in, as the first role snapshot puts it there: the main scene shown, the
// town built and the window controller entered, so that a screen test opens its windows over the scene that a
// player sees behind them, not on black. With a role snapshot on the wire (test::ZoneSignIn), the HUD is built
// over the town too, as the snapshot builds it. After a real sign-in, a journey waits for the town's buildings.
//
//   test::Player player;
//   test::showTown();
//   player.step();
//
//   ASSERT_TRUE(test::signIn(player));
//   ASSERT_TRUE(test::waitForTown(player));
//   const auto forge = test::townScene()->building("forge");

#include "app/WindowWiring.h"
#include "engine/scene/Director.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/role/CharacterLocalReader.h"
#include "model/role/CharacterManager.h"
#include "screens/town/MainScene.h"
#include "support/Player.h"

namespace test {

struct TownOptions {
    bool hud = false;  // the HUD's strips over the town: needs the role snapshot
};

// With no snapshot on the wire, what the HUD's strips show of a player a few days in: team level 12, with the
// energy, gold and diamonds of the sample trader. A test that needs another level sets it afterwards.
inline void fillPurse() {
    model::CharacterLocalReader::getInstance().loadInProxy();
    auto& role = model::CharacterManager::getInstance();
    role.getTeamData()._lev = 12;
    auto& purse = role.getAssetData();
    purse._gold = 250000;
    purse._diamond = 800;
    purse._physical = 60;
}

// The town of the main scene, or nothing while another scene shows.
inline std::shared_ptr<screens::MainScene> townScene() {
    return std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
}

// Waits until the player's town has built its buildings.
inline bool waitForTown(Player& player, double seconds = 5) {
    return player.waitFor([] { return townScene() && townScene()->isBuilt(); }, "the town's buildings", seconds);
}

inline void showTown(TownOptions options = {}) {
    engine::Director::getInstance().replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
    if (options.hud) app::createHud();
    app::createTown();
    framework::WindowCtrl::getInstance().enter();
}

}  // namespace test
