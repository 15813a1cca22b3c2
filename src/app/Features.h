#pragma once
// The features of the game, each registered by its own registration (screens/Registrations.h).

namespace base {
class Clock;
}

namespace app {

// Called at the start of each run of the game, after the screen's metrics and before the battle's wiring.
void registerFeatures(const base::Clock& clock);

}  // namespace app
