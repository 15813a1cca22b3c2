#pragma once
// Chains on the stone board as a player finds them: the longest run of stones of one type, each next to the one
// before, and a battle fought by dragging such a chain at every turn.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Vec2.h"

namespace engine::ui {
class Button;
}

namespace battle::board {
class BoardStone;
class EliminateStone;
}  // namespace battle::board
namespace screens {
class EliminateStoneLayer;
}
namespace test {
class Player;
}

namespace journeys {

// The longest run found, but no longer than `most`; with a colour, one that starts on a stone of that colour.
std::vector<const battle::board::BoardStone*> chainOf(const battle::board::EliminateStone& board, std::size_t most = 9,
                                                      int colour = 0);

// The points of the longest run of one colour among the stones that the guide's mask lets a finger reach: a
// battle tutorial that marks an area on the board takes only a chain inside it.
std::vector<engine::Vec2> reachableChain(screens::EliminateStoneLayer& layer);

// Whether the running battle waits for the player's chain and the board takes one.
bool awaitsChain();

// Drags the longest chain at every turn of the running battle until it is settled; false when a turn or a chain
// does not come. `watch` looks at each frame.
bool fightToTheEnd(test::Player& player, const std::function<void()>& watch = {});

// Waits for the settlement of a won battle, turns a free card when cards are dealt, and gives the button that
// confirms it; nothing when the settlement does not come.
std::shared_ptr<engine::ui::Button> settlementConfirm(test::Player& player);

// Leaves a won battle through its settlement as a player does: turns a free card when cards are dealt, waits
// for the gains to be counted, and confirms; true once the town is back.
bool leaveVictory(test::Player& player);

}  // namespace journeys
