#pragma once
// The energy clock's arithmetic, shared by the client's display clock and the server that owns the energy: one
// point comes back every 360 s after the last regeneration step, up to the maximum of the team level.
//
//   auto step = common::role::energyStepsSince(lastTime, now);   // 719 s ago: 1 point, lastTime 359 s ago
//   if (step.points) lastTime = step.lastTime;

#include <cstdint>

namespace common::role {

inline constexpr std::int64_t kSecondsPerEnergyPoint = 360;

struct EnergySteps {
    std::int64_t points = 0;    // whole steps of 360 s run since the last one
    std::int64_t lastTime = 0;  // the new last step: advanced by those steps, keeping the part of a step already run
};

// The whole steps between lastTime and now. A last step that lies ahead of now (a server clock that ran ahead of
// the client's estimate) counts as no time passed.
[[nodiscard]] EnergySteps energyStepsSince(std::int64_t lastTime, std::int64_t now);

// Seconds until the next point, from 1 to 360; a last step ahead of now waits a whole step from now.
[[nodiscard]] std::int64_t secondsToNextPoint(std::int64_t lastTime, std::int64_t now);

// Energy after n more points, never past maximum; energy at or above the maximum stays as it is.
[[nodiscard]] std::int64_t energyAfterPoints(std::int64_t energy, std::int64_t points, std::int64_t maximum);

// The time at which energy will be full again, lastTime + (maximum - energy) x 360; 0 when it is full already.
[[nodiscard]] std::int64_t fullEnergyTime(std::int64_t energy, std::int64_t maximum, std::int64_t lastTime);

}  // namespace common::role
