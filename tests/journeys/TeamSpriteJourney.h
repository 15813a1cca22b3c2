#pragma once
// The team journey's second player: a role whose Raz is not yet summoned, played from the summons to a new name
// and through a new login.

namespace journeys {

void playTeamSprite();

}  // namespace journeys
