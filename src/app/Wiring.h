#pragma once
// The wiring of the layers for one run of the game: the clocks handed in, the timers started, the features
// registered (each by its own registration, app/Features.cpp), the battle scene's runner, the scene choice and
// the boot.

namespace app {

class Client;

// Called at the start of each run of the game, before its first scene.
void wireGame(Client& client);

}  // namespace app
