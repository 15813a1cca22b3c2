/*
 * Works out energy regeneration from timestamps passed in, keeping no state, so a caller must
 * store the returned lastTime along with the points or the same points are granted again.
 */
#include "common/role/EnergyClock.h"

#include <algorithm>

namespace common::role {

EnergySteps energyStepsSince(std::int64_t lastTime, std::int64_t now) {
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - lastTime);
    const std::int64_t points = elapsed / kSecondsPerEnergyPoint;
    if (points == 0) return {0, lastTime};
    // After 800 s there are 2 points and 80 s left over, so the new last step is now - 80, that is
    // lastTime + 720.
    return {points, now - elapsed % kSecondsPerEnergyPoint};
}

std::int64_t secondsToNextPoint(std::int64_t lastTime, std::int64_t now) {
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - lastTime);
    return kSecondsPerEnergyPoint - elapsed % kSecondsPerEnergyPoint;
}

std::int64_t energyAfterPoints(std::int64_t energy, std::int64_t points, std::int64_t maximum) {
    // Without this, min would cut energy of 130 down to a maximum of 120.
    if (energy >= maximum) return energy;
    return std::min(energy + std::max<std::int64_t>(0, points), maximum);
}

std::int64_t fullEnergyTime(std::int64_t energy, std::int64_t maximum, std::int64_t lastTime) {
    if (energy >= maximum) return 0;
    return lastTime + (maximum - energy) * kSecondsPerEnergyPoint;
}

}  // namespace common::role
