#pragma once
// The Sky Altar's side of the protocol: the state of the ladder, a reset and the ranking, their replies applied to
// the model; the Sky Altar change that other replies carry; the end of a Sky Altar battle (the next station, or
// the formation fallen); and the two events of other features that touch it, a hero gained and a VIP change.

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class combat_hero_info;
class ext_info;
class glory_info_rsp;
class glory_rank_info_rsp;
class glory_resetting_rsp;
class other_role_infos;
}  // namespace pb

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace model {

struct VipChange;

class GloryNetTask : public base::Singleton<GloryNetTask>, public base::Owner, public framework::IManager {
public:
    void requestGlorySceneInfo();
    void requestGloryReset();
    void requestGloryRank();

    // The Sky Altar sub-record of a reply's attached changes.
    void handleGloryInfoBySvr(const google::protobuf::RepeatedPtrField<pb::combat_hero_info>& myHp,
                              const pb::other_role_infos& station);
    void applyExtGlory(const pb::ext_info& ext);

    // The end of a Sky Altar battle, on BATTLE_RSP_END.
    static void gloryHandleBattleEnd();

private:
    friend base::Singleton<GloryNetTask>;
    GloryNetTask();
    void init();

    // The replies, each bound to its command for the run when the task is made; a state or reset reply's redraw
    // is heard after its attached changes.
    void handleGlorySceneInfo(const pb::glory_info_rsp& reply);
    void sceneInfoApplied(const pb::glory_info_rsp& reply);
    void handleGloryReset(const pb::glory_resetting_rsp& reply);
    void resetApplied(const pb::glory_resetting_rsp& reply);
    void handleGloryRank(const pb::glory_rank_info_rsp& reply);
    void onHeroGained(const int& heroId);
    void onVipChange(const VipChange& change);
};

}  // namespace model
