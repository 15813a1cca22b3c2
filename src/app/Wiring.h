#pragma once
// The wiring of the layers for one run of the game: the clocks handed in, the timers started, and every step that
// a lower layer declares filled in, in one place, so that each order can be read at a glance (Wiring.cpp).

namespace app {

class Client;

// Called at the start of each run of the game, before its first scene.
void wireGame(Client& client);

}  // namespace app
