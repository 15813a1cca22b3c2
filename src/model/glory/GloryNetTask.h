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

    void handleGlorySceneInfo(const std::string& bytes);
    void handleGloryReset(const std::string& bytes);
    void handleGloryRank(const std::string& bytes);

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
    void onHeroGained(const int& heroId);
    void onVipChange(const VipChange& change);
};

}  // namespace model
