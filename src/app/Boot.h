#pragma once
// The entry of each run of the game: what runs first at start and again after every full restart. It seeds the
// shared random generator from the clock and calls gameStar under an error handler; gameStar starts the timer
// services, applies the device settings, picks the first scene (the update scene when an update is due or the
// device is offline, else the channel splash) and registers the network's two native commands.

#include <cstdint>
#include <string>

namespace app {

class Client;

// The boot: everything inside the error handler, which logs a failure and raises ADD_LOG_INFO with it.
void Main_Win(Client& client);
void gameStar();

// The seed of a wall-clock time in seconds: its decimal digits reversed, the first six of them read as a number.
[[nodiscard]] std::uint64_t seedFromTime(std::int64_t seconds);

}  // namespace app
