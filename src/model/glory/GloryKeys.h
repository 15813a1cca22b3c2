#pragma once
// The Sky Altar's windows (Glory_Scene itself is among the arena's keys, which other features open).

#include <memory>

#include "model/arena/ArenaKeys.h"

namespace model {

// The station panel: the station's number.
struct GloryEnemyParams {
    int id = 0;
};

// The ranked player's card.
struct GloryRankItemParams {
    std::shared_ptr<const OtherRoleInfo> role_info;
};

}  // namespace model

namespace CmdName {

inline constexpr WindowKey<model::GloryEnemyParams> Glory_Scene_Enemy{"Glory_Scene_Enemy"};
inline constexpr WindowKey<> Glory_RankPanel{"Glory_RankPanel"};
inline constexpr WindowKey<model::GloryRankItemParams> Glory_RankItemView{"Glory_RankItemView"};
static_assert(framework::keysDistinct({Glory_Scene.name, Glory_Scene_Enemy.name, Glory_RankPanel.name,
                                       Glory_RankItemView.name}));

}  // namespace CmdName
