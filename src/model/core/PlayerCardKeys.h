#pragma once
// The other-player card, a window of the shared widgets that any feature may open: its window key and what it is
// opened with.

#include <memory>

#include "framework/EventKey.h"

namespace model {

struct OtherRoleInfo;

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

}  // namespace CmdName
