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

// A stage's progress changed.
struct DungeonScheduleChange {
    int diff = 0;
    int chapter = 0;
    int dungeon_id = 0;
    int stars = 0;
    int remain = 0;
    int max = 0;
    int dun_type = 0;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::DungeonViewParams> Dungeon_View{"Dungeon_View"};
// The climbing tower.
inline constexpr WindowKey<> Tower_Scene{"Tower_Scene"};
inline constexpr Event<model::DungeonScheduleChange> DUNGEON_UPDATE_ONE_SCHEDULE{"CmdName.DUNGEON_UPDATE_ONE_SCHEDULE"};
}  // namespace CmdName
