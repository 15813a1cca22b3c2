#pragma once
// The window controller's side of a run's wiring: the registry's rows and the controller's steps.

namespace app {

// Called at the start of each run of the game, before its first scene.
void wireWindows();

}  // namespace app
