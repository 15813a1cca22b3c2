#pragma once
// The windows and events of the resource dungeon contention, by key.

#include <map>
#include <vector>

#include "framework/EventKey.h"
#include "model/rescontend/ResContendManager.h"

namespace model {

// The guard window: a dungeon's base id (0 for every dungeon's intel) and the tab to show first (1 to 3).
struct ResContendGuardParams {
    int dunId = 0;
    int tag = 1;
};
// A guard before and after its stars rose.
struct ResContendShowGuardParams {
    ResGuardData lastGd;
    ResGuardData gd;
};
// One resource dungeon over the campaign map.
struct ResContendDescParams {
    int dunId = 0;
    int diff = 0;
};
struct ResContendNewGuardParams {
    std::vector<int> guardIds;
};
// What a won plunder took: the resource item and the amount.
struct ResContendRobData {
    int baseId = 0;
    int num = 0;
};
struct ResContendPlunderParams {
    int dunId = 0;
    ResContendRobData res;
};
// The owned guards arrived: the dungeon asked for (0 for none), its level and the bonus in per cent that the level
// gives its guards' hp, atk and pdef.
struct ResContendInitGuard {
    int dunId = 0;
    int dunLevel = 0;
    std::map<int, double> addAttr;
};
// A guard placed on, or taken off, a battle position; a guard id of 0 on taking off means that the same guard type
// still stands elsewhere in the dungeon.
struct ResContendGuardMove {
    int pos = 0;
    int guardId = 0;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::ResContendDescParams> RES_CONTEND_DESC_VIEW{"RES_CONTEND_DESC_VIEW"};
inline constexpr WindowKey<model::ResContendGuardParams> RES_CONTEND_GUARD_VIEW{"RES_CONTEND_GUARD_VIEW"};
inline constexpr WindowKey<> RES_CONTEND_RULE_VIEW{"RES_CONTEND_RULE_VIEW"};
// The battle records of the dungeon of that base id.
inline constexpr WindowKey<int> RES_CONTEND_RECORD_VIEW{"RES_CONTEND_RECORD_VIEW"};
inline constexpr WindowKey<model::ResContendPlunderParams> RES_CONTEND_OT_VIEW{"RES_CONTEND_OT_VIEW"};
inline constexpr WindowKey<model::ResContendShowGuardParams> RES_CONTEND_SG_VIEW{"RES_CONTEND_SG_VIEW"};
// The summed album bonus of the owned guard types.
inline constexpr WindowKey<model::ResGuardAttrData> RES_CONTEND_ATTR_VIEW{"RES_CONTEND_ATTR_VIEW"};
inline constexpr WindowKey<model::ResContendNewGuardParams> RES_CONTEND_NG_VIEW{"RES_CONTEND_NG_VIEW"};
inline constexpr WindowKey<> RES_CONTEND_DF_RULE_VIEW{"RES_CONTEND_DF_RULE_VIEW"};
// The list of every resource dungeon's live state has changed.
inline constexpr Event<> RES_CT_RSP_ALL_DUNGEON{"CmdName.RES_CT_RSP_ALL_DUNGEON"};
// One dungeon's new state was applied.
inline constexpr Event<model::ResDungeonData> RES_CT_RSP_DUNGEON_DATA{"CmdName.RES_CT_RSP_DUNGEON_DATA"};
// A gather succeeded.
inline constexpr Event<> RES_CT_UPDATE_GATHER{"CmdName.RES_CT_UPDATE_GATHER"};
inline constexpr Event<model::ResContendInitGuard> RES_CT_INIT_GUARD{"CmdName.RES_CT_INIT_GUARD"};
inline constexpr Event<model::ResContendGuardMove> RES_CT_PUT_ON{"CmdName.RES_CT_PUT_ON"};
inline constexpr Event<model::ResContendGuardMove> RES_CT_GET_OFF{"CmdName.RES_CT_GET_OFF"};
// The power of the dungeon of that base id was recomputed.
inline constexpr Event<int> RES_CT_UPDATE_GUARD_FC{"CmdName.RES_CT_UPDATE_GUARD_FC"};
// The server accepted a placement on the dungeon of that base id.
inline constexpr Event<int> RES_CT_UPDATE_PUTON_GUARD{"CmdName.RES_CT_UPDATE_PUTON_GUARD"};
// The stars of the guard of that base id rose.
inline constexpr Event<int> RES_CT_RSP_UPGRADE_GUARD{"CmdName.RES_CT_RSP_UPGRADE_GUARD"};
inline constexpr Event<> RES_CT_UPDATE_RECORD{"CmdName.RES_CT_UPDATE_RECORD"};
// The list of the player's plundered dungeons was replaced.
inline constexpr Event<> RES_CT_UPDATE_GREEN{"ResCTEvent.UPDATE_GREEN"};
static_assert(framework::keysDistinct({RES_CONTEND_DESC_VIEW.name,
                                       RES_CONTEND_GUARD_VIEW.name,
                                       RES_CONTEND_RULE_VIEW.name,
                                       RES_CONTEND_RECORD_VIEW.name,
                                       RES_CONTEND_OT_VIEW.name,
                                       RES_CONTEND_SG_VIEW.name,
                                       RES_CONTEND_ATTR_VIEW.name,
                                       RES_CONTEND_NG_VIEW.name,
                                       RES_CONTEND_DF_RULE_VIEW.name,
                                       RES_CT_RSP_ALL_DUNGEON.name,
                                       RES_CT_RSP_DUNGEON_DATA.name,
                                       RES_CT_UPDATE_GATHER.name,
                                       RES_CT_INIT_GUARD.name,
                                       RES_CT_PUT_ON.name,
                                       RES_CT_GET_OFF.name,
                                       RES_CT_UPDATE_GUARD_FC.name,
                                       RES_CT_UPDATE_PUTON_GUARD.name,
                                       RES_CT_RSP_UPGRADE_GUARD.name,
                                       RES_CT_UPDATE_RECORD.name,
                                       RES_CT_UPDATE_GREEN.name}));
}  // namespace CmdName
