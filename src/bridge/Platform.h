#pragma once
// What the bridge reports about the device and the build.

#include <cstdint>

namespace bridge {

// The codes of the device kinds, as the game compares them.
enum class TargetPlatform : int { Unknown = 0, Ios = 1, Android = 2, Win32 = 3, Linux = 5, Mac = 8 };

// The desktop build reports Android: the Windows code would skip the update and channel roads, and the Linux
// code never reaches the channel login.
inline constexpr TargetPlatform kReportedPlatform = TargetPlatform::Android;

// The codes of the network states: none, a local network, a mobile network.
enum class NetworkState : int { Disconnect = 0, Wifi = 1, Gprs = 2 };

// Wifi when some interface other than loopback is up with an address, else Disconnect.
NetworkState currentNetworkState();

}  // namespace bridge
