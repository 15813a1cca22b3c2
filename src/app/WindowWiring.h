#pragma once
// The window controller's side of a run's wiring: the screen metrics and the town that the controller hides and
// shows. The window rows are the features' own (screens/Registrations.h).

namespace app {

// Called at the start of each run of the game, before its first scene.
void wireWindows();
// The home town, built once per run when the first role snapshot arrives; a later snapshot reruns its start-up.
void createTown();
void townDelayAction();
// The HUD over the town, built once per login on the first role snapshot.
void createHud();

}  // namespace app
