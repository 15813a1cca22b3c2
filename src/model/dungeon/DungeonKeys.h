#pragma once
// The campaign's windows and events, by key.

#include <optional>
#include <vector>

#include "framework/EventKey.h"
#include "model/core/BattleAwardCard.h"
#include "model/dungeon/DungeonRecords.h"

namespace model {

// A stage and a difficulty to open the campaign at; both absent open it at its usual page.
struct DungeonViewParams {
    std::optional<int> dungeonId;
    std::optional<int> diff;
};

// The stage preparation window: the stage, and 1 when the guide opens it.
struct DungeonPerpareParams {
    int diff = 0;
    int id = 0;
    int isForceView = 0;
};

// The chapter chest window: the chest of a difficulty and chapter, and whether it may be claimed now.
struct DungeonBoxParams {
    int diff = 0;
    int chapter = 0;
    int boxType = 0;
    bool canClaim = false;
};

// The clearance window's numbers and its two rows of cards.
struct DungeonClearanceParams {
    int exp = 0;
    int gold = 0;
    int numStars = 0;
    std::vector<BattleAwardCardData> freeAwardList;
    std::vector<BattleAwardCardData> payAwardList;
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

// One item of a paid draw.
struct DungeonLotteryItem {
    int base_id = 0;
    int quantity = 0;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::DungeonViewParams> Dungeon_View{"Dungeon_View"};
inline constexpr WindowKey<model::DungeonPerpareParams> DungeonPerpare{"DungeonPerpare"};
inline constexpr WindowKey<model::DungeonBoxParams> Dungeon_Box_View{"Dungeon_Box_View"};
inline constexpr WindowKey<model::DungeonRaidsVO> Dungeon_Raids_View{"Dungeon_Raids_View"};
inline constexpr WindowKey<model::DungeonClearanceParams> Dungeon_Clearance_View{"Dungeon_Clearance_View"};

// A progress snapshot was applied.
inline constexpr Event<> DUNGEON_INIT_SCHEDULE{"CmdName.DUNGEON_INIT_SCHEDULE"};
// One stage changed: by the server's update or by an attempt purchase.
inline constexpr Event<model::DungeonScheduleChange> DUNGEON_UPDATE_ONE_SCHEDULE{"CmdName.DUNGEON_UPDATE_ONE_SCHEDULE"};
// An open resource list was applied.
inline constexpr Event<> DUNGEON_UPDATE_RES_SCHEDULE{"CmdName.DUNGEON_UPDATE_RES_SCHEDULE"};
// A sweep reply: its result, or nothing when it was refused (also a battle start refused for lack of energy).
inline constexpr Event<std::optional<model::DungeonRaidsVO>> DUNGEON_UPDATE_RAIDS{"CmdName.DUNGEON_UPDATE_RAIDS"};
// A paid draw succeeded, with its items.
inline constexpr Event<std::vector<model::DungeonLotteryItem>> DUNGEON_SHOW_LOTTERY{"CmdName.DUNGEON_SHOW_LOTTERY"};
// A chest claim succeeded: first the chest window closes, then the map redraws its chests.
inline constexpr Event<> DUNGEON_CB_CLOSE_BOX{"CmdName.DUNGEON_CB_CLOSE_BOX"};
inline constexpr Event<> DUNGEON_UPDATE_REARDBOX{"CmdName.DUNGEON_UPDATE_REARDBOX"};
// A chest claim was refused (its error text is shown): the chest window lets the player leave.
inline constexpr Event<> DUNGEON_BOX_REFUSED{"CmdName.DUNGEON_BOX_REFUSED"};
// An attempt purchase succeeded.
inline constexpr Event<> DUNGEON_UPDATE_DESC{"CmdName.DUNGEON_UPDATE_DESC"};

static_assert(framework::keysDistinct({Dungeon_View.name, DungeonPerpare.name, Dungeon_Box_View.name,
                                       Dungeon_Raids_View.name, Dungeon_Clearance_View.name, DUNGEON_INIT_SCHEDULE.name,
                                       DUNGEON_UPDATE_ONE_SCHEDULE.name, DUNGEON_UPDATE_RES_SCHEDULE.name,
                                       DUNGEON_UPDATE_RAIDS.name, DUNGEON_SHOW_LOTTERY.name, DUNGEON_CB_CLOSE_BOX.name,
                                       DUNGEON_UPDATE_REARDBOX.name, DUNGEON_BOX_REFUSED.name,
                                       DUNGEON_UPDATE_DESC.name}));
}  // namespace CmdName
