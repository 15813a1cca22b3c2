#pragma once
// The player's own sex as the icons read it: the role's, male until the role snapshot sets it.

#include <optional>

namespace widgets {

[[nodiscard]] bool playerIsFemale();
// The given sex (0 female, 1 male) when there is one, else the player's own.
[[nodiscard]] bool isFemale(std::optional<int> sex);

}  // namespace widgets
