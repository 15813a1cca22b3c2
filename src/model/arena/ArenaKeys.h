#pragma once
// The arena's windows and events; the other-player card that the arena opens is in core/PlayerCardKeys.h.

#include "framework/EventKey.h"

namespace CmdName {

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
static_assert(framework::keysDistinct({Arena_View.name, Arena_Rank_View.name, Arena_Record_View.name,
                                       Arena_Rule_View.name, Arena_init.name, Arena_Base_Update.name,
                                       Arena_Enemy_Update.name, Arena_rank_update.name, Arena_record_update.name}));
// The Sky Altar.
inline constexpr WindowKey<> Glory_Scene{"Glory_Scene"};

}  // namespace CmdName
