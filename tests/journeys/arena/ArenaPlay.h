#pragma once
// Steps of the arena that more than one journey takes: the town's arena building brought into sight and tapped,
// and the arena window waited for until its three opponents stand on their cards.

#include <memory>

#include "framework/WindowCtrl.h"
#include "journeys/TownBuildings.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "screens/arena/ArenaEnemyItem.h"
#include "screens/arena/ArenaView.h"
#include "support/Player.h"

namespace journeys {

inline std::shared_ptr<screens::ArenaView> arenaView() {
    return std::dynamic_pointer_cast<screens::ArenaView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Arena_View.name));
}

// Brings the arena building into sight and taps it.
inline bool tapArenaBuilding(test::Player& player) {
    return tapTownBuilding(player, "arena");
}

// The arena window with its three opponents shown on their cards.
inline bool arenaShowsOpponents(test::Player& player) {
    return player.waitFor(
        [] {
            const auto view = arenaView();
            if (!view || !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Arena_View.name))
                return false;
            for (const auto& card : view->enemyItems())
                if (!card->roleInfo()) return false;
            return model::ArenaManager::getInstance().enemy_list.size() == 3;
        },
        "the arena's three opponents", 10);
}

}  // namespace journeys
