#pragma once
// The arena's windows and events, and the other-player card that other features open too.

#include <memory>

#include "framework/EventKey.h"
#include "model/hero/OtherRoleInfo.h"

namespace model {

namespace ArenaHelper {
// The kinds of the other-player card: from the lists, or from a battle record (no rank).
enum enemyInfoView : int { Normal = 1, Combat_Record = 2 };
}  // namespace ArenaHelper

struct OtherRoleInfoParams {
    std::shared_ptr<const OtherRoleInfo> role_info;
    int view_type = ArenaHelper::Normal;
};

}  // namespace model

namespace CmdName {

inline constexpr WindowKey<model::OtherRoleInfoParams> OtherRoleInfoView{"OtherRoleInfoView"};
inline constexpr WindowKey<> Arena_View{"Arena_View"};
inline constexpr WindowKey<> Arena_Rank_View{"Arena_Rank_View"};
inline constexpr WindowKey<> Arena_Record_View{"Arena_Record_View"};
inline constexpr WindowKey<> Arena_Rule_View{"Arena_Rule_View"};

// An arena record was applied (counts, cooldown, ranks; new opponents are asked for).
inline constexpr Event<> Arena_init{"CmdName.Arena_init"};
// The counts or the cooldown changed by a purchase or a reset.
inline constexpr Event<> Arena_Base_Update{"CmdName.Arena_Base_Update"};
// New opponents.
inline constexpr Event<> Arena_Enemy_Update{"CmdName.Arena_Enemy_Update"};
inline constexpr Event<> Arena_rank_update{"CmdName.Arena_rank_update"};
inline constexpr Event<> Arena_record_update{"CmdName.Arena_record_update"};
static_assert(framework::keysDistinct({OtherRoleInfoView.name, Arena_View.name, Arena_Rank_View.name,
                                       Arena_Record_View.name, Arena_Rule_View.name, Arena_init.name,
                                       Arena_Base_Update.name, Arena_Enemy_Update.name, Arena_rank_update.name,
                                       Arena_record_update.name}));
// The Sky Altar.
inline constexpr WindowKey<> Glory_Scene{"Glory_Scene"};

}  // namespace CmdName
