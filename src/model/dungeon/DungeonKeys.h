#pragma once
// The campaign's window as other features open it.

#include <optional>

#include "framework/EventKey.h"

namespace model {

// A stage and a difficulty to open the campaign at; both absent open it at its usual page.
struct DungeonViewParams {
    std::optional<int> dungeonId;
    std::optional<int> diff;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::DungeonViewParams> Dungeon_View{"Dungeon_View"};
}  // namespace CmdName
