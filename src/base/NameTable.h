#pragma once
// The name of a value in a table of names indexed by value, as the enumerations with display names keep them: an
// empty name for a value that the table does not reach, so that a value from the server never reads past its end.
//
//   inline constexpr std::array<std::string_view, 4> DungeonType = {"", "Normal", "Nightmare", "Hell"};
//   base::nameAt(DungeonType, difficulty);  // "" for 0, 4 or -1

#include <array>
#include <cstddef>
#include <string_view>

namespace base {

template <std::size_t N>
[[nodiscard]] constexpr std::string_view nameAt(const std::array<std::string_view, N>& names, long long value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                             : std::string_view{};
}

}  // namespace base
