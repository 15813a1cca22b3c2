#pragma once
// What the bridge reports about the device and the build.

#include <cstdint>

namespace bridge {

// The codes of the device kinds, as the game compares them with getTargetPlatform().
enum class TargetPlatForms : int {
    UNKNOWN = 0,
    IOS = 1,
    ANDROID = 2,
    WIN32 = 3,
    MARMALADE = 4,
    LINUX = 5,
    BADA = 6,
    BLACKBERRY = 7,
    MAC = 8,
    NACL = 9,
    EMSCRIPTEN = 10,
    TIZEN = 11,
    WINRT = 12,
    WP8 = 13,
};

// The desktop build reports Android: the Windows code would skip the update and channel roads, and the Linux
// code never reaches the channel login.
inline constexpr TargetPlatForms kReportedPlatform = TargetPlatForms::ANDROID;

// The codes of the network states, as getNetWorkState() gives them: none, a local network, a mobile network.
enum class NetWorkState : int { disconnect = 0, WIFI = 1, GPRS = 2 };

// WIFI when some interface other than loopback is up with an address, else disconnect.
NetWorkState currentNetworkState();

// Hands memory that the program no longer uses back to the system, then tells the memory it holds, in bytes.
std::int64_t trimAndMeasureMemory();

}  // namespace bridge
