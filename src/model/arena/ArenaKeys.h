#pragma once
// The arena's keys that other features open: the other-player card.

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
// The Sky Altar.
inline constexpr WindowKey<> Glory_Scene{"Glory_Scene"};

}  // namespace CmdName
