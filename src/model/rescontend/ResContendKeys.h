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
// One resource dungeon over the campaign map.
struct ResContendDescParams {
    int dunId = 0;
    int diff = 0;
};
struct ResContendNewGuardParams {
    std::vector<int> guardIds;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::ResContendDescParams> RES_CONTEND_DESC_VIEW{"RES_CONTEND_DESC_VIEW"};
// The list of every resource dungeon's live state has changed.
inline constexpr Event<> RES_CT_RSP_ALL_DUNGEON{"CmdName.RES_CT_RSP_ALL_DUNGEON"};
// One dungeon's new state was applied.
inline constexpr Event<model::ResDungeonData> RES_CT_RSP_DUNGEON_DATA{"CmdName.RES_CT_RSP_DUNGEON_DATA"};
// A gather succeeded.
inline constexpr Event<> RES_CT_UPDATE_GATHER{"CmdName.RES_CT_UPDATE_GATHER"};
// The server accepted a placement on the dungeon of that base id.
inline constexpr Event<int> RES_CT_UPDATE_PUTON_GUARD{"CmdName.RES_CT_UPDATE_PUTON_GUARD"};
// The list of the player's plundered dungeons was replaced.
inline constexpr Event<> RES_CT_UPDATE_GREEN{"ResCTEvent.UPDATE_GREEN"};
inline constexpr WindowKey<model::ResContendGuardParams> RES_CONTEND_GUARD_VIEW{"RES_CONTEND_GUARD_VIEW"};
inline constexpr WindowKey<> RES_CONTEND_RECORD_VIEW{"RES_CONTEND_RECORD_VIEW"};
inline constexpr WindowKey<> RES_CONTEND_OT_VIEW{"RES_CONTEND_OT_VIEW"};
inline constexpr WindowKey<model::ResContendShowGuardParams> RES_CONTEND_SG_VIEW{"RES_CONTEND_SG_VIEW"};
inline constexpr WindowKey<model::ResContendNewGuardParams> RES_CONTEND_NG_VIEW{"RES_CONTEND_NG_VIEW"};
static_assert(framework::keysDistinct({RES_CONTEND_DESC_VIEW.name, RES_CONTEND_GUARD_VIEW.name,
                                       RES_CONTEND_RECORD_VIEW.name, RES_CONTEND_OT_VIEW.name, RES_CONTEND_SG_VIEW.name,
                                       RES_CONTEND_NG_VIEW.name, RES_CT_RSP_ALL_DUNGEON.name,
                                       RES_CT_RSP_DUNGEON_DATA.name, RES_CT_UPDATE_GATHER.name,
                                       RES_CT_UPDATE_PUTON_GUARD.name, RES_CT_UPDATE_GREEN.name}));
}  // namespace CmdName
