#pragma once
// The windows of the resource dungeon contention, by key. The windows themselves come with the feature; until
// then opening one tells the player that the feature is not unlocked yet.

#include <vector>

#include "framework/EventKey.h"
#include "model/rescontend/ResContendManager.h"

namespace model {

struct ResContendGuardParams {
    int dunId = 0;
    int tag = 0;
};
struct ResContendShowGuardParams {
    GuardData lastGd;
    GuardData gd;
};
struct ResContendNewGuardParams {
    std::vector<int> guardIds;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<> RES_CONTEND_DESC_VIEW{"RES_CONTEND_DESC_VIEW"};
inline constexpr WindowKey<model::ResContendGuardParams> RES_CONTEND_GUARD_VIEW{"RES_CONTEND_GUARD_VIEW"};
inline constexpr WindowKey<> RES_CONTEND_RECORD_VIEW{"RES_CONTEND_RECORD_VIEW"};
inline constexpr WindowKey<> RES_CONTEND_OT_VIEW{"RES_CONTEND_OT_VIEW"};
inline constexpr WindowKey<model::ResContendShowGuardParams> RES_CONTEND_SG_VIEW{"RES_CONTEND_SG_VIEW"};
inline constexpr WindowKey<model::ResContendNewGuardParams> RES_CONTEND_NG_VIEW{"RES_CONTEND_NG_VIEW"};
static_assert(framework::keysDistinct({RES_CONTEND_DESC_VIEW.name, RES_CONTEND_GUARD_VIEW.name,
                                       RES_CONTEND_RECORD_VIEW.name, RES_CONTEND_OT_VIEW.name, RES_CONTEND_SG_VIEW.name,
                                       RES_CONTEND_NG_VIEW.name}));
}  // namespace CmdName
