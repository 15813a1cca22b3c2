#pragma once
// The login screen's view types: the whole login, or the update scene's background and message box host.

#include <array>
#include <string_view>

#include "engine/scene/Color.h"

namespace model::LoginCfg {

inline constexpr int Normal = 0;
inline constexpr int Update = 1;

// A zone's real status, as the zone list gives it; only a stopped zone refuses the zone login.
enum class ZoneRealStatus { st_stop = 0, st_normal = 1, st_busy = 2, st_full = 3 };

// The zone list's show status (1 new, 2 hot) as text and colour, by status.
inline constexpr std::array<std::string_view, 3> ZoneStatusName{"", "New", "Hot"};
inline constexpr std::array<engine::Color4, 3> ZoneStatusColor{
    engine::Color4{255, 255, 255}, engine::Color4{126, 239, 65}, engine::Color4{0, 147, 243}};

}  // namespace model::LoginCfg
