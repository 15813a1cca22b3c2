#pragma once
// A building of the town brought into sight and tapped, as a player scrolls the town to it: the town is dragged
// until the building stands in the middle of the screen.

#include <memory>
#include <string>

#include "framework/WindowCtrl.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "support/Player.h"
#include "support/Town.h"

namespace journeys {

inline bool tapTownBuilding(test::Player& player, const std::string& name) {
    if (!test::waitForTown(player)) return false;
    player.advance(1);
    float x = 0;
    {
        const auto here = player.visit();
        const auto building = test::townScene()->building(name);
        if (!building) return false;
        x = building->convertToWorldSpace({building->contentSize().width / 2, building->contentSize().height / 2}).x;
    }
    if (!player.drag("forge", {480 - x, 0}, 0.5)) return false;
    player.advance(1.5);
    return player.tap(name);
}

}  // namespace journeys
