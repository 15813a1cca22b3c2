#include "model/team/TeamManager.h"

#include "framework/FileUtils.h"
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

}  // namespace model
