#include "model/team/TeamManager.h"

#include "framework/FileUtils.h"
#include "framework/Notifier.h"
#include "model/role/ActivateKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace model {

TeamManager::TeamManager() {
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_team_data>();
    for (const auto& row : table.upgrade_data_rows())
        _upgradeExp[row.lev()] = row.exp();
}

int TeamManager::getUpgradeExp(int lev) const {
    const auto found = _upgradeExp.find(lev);
    return found == _upgradeExp.end() ? 0 : found->second;
}

void TeamManager::_initBaseData(const pb::team_base_info& base) {
    const int known = _level;
    CharacterManager::getInstance().updateTeam(base);
    // The level-up window belongs to the team feature; the unlock events go out already.
    if (known > 0 && base.lev() > known)
        framework::Notifier::getInstance().dispatchCmd(
            ActivateEvent::Activate, std::vector<int>{ActivateCondType::TeamLevelUp, known, base.lev()});
    _level = base.lev();
}

void TeamManager::applySnapshotTeam(const pb::role_info_rsp& snapshot) {
    _level = snapshot.base_info().team_base().lev();
}

int TeamManager::_onlyCalcFc(TeamType /*type*/) {
    // Each battle hero counts with its share of the team sprite, plus the learned team skills; formations, heroes'
    // power and team skills are not read from the role yet, so there is no power to count.
    return 0;
}

}  // namespace model
